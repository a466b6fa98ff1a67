#pragma once

#include <functional>

class AppState;
class QWidget;

// The windows the main window's commands open. Each is shown modally and returns when it has closed.
enum class Fenster {
    AbfrageEinstellungen, // no owner
    Abfrage,              // owned by the main window
    MCAbfrage,            // owned by the main window
    MultiUnit,
    Editor,
    VokabelDisplay,
    VokabelSuche,
    VokabelShow,
    Protokoll,
    Export,
    Import,
    SpracheSichern,
    Login,
    NeueSprache,
    SpracheBearbeiten,
    SprEigenschaften,
    NeueLektion,
    LektionBearbeiten,
    LekEigenschaften,
    SonderzeichenEditor,
    Font,
    Einstellungen,
    Update,
    Tip,
    PInfo,
    Danksagungen, // no owner
};

// The window a quiz starts with: the quiz settings first when they are to be shown before each quiz.
Fenster AbfrageFensterWahl(const AppState& app);

// Opens the window; answers false when this build has no such window.
bool FensterOeffnen(Fenster fenster, AppState& app, QWidget* hauptfenster);

// Tests see which window a command would open instead of opening it.
void setzeFensterOeffner(std::function<bool(Fenster)> oeffner); // empty: the real windows
