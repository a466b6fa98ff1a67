#pragma once

#include <QDateTime>

// The files' date type: days since 1899-12-30, the time of day as the fraction.
// Before that day the fraction still counts forward from midnight (-1.25 is 1899-12-29 06:00).
using Datum = double;

// 1986-02-13 00:00:00 stands for "no date" in headers and history slots.
inline constexpr Datum KeinDatum = 31456.0;

Datum datumAus(const QDateTime& zeit);
Datum datumAus(const QDate& tag);
QDateTime datumZuDateTime(Datum datum); // rounded to the whole second
QDate datumZuDate(Datum datum);

// Whole days of the date part, as the platform's Int() of a date gives them.
int datumTage(Datum datum);
