#pragma once

#include <QByteArray>
#include <QString>

// Unit files as a quizzed unit holds them: accented words, most with an annotation, every one of the ten
// history dates set, results of every kind. The benchmarks of the store, the search, the start and the
// screensaver read these, so that their figures stand for real data.

// Day d counted from 2019-01-01 (d = 0) as a file writes it, "yyyy-mm-dd", by the Gregorian calendar.
QByteArray BenchTag(int d);

// Word line i (any i gives the same line every time).
QByteArray BenchWortZeile(int i);

// A "V 3.0" unit file of the words von .. von + anzahl - 1, header dates set.
QByteArray BenchLektion(int von, int anzahl);

// Writes the bytes to the file; false when it cannot.
bool BenchDateiSchreiben(const QString& pfad, const QByteArray& daten);
