#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <QWidget>

// What the desktop's platform makes of the Menu key (the tests' platform makes nothing of it): the focused
// control gets a keyboard context-menu event at the middle of its text cursor, or of the control, and then
// the key itself reaches whatever has the keyboard then, a popup that the event opened for one.
inline void menueTaste(QWidget* w) {
    const QPoint ort = w->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent e(QContextMenuEvent::Keyboard, ort, w->mapToGlobal(ort));
    QApplication::sendEvent(w, &e);
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* ziel = popup ? (popup->focusWidget() ? popup->focusWidget() : popup) : w;
    QTest::keyClick(ziel, Qt::Key_Menu);
}
