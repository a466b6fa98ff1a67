#pragma once

// What a test starts beside itself for the time it runs (an X server, a window manager, a child that does a
// piece of its work) ends with the test, however the test ends: one that ctest kills, or that crashes, runs
// no destructor that would end it.
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

// Called in the child before its program runs; `test` is the test's process id, taken before the child was
// made. What is asked for survives the program's start. The child is sent `signalnummer` as the test ends.
inline void MitDemTestBeenden(pid_t test, int signalnummer = SIGTERM) noexcept {
    prctl(PR_SET_PDEATHSIG, signalnummer);
    if (getppid() != test) // the test was gone before the wish took hold
        _exit(1);
}
