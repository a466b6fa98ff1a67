#pragma once

class AppState;

// Where a quiz begins: the settings dialog first when it is to be shown before each quiz, otherwise
// directly the quiz window of the chosen kind. The main window's opener turns this into the window it
// opens (AbfrageFensterWahl).
enum class AbfrageBeginn { Einstellungen, Textabfrage, MultipleChoice };
AbfrageBeginn AbfrageBeginnBestimmen(const AppState& state);
