#pragma once

#include "base/datum.h"

#include <QString>
#include <QStringView>
#include <optional>

// Date and time texts of older files, written in whatever locale Windows had: "13.02.1986",
// "2/13/1986 14:05:00", "14:05:00", "2:05:00 PM". A four-digit first group is year-month-day; otherwise
// the order follows the system locale, and a month above 12 swaps day and month. Two-digit years below
// 30 fall in the 2000s.
std::optional<Datum> LokalesDatumLesen(QStringView text);

// A date serial number as older files hold it ("." as the decimal point; a text that is no number is day 0);
// no value outside the years 100 to 9999.
std::optional<Datum> SerialDatumLesen(QStringView text);
