#include "widgets/hilfe.h"

#include "base/dateitest.h"
#include "core/appstate.h"

#include <QDesktopServices>

namespace {

std::function<bool(const QUrl&)>& oeffner() {
    static std::function<bool(const QUrl&)> o;
    return o;
}

void zeigen(AppState& app, int thema) {
    if (!Existiert(app.HilfePfad)) {
        app.ui().meldung(QStringLiteral("No help file found!"), UserInterface::Critical,
                         QStringLiteral("Help"));
        return;
    }
    QUrl url = QUrl::fromLocalFile(app.HilfePfad);
    if (thema > 0)
        url.setFragment(QString::number(thema));
    if (oeffner())
        oeffner()(url);
    else
        QDesktopServices::openUrl(url); // a viewer that fails says so itself
}

} // namespace

void setzeHilfeOeffner(std::function<bool(const QUrl&)> o) {
    oeffner() = std::move(o);
}

void HilfeThemaZeigen(AppState& app, int thema) {
    zeigen(app, thema);
}

void HilfeInhaltZeigen(AppState& app) {
    zeigen(app, 0);
}
