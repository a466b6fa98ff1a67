#pragma once

#include "quiz/vokabelshowablauf.h"

#include <QDialog>
#include <optional>

class AppState;
class FokusRollflaeche;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QTimer;
class UmbruchLabel;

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
    void groesseAnpassen(bool breiterErlaubt);
    // Gives the shown window the size, its frame within the free area.
    void platzieren(const QSize& groesse, const QMargins& raender, const QRect& frei);
    void eigeneGroesse(const QSize& groesse);
    // Fitted again where the window manager's frame, once there, differs from the one it was fitted with.
    void rahmenPruefen();
    void piep();

    AppState& app_;
    VokabelShowAblauf ablauf_;

    UmbruchLabel* Vokabeltext1_ = nullptr;
    UmbruchLabel* Vokabeltext2_ = nullptr;
    UmbruchLabel* AnmerkungsText_ = nullptr;
    FokusRollflaeche* worte_ = nullptr;
    QWidget* worteInhalt_ = nullptr;
    QMargins geplanteRaender_;
    // The size the window opened with or the user gave it; it is larger only while a word needs more.
    QSize grundgroesse_;
    // The sizes the window was last given here: any other is the user's.
    QList<QSize> gesetzt_;
    // Where the frame stood before the window moved to keep a larger word on the screen, and where it was
    // moved to: it goes back there with the word that needs no more, unless the user has moved it since.
    std::optional<QPoint> grundort_;
    QPoint gesetzterOrt_;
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
