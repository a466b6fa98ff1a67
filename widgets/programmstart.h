#pragma once

class AppState;
class SingleInstance;

// The start of the program up to its first window: single instance, paths, definitions, settings,
// weights and the previous start. False when this process must end now (another instance runs, or the
// user declined to reset an unreachable user path); nothing has been saved then.
bool Main(AppState& st, SingleInstance& instanz);

// True when no other instance runs (also when the guard cannot be set up). Otherwise the running one is
// asked to come to the front, or, when it has no main window yet, the user is told; false then.
bool EinzigeInstanz(AppState& st, SingleInstance& instanz);
