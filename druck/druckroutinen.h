#pragma once

#include "base/datum.h"

#include <QString>

class Druckblatt;

// The routines every print of the program lays its pages out with. Positions in twips; a print column n
// lies n widths of a blank (in the current font) right of the page's left margin.

inline constexpr double DruckOben = 350;
inline constexpr double DruckRandHochformat = 800;
inline constexpr double DruckRandQuerformat = 350;

// Top of a page: y 350, x the left margin.
void DruckanfangHochformat(Druckblatt& d);
void DruckanfangQuerformat(Druckblatt& d);

// x := margin + n blanks; y stays.
void DruckspalteHochformat(Druckblatt& d, qint32 n);
void DruckspalteQuerformat(Druckblatt& d, qint32 n);

// Column n in the page's own orientation.
void DruckspalteSetzen(Druckblatt& d, qint32 n);

// Text from column n in the page's own orientation; it ends its line or stays on it for the next column.
// Text that ends its line is cut at the right margin.
void DruckeInSpalte(Druckblatt& d, qint32 spalte, const QString& text, bool zeileBeenden);

// The right margin's x: as far inside the printable area's right edge as the left margin is from its left.
double DruckRechterRand(const Druckblatt& d);

// A line in bold from column n.
void DruckeFettzeile(Druckblatt& d, qint32 spalte, const QString& text);

// A line of a print's title block: the label in column 0, the value in column 35.
void DruckeTitelzeile(Druckblatt& d, const QString& name, const QString& wert);

// The title block's "Date:" line: the date alone, as the locale's short date with a four-digit year where
// that fits before the right margin, else as its short date as it is, else in the narrowest form.
void DruckeDatumszeile(Druckblatt& d, Datum datum);

// "Morvellanquist 2.6b - " and the copyright line, in size 9 at the foot of the page, from the left
// margin; size 10 afterwards.
QString Fusszeilentext();
void DruckeFusszeile(Druckblatt& d, bool quer);

// "Page - n -" on the footer's line, ending one text width short of the right edge; size 10 afterwards.
// The position is the same in both orientations.
QString Seitenzahltext(qint32 seite);
void DruckeSeitenzahl(Druckblatt& d, qint32 seite, bool quer);

// The room of a column of n blanks for a text: n - 1 blanks, in twips.
double DruckSpaltenPlatz(const Druckblatt& d, qint32 n);

// The text cut from its end, one character at a time, until it is no wider than n - 1 blanks; no ellipsis.
QString DruckTextKuerzen(const Druckblatt& d, const QString& text, qint32 n);

// The page is full for the next line when the position plus three times the line height would pass
// the printable height (reaching it exactly still fits).
bool SeiteVoll(const Druckblatt& d);

// Ends the current page (footer and page number) and starts the next at its top, in the page's
// orientation. The caller prints its own page head afterwards.
void SeiteWechseln(Druckblatt& d);

// The foot of the last page: footer and page number.
void DruckBeenden(Druckblatt& d);
