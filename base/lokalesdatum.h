#pragma once

#include "base/datum.h"

#include <QStringView>
#include <optional>

// Date and time texts of older files, written in whatever locale Windows had: "13.02.1986",
// "2/13/1986 14:05:00", "14:05:00", "2:05:00 PM". A four-digit first group is year-month-day; otherwise
// the order follows the system locale, and a month above 12 swaps day and month. Two-digit years below
// 30 fall in the 2000s. A plain number ("." as the decimal point) is a date serial. No value when nothing
// fits.
std::optional<Datum> LokalesDatumLesen(QStringView text);

// Whether a date serial lies in the years 100 to 9999, the only ones a date can hold.
bool SerialImBereich(double serial);
