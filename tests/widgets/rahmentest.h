#pragma once

// Windows among the frames of a real window manager: where a window stands with its frame, whether the window
// manager has framed it and left it in place, and the help window that is open.
#include "widgets/hilfefenster.h"

#include <QApplication>
#include <QHash>
#include <QWindow>

// The window with the frame X reports round it now; the widget's own idea of its frame may lag behind.
inline QRect MitRahmen(const QWidget* w) {
    return w->geometry().marginsAdded(w->windowHandle()->frameMargins());
}

// A rectangle as a message shows it.
inline QString Lage(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Looks at windows again and again: whether the window manager has framed a window and it stood where it
// stood at the last look.
class Rahmenblick {
public:
    bool ruhig(const QWidget* w) {
        if (!w->isVisible() || !w->windowHandle() || w->windowHandle()->frameMargins().isNull())
            return false;
        const QRect jetzt = MitRahmen(w);
        const bool gleich = zuletzt_.value(w) == jetzt;
        zuletzt_[w] = jetzt;
        return gleich;
    }
    void vergessen() { zuletzt_.clear(); }

private:
    QHash<const QWidget*, QRect> zuletzt_;
};

// The help window that is open, if one is.
inline HilfeFenster* OffeneHilfe() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<HilfeFenster*>(w); h && h->isVisible())
            return h;
    return nullptr;
}
