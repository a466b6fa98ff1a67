#pragma once

#include "base/datum.h"

#include <QString>
#include <functional>

// A date as the locale's general date text: the short date, then the time with seconds; a date at
// midnight shows the date alone, a time without a date (day 0) the time alone.
QString AllgemeinesDatum(Datum datum);

// How the dates of a column too narrow for the general text are written: the locale's short date alone, or
// the numeric yyyy-MM-dd. A date is never shown cut.
enum class Datumsform { Allgemein, Kurz, Numerisch };

// The form for a column `platz` wide, as `breite` measures a text: the date and time, then the wider of the
// short and the numeric date, then the narrower, the first in which the dates of any month and weekday, at
// any time of day, fit; the narrowest where none does.
Datumsform DatumsformFuer(const std::function<qreal(const QString&)>& breite, qreal platz);

// The date in the form; a time without a date stays the time alone.
QString DatumInForm(Datum datum, Datumsform form);
