#pragma once

#include "base/datum.h"

#include <array>

// How well a word is known in one direction: its last five results (newest first), each weighted by its
// place and by its age in days. Empty slots add nothing; results 0 to 10 give 0 to 1600.
qint64 SchonerWissenBerechnen(const std::array<qint64, 5>& ergebnisse, const std::array<Datum, 5>& daten,
                              int heute);
