#pragma once

#include "base/datum.h"

#include <QLocale>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class AppState;

// The state of one quiz and its choice of words. A quiz window owns one and drives it:
//
//   vorbereiten(mc)              when the window loads, and once more after it has closed the quiz
//   naechsteVokabelWaehlen()     after preparation and after every judged answer; then show the word
//   sichereLetzteAbfragen()      first thing when an answer is judged, before the verdict
//   zaehleRichtig()/zaehleFalsch() after the result went into the word's history
//   alsAbgefragtMarkieren()      after the counting, for the share of words asked
//   uhrTick()                    every second while the quiz runs
//
// The correction and results windows read the public state. Nothing in here touches a widget.
class AbfrageZustand {
public:
    explicit AbfrageZustand(AppState& state);

    // Starts a quiz afresh: counters, clock, hold-back list, answered flags, answer texts and hint flag go
    // to 0 or empty; AbfrageLaeuft becomes true and MCAbfrageLetzte takes multipleChoice.
    // The multiple-choice kind counts on the strict grade scale and keeps ZeitProVokabel before the
    // first answer.
    void vorbereiten(bool multipleChoice);

    struct Wahl {
        int vokabel = 0;              // the word chosen (AktuelleVokabel); 0 when the table is empty
        bool richtungGesetzt = false; // AbgefragteBedeutung was 1, 2 or 3; otherwise the direction and
                                      // the captions stay as they were
    };

    // Chooses the next word and its direction: sets AktuelleVokabel, AbfrageRichtung and every word's
    // Wert (its priority), clears TipGenutzt. The words answered last are held back (two from 10 words
    // on, five from 15 on) and are never chosen.
    Wahl naechsteVokabelWaehlen();

    // Puts AktuelleVokabel at the front of LetzteAbfragen; the oldest entry drops out.
    void sichereLetzteAbfragen();

    // Counts one judged answer and updates AbfrageProzent and AbfrageNote.
    void zaehleRichtig();
    void zaehleFalsch();

    // Marks AktuelleVokabel as answered in this quiz. Returns the new share of different words answered,
    // in percent, when it changed (the word had not been answered yet), nothing otherwise.
    std::optional<int> alsAbgefragtMarkieren();

    // One second of quiz time: advances the clock and recomputes ZeitProVokabel.
    void uhrTick(const QString& dezimaltrenner = QLocale().decimalPoint());

    // The elapsed time as "hh:mm:ss"; the hours start again at 00 after a day.
    QString uhrText() const;

    // The text the user has to give for the current word (foreign word when AbfrageRichtung is true),
    // and the question shown for it; empty without a current word.
    QString loesung() const;
    QString frage() const;

    // Number of words drawn for one choice among n words.
    static int anzahlZiehungen(int n);

    // Seconds per answer in tenths as text, always with one decimal: 217 -> "21.7", 200 -> "20.0".
    static QString zeitProVokabelText(qint64 zehntel, const QString& dezimaltrenner);

    // Shared quiz state.
    std::array<qint32, 5> LetzteAbfragen{}; // word indices, slot 0 the newest; 0 = empty
    qint32 AnzahlRichtig = 0;
    qint32 AnzahlFalsch = 0;
    qint32 AnzahlAbgefragt = 0;
    qint32 AnzahlAntworten = 0;
    qint32 AbfrageProzent = 0;
    qint32 AbfrageNote = 0; // 0 = no grade yet
    qint32 Stunden = 0;
    qint32 Minuten = 0;
    qint32 Sekunden = 0;
    Datum AbfrageZeit = 0;        // elapsed time as a date value (fraction of a day)
    Datum LetzteAbfrageDauer = 0; // AbfrageZeit as the quiz window closed
    bool AbfrageLaeuft = false;   // false while paused
    QString ZeitProVokabel;       // "" when nothing was answered yet
    bool MCAbfrageLetzte = false;
    QString AntwortEingabe;
    QString AntwortAnzeige;

    // State of the quiz window.
    bool TipGenutzt = false;
    std::vector<bool> BereitsAbgefragt; // by word index
    qint32 AnzahlVerschiedeneAbgefragt = 0;

private:
    void zaehleAntwort(bool richtig);
    bool zurueckgehalten(int index, int plaetze) const;
    bool richtungWaehlen();

    AppState& s_;
    bool multipleChoice_ = false;
};
