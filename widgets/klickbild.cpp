/*
 * Turns mouse and key events on a label into signals. A left release inside the label, or Enter,
 * Return or Space with focus and no modifiers, gives geklickt. Right presses and releases report
 * their global positions. Every mouse event is accepted so it does not reach the parent. While the
 * label has focus, painting adds a focus frame around the picture, or around the whole label when
 * there is none.
 */
#include "widgets/klickbild.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

void KlickBild::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton)
        emit rechtsGedrueckt(e->globalPosition().toPoint());
    e->accept(); // keeps the release with this label
}

void KlickBild::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint global = e->globalPosition().toPoint();
    if (e->button() == Qt::RightButton) {
        emit rechtsLosgelassen(global);
    } else if (e->button() == Qt::LeftButton) {
        emit linksLosgelassen(global);
        // A left press dragged off the label still reports linksLosgelassen but does not count as
        // a click.
        if (rect().contains(e->position().toPoint()))
            emit geklickt();
    }
    e->accept();
}

void KlickBild::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        emit doppelgeklickt();
    e->accept();
}

void KlickBild::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if (hasFocus() && e->modifiers() == Qt::NoModifier &&
        (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space)) {
        emit geklickt();
        e->accept();
        return;
    }
    // Other keys, and these keys with modifiers, get QLabel's own handling.
    QLabel::keyPressEvent(e);
}

void KlickBild::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus())
        return;
    QStylePainter p(this);
    QStyleOptionFocusRect o;
    o.initFrom(this);
    // Round a picture, however tall or wide the layout made the label.
    if (const QPixmap bild = pixmap(); !bild.isNull())
        o.rect = QStyle::alignedRect(layoutDirection(), alignment(), bild.deviceIndependentSize().toSize(),
                                     contentsRect())
                     .adjusted(-2, -2, 2, 2) &
                 rect();
    // Without a picture the frame keeps the rectangle initFrom gave, the whole label.
    p.drawPrimitive(QStyle::PE_FrameFocusRect, o);
}
