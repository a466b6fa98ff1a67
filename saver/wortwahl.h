#pragma once

#include "saver/schonervokabel.h"

#include <vector>

// How many random draws compete for the next word among n words.
qint64 Ziehungen(qint64 n);

// The direction for the next word; an order outside 1 to 3 keeps the previous one.
bool MutterspracheZuerstWaehlen(int anzeigereihenfolge, bool bisher);

// Lower is preferred: seldom shown and little known in the direction that is asked.
qint64 Auswahlschluessel(const SchonerVokabel& v, bool mutterspracheZuerst);

// Index of the chosen word (0-based), -1 for an empty table. Each later draw wins ties.
qsizetype VokabelWaehlen(const std::vector<SchonerVokabel>& vokabeln, bool mutterspracheZuerst);
