#pragma once

#include "base/datum.h"

#include <QString>
#include <optional>

// Dates of older unit files, written as the user's locale wrote them: the system locale's formats
// first, then the common day.month.year, month/day/year and year-month-day forms, each with an optional
// time; a plain number is a date serial. No value when nothing fits.
std::optional<Datum> OrtsdatumLesen(const QString& text);
