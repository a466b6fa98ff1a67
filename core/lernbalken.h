#pragma once

#include <QtGlobal>

// Geometry and colour of the two learning bars (main window and quiz windows).
// Lengths in twips; colours as &HBBGGRR values.

// Usable width of a bar whose back panel is backTwips wide.
qint64 LernbalkenNutzbreite(double backTwips);

// Width of the state panel for a grade: one sixth less per grade step below 1.
double LernbalkenBreite(qint64 nutzbreite, int note);

// Colour of a grade 1..6; 0 for any other grade (caller decides what that means).
bool LernstatusFarbeBekannt(int note);
qint32 LernstatusFarbe(int note);

// The main window paints every grade other than 1..5 dark red.
qint32 LektionsstatusFarbe(int note);

inline constexpr qint32 BalkenHintergrund = 0xFFFFFF;
