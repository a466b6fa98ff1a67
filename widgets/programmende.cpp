/*
 * Ends the program once. A guard flag makes later calls return. The first call stops the music,
 * closes visible top-level windows except the active modal one, saves the settings, then runs the
 * stored end hook or QCoreApplication::quit.
 */
#include "widgets/programmende.h"

#include "core/einstellungen.h"
#include "widgets/audio.h"

#include <QApplication>
#include <QWidget>

namespace {

std::function<void()>& ende() {
    static std::function<void()> e;
    return e;
}

bool beendet = false;

} // namespace

void setzeProgrammEnde(std::function<void()> e) {
    ende() = std::move(e);
    // Setting a new hook re-arms the end, so a test can end the program more than once.
    beendet = false;
}

void ProgrammBeenden(const AppState& app) {
    if (beendet)
        return; // a window closed below must not end the program twice
    beendet = true;
    StopMP3(MusikAlias);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != QApplication::activeModalWidget())
            w->close();
    EinstellungenSpeichern(app);
    if (ende())
        ende()();
    else
        QCoreApplication::quit();
}
