#pragma once

#include "base/datum.h"

#include <QString>

// A date as the locale's general date text: the short date, then the time with seconds; a date at
// midnight shows the date alone, a time without a date (day 0) the time alone.
QString AllgemeinesDatum(Datum datum);
