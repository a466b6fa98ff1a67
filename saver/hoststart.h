#pragma once

class QApplication;
struct Hostaufruf;

// Runs a start by xscreensaver's conventions and returns the program's exit code. A window that can't be
// used ends the program with a message on standard error; it never draws on a window it was not given.
int HostStarten(QApplication& app, const Hostaufruf& aufruf);
