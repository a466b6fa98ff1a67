#include "widgets/fensterpassung.h"

#include "widgets/fensterposition.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Where a window not yet framed will stand is known where it placed itself; a dialog is centred on its
// owner as it shows (after this has fitted it), any other window placed by the window manager.
bool ortBekannt(const QWidget* fenster) {
    return fenster->testAttribute(Qt::WA_Moved);
}

// What the window's layout needs at the least, at the width the window will have.
QSize noetigeGroesse(QWidget* fenster) {
    QLayout* l = fenster->layout();
    if (!l)
        return {};
    l->activate();
    QSize noetig = l->totalMinimumSize();
    if (l->hasHeightForWidth())
        noetig.setHeight(
            std::max(noetig.height(), l->totalHeightForWidth(std::max(fenster->width(), noetig.width()))));
    return noetig;
}

void wachsen(QWidget* fenster) {
    const QSize noetig = noetigeGroesse(fenster);
    if (!noetig.isValid())
        return;
    // A size the window fixed for itself is raised with it: its text needs more than its form gave.
    if (fenster->minimumWidth() < noetig.width())
        fenster->setMinimumWidth(noetig.width());
    if (fenster->maximumWidth() < noetig.width())
        fenster->setMaximumWidth(noetig.width());
    if (fenster->minimumHeight() < noetig.height())
        fenster->setMinimumHeight(noetig.height());
    if (fenster->maximumHeight() < noetig.height())
        fenster->setMaximumHeight(noetig.height());
    fenster->resize(fenster->size().expandedTo(noetig)); // a window that placed itself keeps its corner
}

// The frame within the free area of the window's screen; the window's place too where it is known.
void aufDenBildschirm(QWidget* fenster, const QMargins& rahmen, bool mitOrt) {
    const QScreen* schirm = fenster->screen();
    if (!schirm || fenster->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect frei = schirm->availableGeometry();
    const QRect aussen = fenster->geometry().marginsAdded(rahmen);
    QRect ziel = AufBildschirm(aussen, frei);
    if (!mitOrt)
        ziel.moveTopLeft(aussen.topLeft());
    if (ziel == aussen)
        return;
    const QRect innen = ziel.marginsRemoved(rahmen);
    // Smaller than the window's text needs, where the screen leaves no more room; a fixed size stays fixed.
    const bool festeBreite = fenster->minimumWidth() == fenster->maximumWidth();
    const bool festeHoehe = fenster->minimumHeight() == fenster->maximumHeight();
    if (fenster->minimumWidth() > innen.width() || fenster->minimumHeight() > innen.height())
        fenster->setMinimumSize(fenster->minimumSize().boundedTo(innen.size()));
    if (festeBreite)
        fenster->setFixedWidth(innen.width());
    if (festeHoehe)
        fenster->setFixedHeight(innen.height());
    if (mitOrt)
        fenster->setGeometry(innen);
    else
        fenster->resize(innen.size());
}

bool gemeint(const QWidget* w) {
    return w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog);
}

// Sees every window shown, and then where the window manager has framed it: at the window's exposure or a
// move, whichever comes once Qt knows the frame (a window without a frame: at its exposure).
class Fensterpassung : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show:
            if (auto* w = qobject_cast<QWidget*>(o); w && gemeint(w) && !e->spontaneous()) {
                FensterAnpassen(w);
                ungerahmt_.removeAll(w);
                ungerahmt_.append(w);
            }
            break;
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
            if (!ungerahmt_.isEmpty() &&
                (o->isWindowType() || (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())))
                vielleichtGerahmt(o);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void vielleichtGerahmt(const QObject* o) {
        ungerahmt_.removeAll(nullptr);
        for (const QPointer<QWidget>& w : std::as_const(ungerahmt_)) {
            const QWindow* fenster = w->windowHandle();
            if (!fenster || (o != w && o != fenster) || !fenster->isExposed())
                continue;
            const QMargins rahmen = Fensterrahmen(w);
            if (rahmen.isNull() && !w->windowFlags().testFlag(Qt::FramelessWindowHint))
                return;
            const QPointer<QWidget> gerahmt = w;
            ungerahmt_.removeAll(gerahmt);
            aufDenBildschirm(gerahmt, rahmen, true);
            return;
        }
    }

    QList<QPointer<QWidget>> ungerahmt_;
};

} // namespace

void FensterAnpassen(QWidget* fenster) {
    if (!fenster)
        return;
    wachsen(fenster);
    aufDenBildschirm(fenster, ErwarteterFensterrahmen(fenster), ortBekannt(fenster));
}

void FensterpassungEinrichten() {
    static QPointer<Fensterpassung> passung;
    if (!passung && qApp) {
        passung = new Fensterpassung(qApp);
        qApp->installEventFilter(passung);
    }
}
