#pragma once

#include <QString>

class AppState;

// The program folder: where the executable lies, unless the caller names another (tests).
void ProgrammPfadSetzen(AppState& st, const QString& ordner = QString());

// Settles BenutzerPfad from the stored UserPath; an unreachable path is offered for reset to the per-user
// data folder. False when the user declines: the program must end without saving anything.
bool BenutzerPfadLaden(AppState& st);

// Stores the program's location and the user path, and derives the paths of the files beside them.
void PfadeInitialisieren(AppState& st);

void BenutzerPfadSpeichern(const AppState& st);

// A changed BenutzerPfad takes effect at once: the derived paths, the protocol, and the main window's lists,
// which keep the selected language and unit when the new folder has them too.
void BenutzerPfadUebernehmen(AppState& st);

// The per-user data folder, created when missing: the user path when none was chosen.
QString StandardBenutzerPfad();

// RelativerPfad and its reverse against st.ProgrammPfad.
QString RelativerPfad(const AppState& st, const QString& pfad, bool* relativ = nullptr);
QString PfadAusEinstellung(const AppState& st, const QString& text);
