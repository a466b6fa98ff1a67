/*
 * Opens the help file at a topic anchor, either through an opener set with setzeHilfeOeffner or in
 * one shared HilfeFenster. The opener lives in a function-local static, so it exists from its
 * first use.
 */
#include "widgets/hilfe.h"

#include "base/dateitest.h"
#include "core/appstate.h"
#include "widgets/hilfefenster.h"

#include <QApplication>
#include <QPointer>

namespace {

std::function<bool(const QUrl&)>& oeffner() {
    static std::function<bool(const QUrl&)> o;
    return o;
}

// The one help window. It belongs to the window that asked, so that a modal dialog does not block it; asked
// from another window, it moves there.
void imFensterZeigen(AppState& app, const QUrl& url) {
    static QPointer<HilfeFenster> fenster;
    QWidget* eltern = QApplication::activeModalWidget();
    if (!eltern)
        eltern = QApplication::activeWindow();
    // A window made for another AppState is deleted, and one is made anew for this one.
    if (fenster && &fenster->app() != &app)
        delete fenster.data();
    // When the help window itself asks, it keeps its current owner instead of becoming its own
    // parent.
    if (fenster && eltern == fenster.data())
        eltern = fenster->parentWidget();
    if (!fenster)
        fenster = new HilfeFenster(app, eltern);
    else
        fenster->besitzerSetzen(eltern);
    fenster->zeigen(url);
}

void zeigen(AppState& app, int thema) {
    if (!Existiert(app.HilfePfad)) {
        app.ui().meldung(QStringLiteral("No help file found!"), UserInterface::Critical,
                         QStringLiteral("Help"));
        return;
    }
    QUrl url = QUrl::fromLocalFile(app.HilfePfad);
    // A topic of 0 or below opens the page at its start; topic 12 gives the fragment "12".
    if (thema > 0)
        url.setFragment(QString::number(thema));
    if (oeffner())
        oeffner()(url);
    else
        imFensterZeigen(app, url);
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
