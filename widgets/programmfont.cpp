/*
 * Makes sure the program font is installed, switching to the default font otherwise, and puts its
 * family on a list of controls.
 */
#include "widgets/programmfont.h"

#include "basegui/schriften.h"
#include "core/appstate.h"
#include "core/schriftart.h"

#include <QWidget>

QString ProgrammFontPruefen(AppState& app) {
    if (!SchriftartVorhanden(app.ProgrammFont, false))
        SchriftartSetzen(app, app.DefaultFont);
    return app.ProgrammFont;
}

void ProgrammFontAnwenden(AppState& app, std::initializer_list<QWidget*> steuerelemente) {
    const QString familie = ProgrammFontPruefen(app);
    for (QWidget* w : steuerelemente) {
        // Null entries are skipped, so controls not yet created may be passed.
        if (!w)
            continue;
        QFont f = w->font();
        f.setFamily(familie);
        w->setFont(f);
    }
}
