#pragma once

#include "base/datum.h"
#include "core/vokabel.h"

#include <array>

class AppState;

// Values at or above this mark a word the quiz holds back; scoring leaves them as they are.
inline constexpr qint32 ZurueckgehaltenAb = 26000;

// Weight of an answer by its age in days: recent answers count more, dates in the future least.
int Altersfaktor(qint64 tage);

// Knowledge score of one direction (true: the foreign word is the answer), in 64 bits so that a
// damaged result value cannot overflow; 0..1600 for results 0..10. heute is a whole day number.
qint64 Wissenswert(const Vokabel& vokabel, bool richtung, const std::array<qint32, 5>& gewichte,
                   qint64 heute);

// |value + a uniform offset -50..+50| from the process's random source.
qint32 MitZufallsversatz(qint64 wert);

// Today as a whole day number of the date type, from the injectable clock.
qint64 HeuteTag();

// Word index 1..6000 (outside: nothing happens); richtung true = FL history. A pass over many words
// reads today once and hands it in: each reading of the clock checks the time zone again.
void VokabelWissenBerechnen(AppState& s, int index, bool richtung);
void VokabelWissenBerechnen(AppState& s, int index, bool richtung, qint64 heute);
void VokabelPrioritaetBerechnen(AppState& s, int index, bool richtung);

// Records a result for word AktuelleVokabel in direction AbfrageRichtung and stamps the quiz date.
// An index outside 1..VokabelAnzahl records nothing.
void AbfrageErgebnisEintragen(AppState& s, int ergebnis);
