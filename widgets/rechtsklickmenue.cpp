#include "widgets/rechtsklickmenue.h"

#include <QMenu>
#include <QMouseEvent>

bool RechtsklickMenue(QEvent* e, QMenu* menue, const std::function<void(const QPoint&)>& auswahl) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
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
