#pragma once

#include <functional>

// The process's one random source: uniform values in [0, 1), seeded once from a high-resolution clock.
// Tests put their own source in place; nothing reseeds before a draw.
double Zufallswert();
void setzeZufallsquelle(std::function<double()> quelle); // empty function restores the real generator

// A uniform whole number from low to high inclusive; low when low > high.
long Zufallszahl(long low, long high);
