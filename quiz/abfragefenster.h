#pragma once

#include "quiz/abfragezustand.h"

#include <QDialog>
#include <optional>

class AppState;
class QCheckBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QVBoxLayout;
class UmbruchLabel;

// What the typed and the multiple-choice quiz window share: header band, statistics, learning bars,
// clock, pause, counting and the end of the quiz. Each window adds its answer controls.
class AbfrageFenster : public QDialog {
    Q_OBJECT
public:
    AbfrageFenster(AppState& state, bool multipleChoice, QWidget* owner);

    AbfrageZustand& zustand() { return zustand_; }
    const AbfrageZustand& zustand() const { return zustand_; }

    // Resets the quiz and asks the first word.
    void AbfrageVorbereiten();
    // Chooses the next word and shows it; with no words nothing can be asked.
    void NaechsteVokabelAbfragen();
    void SichereLetzteAbfragen();
    virtual void SetFonts() = 0;

    // The kind that goes into the protocol: 0 typed, 1 multiple choice.
    int art() const { return multipleChoice_ ? 1 : 0; }

    // Judges the current answer; both windows' "&Check".
    void TEST_Click();
    void Tip_Click();
    void Uhr_an_aus_Click();
    void AbfrageUhrT_Timer();

    void done(int r) override;

protected:
    struct Aufbau {
        QVBoxLayout* knoepfe = nullptr; // the four buttons; the window adds what goes below them
        QVBoxLayout* innen = nullptr;   // the rows under the header band; the window adds the rest
    };
    // The frame both windows share: the header band over `felder` beside the button column.
    Aufbau aufbauen(QLayout* felder);
    // The statistics beside the learning bars.
    QHBoxLayout* statistikZeile();

    // Layout pieces for the windows to place.
    QLineEdit* angabeBeschriftung() const { return Angabe_; }
    QLineEdit* antwortBeschriftung() const { return Antwort_; }
    UmbruchLabel* angabeFeld() const { return AngabeK_; }
    UmbruchLabel* anmerkungFeld() const { return AnmerkungK_; }
    QPushButton* pruefenKnopf() const { return TEST_; }
    QPushButton* tipKnopf() const { return Tip_; }
    QPushButton* pauseKnopf() const { return Uhr_an_aus_; }
    QPushButton* beendenKnopf() const { return Abfrage_beenden_; }
    QCheckBox* beepBox() const { return Beep_; }

    // A flat, read-only text box that reads like a caption.
    QLineEdit* beschriftung(const QString& name, const QString& text);

    // The window's own part of showing a word, after the shared one.
    virtual void wortAnzeigen() = 0;
    // The answer as the user gave it; the window's hint.
    virtual QString antwortText() const = 0;
    virtual void hinweisGeben() = 0;
    // The controls the pause disables besides "&Check", the clock and the question.
    virtual void pausiereEingabe(bool pausiert) = 0;
    virtual void eingabeFokussieren() = 0;
    // The window's own part of preparation and of closing.
    virtual void vorbereitenEigenes() {}
    virtual void schliessenEigenes() {}
    // Results of a right answer without and with a hint.
    virtual int ergebnisRichtig() const = 0;
    virtual int ergebnisMitTip() const = 0;
    // Whether the answer was right; the typed window compares, the multiple-choice one matches.
    virtual bool istRichtig(const QString& antwort) const = 0;

    // The window as high as the word shown needs, or as the user made it where that is more: it grows for a
    // long question and goes back for a shorter one.
    void hoeheAnpassen();

    // Prepares the quiz as the window loads; the windows call it last in their constructors.
    void formLaden();
    virtual void ladenEigenes() {}

    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

    AppState& st_;

private:
    void aufbauen();
    void zaehlerAnzeigen();
    void woerterVerfuegbarkeit();
    void abfrageBeenden();
    void korrekturZeigen();

    AbfrageZustand zustand_;
    bool multipleChoice_ = false;
    bool beendet_ = false;
    bool geladen_ = false;
    int gesetzteHoehe_ = -1;         // the height last given here; any other is the user's
    std::optional<int> nutzerHoehe_; // the height the user gave the window

    QFrame* frmInfo_ = nullptr;
    QLabel* imgIcon_ = nullptr;
    QLabel* InfoZeile_ = nullptr;
    QLabel* lblAbgefragt_ = nullptr;
    QProgressBar* AbfrageStatus_ = nullptr;
    QLineEdit* Angabe_ = nullptr;
    QLineEdit* Antwort_ = nullptr;
    UmbruchLabel* AngabeK_ = nullptr;
    UmbruchLabel* AnmerkungK_ = nullptr;
    QPushButton* TEST_ = nullptr;
    QPushButton* Tip_ = nullptr;
    QPushButton* Uhr_an_aus_ = nullptr;
    QPushButton* Abfrage_beenden_ = nullptr;
    QCheckBox* Beep_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    QLabel* Richtige_ = nullptr;
    QLabel* Falsche_ = nullptr;
    QLabel* Abgefragt_ = nullptr;
    QLabel* ProzentFeld_ = nullptr;
    QLabel* NotenFeld_ = nullptr;
    QLabel* AbfrageUhr_ = nullptr;
    QLabel* ZPV_ = nullptr;
    QLabel* Label_ = nullptr;
    QLabel* lblProzentAbgefragt_ = nullptr;
    QLineEdit* lblHerkunftslektion_ = nullptr;
    QFrame* InfoArea_ = nullptr;
    QTimer* AbfrageUhrT_ = nullptr;
};
