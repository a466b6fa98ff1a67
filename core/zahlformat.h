#pragma once

#include <QString>

// A number written with "." as decimal point, in any locale; 0 when the text is no number.
double ZahlLesen(const QString& text);

// The current locale's separators ("" when it groups no digits).
QString Dezimaltrennzeichen();
QString Tausendertrennzeichen();

// x cut, not rounded, to n decimals, towards minus infinity.
double Abschneiden(double x, int n);

// "1,000 Bytes", "1 Byte", "1.50 KB" ... in the locale's number form; "-" for a missing file.
QString DateigroesseText(const QString& pfad, int nachkommastellen, bool nurBytes);
