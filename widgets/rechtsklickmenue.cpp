/*
 * Event-filter helpers that open an item view's context menu, by the right mouse button or by the
 * keyboard; both let `auswahl` pick by a viewport position first and answer true for the events
 * they consume.
 */
#include "widgets/rechtsklickmenue.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

bool RechtsklickMenue(QEvent* e, QMenu* menue, const std::function<void(const QPoint&)>& auswahl) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Press and double click are swallowed without effect, so only the release acts.
        return static_cast<QMouseEvent*>(e)->button() == Qt::RightButton;
    case QEvent::MouseButtonRelease: {
        auto* maus = static_cast<QMouseEvent*>(e);
        if (maus->button() != Qt::RightButton)
            return false;
        if (auswahl)
            auswahl(maus->position().toPoint());
        menue->popup(maus->globalPosition().toPoint());
        return true;
    }
    default:
        return false;
    }
}

bool MenueTaste(QEvent* e, QAbstractItemView* ansicht, QMenu* menue,
                const std::function<void(const QPoint&)>& auswahl) {
    if (e->type() != QEvent::ContextMenu ||
        static_cast<QContextMenuEvent*>(e)->reason() != QContextMenuEvent::Keyboard)
        return false;
    const QModelIndex zelle = ansicht->currentIndex();
    QPoint ort(0, 0);
    if (zelle.isValid()) {
        ansicht->scrollTo(zelle);
        // A cell wider than the view still has the menu over its visible part.
        const QRect sichtbar = ansicht->visualRect(zelle).intersected(ansicht->viewport()->rect());
        // An empty intersection, such as a viewport of zero size, leaves ort at (0,0), the
        // viewport's top left.
        if (!sichtbar.isEmpty())
            ort = sichtbar.center();
    }
    if (auswahl)
        auswahl(ort);
    menue->popup(ansicht->viewport()->mapToGlobal(ort));
    return true;
}
