/*
 * Installs itself as event filter on the window and the given parts, and turns a mouse press on
 * them into a window move.
 */
#include "widgets/ziehgriff.h"

#include "widgets/fensterposition.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QWidget>

Ziehgriff::Ziehgriff(QWidget* fenster, const QList<QWidget*>& teile)
    : QObject(fenster)
    , fenster_(fenster) {
    fenster->installEventFilter(this);
    for (QWidget* t : teile)
        t->installEventFilter(this);
}

bool Ziehgriff::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(o, e);
    const QPoint ort = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
    if (qobject_cast<QAbstractButton*>(fenster_->childAt(fenster_->mapFromGlobal(ort))))
        return false;
    FensterZiehen(fenster_);
    // Consumed, so the pressed widget does not handle it as well.
    return true;
}
