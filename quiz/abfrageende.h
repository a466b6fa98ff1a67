#pragma once

class AbfrageZustand;
class AppState;

// How a closing quiz window ends its quiz.
struct AbfrageEndeWeg {
    bool ergebnisfenster = false; // the results window decides the rest
    bool protokoll = false;       // without it: whether the quiz goes into the protocol
};
AbfrageEndeWeg AbfrageEndeBestimmen(bool ergebnisfensterEingestellt, int anzahlAbgefragt);

// A quiz needs this many graded answers to go into the protocol.
inline constexpr int MindestAntwortenFuerProtokoll = 10;

// Appends the quiz as a protocol entry of the given kind (0 typed, 1 multiple choice) and writes the
// protocol file. A full protocol gets a message and nothing is appended; answers whether it was appended.
bool ProtokollEintragAnhaengen(AppState& state, const AbfrageZustand& zustand, int art);

// The protocol entry when asked for, then the learning results kept in the unit file(s) or discarded by
// reloading the unit. After a multi-unit quiz the main window's unit is loaded again.
void LernergebnisseAbschliessen(AppState& state, const AbfrageZustand& zustand, int art, bool protokoll,
                                bool sichern);
