#include "shell/grosserknopf.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

void GrosserKnopf::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        e->accept();
        emit rechtsGedrueckt(e->globalPosition().toPoint());
        return;
    }
    QPushButton::mousePressEvent(e);
}

void GrosserKnopf::keyPressEvent(QKeyEvent* e) {
    // Outside a dialog a push button leaves Enter alone.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat() &&
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        e->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void GrosserKnopf::contextMenuEvent(QContextMenuEvent* e) {
    // The right button's press has explained the button already.
    if (e->reason() != QContextMenuEvent::Keyboard) {
        QPushButton::contextMenuEvent(e);
        return;
    }
    e->accept();
    emit rechtsGedrueckt(e->globalPos());
}
