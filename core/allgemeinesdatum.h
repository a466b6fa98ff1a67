#pragma once

#include "base/datum.h"

#include <QString>
#include <functional>

// How a date is written where the locale's form is wanted: the locale's short date with a four-digit year
// ("12/13/2026", "13.12.2026"), the locale's short date as it is ("12/13/26"), or the numeric yyyy-MM-dd.
// Where the locale's short date has a four-digit year already, the first two are the same.
enum class Datumsform { Lang, Kurz, Numerisch };

// A date as the locale's general date text: the date in the form, then the time with seconds; a date at
// midnight shows the date alone, a time without a date (day 0) the time alone.
QString AllgemeinesDatum(Datum datum, Datumsform form = Datumsform::Kurz);

// The room the form takes: as wide as its widest date of any month and weekday.
qreal DatumsformBreite(const std::function<qreal(const QString&)>& breite, Datumsform form);

// The form for a column `platz` wide, as `breite` measures a text: the long form where the dates of any
// month and weekday fit, else the short form where they fit, else the narrowest of the three.
Datumsform DatumsformFuer(const std::function<qreal(const QString&)>& breite, qreal platz);

// The room the narrowest form takes: a column at least that wide shows every date whole.
qreal SchmalsteDatumsbreite(const std::function<qreal(const QString&)>& breite);

// The date alone in the form, whatever its time of day (the files keep the date alone).
QString DatumInForm(Datum datum, Datumsform form);
