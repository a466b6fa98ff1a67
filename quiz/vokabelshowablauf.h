#pragma once

#include <QString>

class AppState;

// The slideshow's settings, section "VokabelShow". A stored value out of its range reads as the default.
struct VokabelShowEinstellungen {
    int tempo = 6;       // 1..11
    int reihenfolge = 0; // 0 foreign word first, 1 meaning first, 2 random per word shown
    bool wiederholen = false;
};
VokabelShowEinstellungen VokabelShowEinstellungenLesen();
void VokabelShowEinstellungenSpeichern(const VokabelShowEinstellungen& e);

// Milliseconds between two words at a speed of 1 (slow) to 11 (fast).
int VokabelShowIntervall(int tempo);

// The slideshow over the shared word table: its state, what it shows and which controls it offers. It moves
// only AktuelleVokabel and reads a word only while that index lies within the table.
class VokabelShowAblauf {
public:
    enum Zustand { Spielen = 0, Pause = 1, Stopp = 2, KeineWoerter = 3 };

    // Lamps, timer and buttons of a state.
    struct Steuerung {
        bool playZeichen = false;
        bool pausenZeichen = false;
        bool stopZeichen = false;
        bool timer = false;
        bool stop = false;
        bool playPause = false;
        bool naechste = false;
        bool letzte = false;
        int playPauseBild = 1; // 2: the pause picture while playing
        bool operator==(const Steuerung&) const = default;
    };

    // The texts on display; each word label shows its text as its tool tip too.
    struct Texte {
        QString text1;
        QString text2;
        QString anmerkung;
        QString nummer;
    };

    // The progress bar. maximum 0.1 stands for a bar that cannot move (fewer than two words).
    struct Fortschritt {
        double maximum = 0.1;
        int wert = 0;
    };

    explicit VokabelShowAblauf(AppState& app);

    int reihenfolge = 0;
    bool wiederholen = false;

    // The show opens stopped on word 1, or in the no-words state.
    void laden();
    void setzeZustand(int neu);
    bool zeigeVokabel();

    void PlayPause_Click();
    void cmdStop_Click();
    // Next and previous answer false when they cannot move: the window beeps.
    bool cmdNext_Click();
    bool cmdLast_Click();
    // PageUp and PageDown act as previous and next while those are enabled; false: beep.
    bool taste(int key);
    void Timer_Timer();

    int zustand() const { return zustand_; }
    const Steuerung& steuerung() const { return steuerung_; }
    const Texte& texte() const { return texte_; }
    const Fortschritt& fortschritt() const { return fortschritt_; }

private:
    int anzahl() const;

    AppState& app_;
    int zustand_ = Stopp;
    Steuerung steuerung_;
    Texte texte_{QString(), QString(), QString(), QStringLiteral("word X of Y")};
    Fortschritt fortschritt_;
};
