#pragma once

#include <functional>

class AppState;
class QWidget;

// Where a quiz begins: the settings dialog first when it is to be shown before each quiz, otherwise
// directly the quiz window of the chosen kind.
enum class AbfrageBeginn { Einstellungen, Textabfrage, MultipleChoice };
AbfrageBeginn AbfrageBeginnBestimmen(const AppState& state);

// Starts a quiz over the words loaded now. The quiz window is owned by the main window; it returns when the
// quiz is over. The typed quiz asks for the special-character editor through the given call.
void AbfrageStarten(AppState& state, QWidget* hauptfenster,
                    const std::function<void()>& sonderzeichenEditor = {});

// The quiz window of the chosen kind, shown modal.
void AbfrageFensterZeigen(AppState& state, QWidget* hauptfenster,
                          const std::function<void()>& sonderzeichenEditor = {});
