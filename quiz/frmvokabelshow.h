#pragma once

#include "quiz/vokabelshowablauf.h"

#include <QDialog>

class AppState;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSlider;
class QTimer;

// "Word Show": plays the loaded unit word by word at an adjustable speed. It changes no word and saves
// only its own three settings when it closes.
class FrmVokabelShow : public QDialog {
    Q_OBJECT
public:
    explicit FrmVokabelShow(AppState& app, QWidget* parent = nullptr);

    const VokabelShowAblauf& ablauf() const { return ablauf_; }
    QTimer* timer() const { return Timer_; }

    void PlayPause_Click();
    void cmdStop_Click();
    void cmdNext_Click();
    void cmdLast_Click();
    void Form_KeyDown(int key);
    void TempoSlider_Change();
    void Timer_Timer();
    void SetFonts();

    void done(int ergebnis) override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

signals:
    void gepiept();

private:
    void aufbauen();
    QWidget* lampenBauen();
    void anzeigen();
    void hoeheAnpassen(bool breiterErlaubt);
    void piep();

    AppState& app_;
    VokabelShowAblauf ablauf_;

    QLabel* Vokabeltext1_ = nullptr;
    QLabel* Vokabeltext2_ = nullptr;
    QLabel* AnmerkungsText_ = nullptr;
    QScrollArea* worte_ = nullptr;
    QWidget* worteInhalt_ = nullptr;
    QMargins geplanteRaender_;
    QLabel* VokabelNr_ = nullptr;
    QProgressBar* Fortschritt_ = nullptr;
    QPushButton* PlayPause_ = nullptr;
    QPushButton* cmdStop_ = nullptr;
    QPushButton* cmdLast_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QLabel* PlayZeichen_ = nullptr;
    QWidget* PausenZeichen1_ = nullptr;
    QWidget* PausenZeichen2_ = nullptr;
    QWidget* StopZeichen_ = nullptr;
    QComboBox* Anzeigereihenfolge_ = nullptr;
    QSlider* TempoSlider_ = nullptr;
    QCheckBox* Wiederholen_ = nullptr;
    QTimer* Timer_ = nullptr;
};
