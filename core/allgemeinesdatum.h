#pragma once

#include "base/datum.h"

#include <QString>
#include <functional>

// A date as the locale's general date text: the short date, then the time with seconds; a date at
// midnight shows the date alone, a time without a date (day 0) the time alone.
QString AllgemeinesDatum(Datum datum);

// How the dates of a column too narrow for the general text are written: the locale's short date alone,
// or, where that does not fit either, the numeric yyyy-MM-dd. A date is never shown cut.
enum class Datumsform { Allgemein, Kurz, Numerisch };

// The first form in which the dates of any month and weekday, at any time of day, fit the column;
// `passt` answers whether a text fits it. Numerisch when none does.
Datumsform DatumsformFuer(const std::function<bool(const QString&)>& passt);

// The date in the form; a time without a date stays the time alone.
QString DatumInForm(Datum datum, Datumsform form);
