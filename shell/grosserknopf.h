#pragma once

#include <QPushButton>

// A large command button that reports a right-button press and the Menu key (context help) without
// clicking, with the point to explain it at, and that Enter presses like Space, as every focused button does.
class GrosserKnopf : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

signals:
    void rechtsGedrueckt(const QPoint& global);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
};
