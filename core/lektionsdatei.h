#pragma once

#include <QString>

class AppState;

// Loads LektionPfad into the word table and refreshes the main window. Always 1.
int LektionLaden(AppState& s);

// Writes the word table to LektionPfad: 1 when written, 0 when not (the table is then unchanged).
int LektionSpeichern(AppState& s);

// Creates an empty unit file; false when the file exists or cannot be written.
bool LektionsdateiAnlegen(AppState& s, const QString& pfad);

// Asks, then wipes the learning history of the loaded unit and saves it.
void LektionZuruecksetzen(AppState& s);
