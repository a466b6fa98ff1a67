#pragma once

#include "base/datum.h"

#include <QString>

class AppState;

// School grade 1..6 of a quiz from its percent; scale 1 is the strict multiple-choice scale, any other
// value the normal one. A negative percent gives 0.
int NoteBerechnen(int prozent, int skala);

// Learning grade 1..6 of a knowledge score (thresholds 267, 533, 800, 1067, 1333, each "at least").
int LernnoteAusWert(qint64 wert);

// "FL: A" .. "FL: F" / "EN: A" .. "EN: F".
QString LernnoteText(bool richtung, int note);

// Learning status of the whole loaded unit; every word's Wert is left at its FL score.
void LernstatusBerechnen(AppState& s);

// Every change of the word table's results or dates, and every load and save, marks it here.
void LektionGeaendert(AppState& s);

// The status bar's refresh: LernstatusBerechnen when the table was marked changed or the word count or
// the day changed since the last run (an answer's weight depends on its age), else only the last-quiz
// date is taken again.
void LernstatusAktualisieren(AppState& s);

// Learning status of word AktuelleVokabel; without a current word both grades are 1 and the texts empty.
void VokabelNoteBerechnen(AppState& s);

// A grade as the program language shows it: letters under "en", digits otherwise.
QString NoteAlsText(const AppState& s, int note);
QString NoteAlsText(int note, const QString& appLanguage);

// Calendar days from the date to today (negative for a future date); 0 for KeinDatum.
qint64 TageSeit(Datum datum);

QString LetzteAbfrageText(qint64 tage);
