#pragma once

#include <QPushButton>

// A large command button that reports a right-button press (context help) without clicking, and that Enter
// presses like Space, as every focused button does.
class GrosserKnopf : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

signals:
    void rechtsGedrueckt();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
