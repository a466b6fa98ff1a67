#pragma once

#include <QDialog>

class AbfrageZustand;
class AppState;
class UmbruchLabel;

// Shown after a wrong answer: the question, the right answer and the user's answer.
class FrmCorrect : public QDialog {
    Q_OBJECT
public:
    FrmCorrect(AppState& state, const AbfrageZustand& zustand, QWidget* parent = nullptr);

    void SetFonts();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void fuellen(const AbfrageZustand& zustand);

    AppState& st_;
    UmbruchLabel* Bedeutung_ = nullptr;
    UmbruchLabel* CE_ = nullptr;
    UmbruchLabel* ICE_ = nullptr;
};
