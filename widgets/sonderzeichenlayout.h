#pragma once

#include <QList>
#include <QRect>

// Where the buttons of the special-character bar go, all in twips.
struct SonderzeichenLayout {
    int spalten = 0;      // buttons per row (0 or less: one per row)
    int rand = 0;         // left margin before the usual gap
    QList<QRect> knoepfe; // one per character
    int rahmenHoehe = 0;
};

inline constexpr int SZKnopfGroesse = 375;
inline constexpr int SZAbstand = 100;
inline constexpr int SZErsteZeile = 200;
inline constexpr int SZLeerKnopfBreite = 2500;

SonderzeichenLayout SonderzeichenLayoutBerechnen(double rahmenBreite, int anzahl, double twipsProPixel);
