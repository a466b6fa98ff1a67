#pragma once

#include <QUrl>
#include <functional>

class AppState;

// Opens the help page in the program's help window at the anchor of a help context number, or at its start.
void HilfeThemaZeigen(AppState& app, int thema);
void HilfeInhaltZeigen(AppState& app);

// The address the help was last opened at goes to this opener; tests put their own in place.
void setzeHilfeOeffner(std::function<bool(const QUrl&)> oeffner); // empty: the help window
