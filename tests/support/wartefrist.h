#pragma once

// How long a test waits for a state that must come (a window, an answer, a process that ends): a guard
// against waiting for ever, never a time a test counts on. A test waits for the state itself; a busy
// machine reaches it well within this.
inline constexpr int Wartefrist = 60000;
