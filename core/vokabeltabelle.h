#pragma once

#include <QString>

class AppState;

// The text as a record field holds it, cut to its first `grenze` characters (0 or less: no limit), never
// splitting a surrogate pair.
QString FeldGekuerzt(const QString& text, qint32 grenze);

// Appends a word (texts cut to the definitions' limits) and makes it the current word.
// False, with nothing changed, when the unit already holds MaxWordsPerUnit words.
bool VokabelHinzufuegen(AppState& s, const QString& fremdwort, const QString& deutschwort,
                        const QString& anmerkung);

// Removes the current word and closes the gap; the current word becomes the one that followed it
// (or the one before, when the last word went). False, with nothing changed, without a current word
// in 1..VokabelAnzahl.
bool VokabelLoeschen(AppState& s);

// Exchanges the two meanings of words von..bis (either order, clipped to the table) together with their
// learning histories: the results and dates of the two directions change places slot by slot. The count
// of quizzes, the annotation, Wert and LektionNr stay.
void BedeutungenTauschen(AppState& s, int von, int bis);

// Removes words von..bis (either order, clipped to the table) in one move, and leaves the current word
// where deleting them one by one from the last would leave it. False, with nothing changed, when the range
// holds no word.
bool VokabelnLoeschen(AppState& s, int von, int bis);
