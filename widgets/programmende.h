#pragma once

#include <functional>

class AppState;

// The program's one orderly end: the music stops, every window closes, the settings are saved, and the
// event loop ends.
void ProgrammBeenden(const AppState& app);

// What ends the event loop; tests put their own in place.
void setzeProgrammEnde(std::function<void()> ende); // empty: QCoreApplication::quit
