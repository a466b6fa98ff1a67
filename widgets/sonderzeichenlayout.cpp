/*
 * Computes the button grid in twips: the columns that fit the width, a margin that centres the
 * grid, each button's rectangle row by row, and the frame height.
 */
#include "widgets/sonderzeichenlayout.h"

#include <cmath>

SonderzeichenLayout SonderzeichenLayoutBerechnen(double rahmenBreite, int anzahl, double twipsProPixel) {
    SonderzeichenLayout l;
    constexpr int schritt = SZKnopfGroesse + SZAbstand;
    l.spalten = static_cast<int>(std::floor((rahmenBreite - SZAbstand) / schritt));
    // For a width of 5000 twips: 10 columns (4900/475), rest 150, half 75, so with 15 twips per
    // pixel rand is 60.
    const double rest = std::nearbyint(rahmenBreite - (double(schritt) * l.spalten + SZAbstand));
    const double halb = std::floor(rest / 2);
    l.rand = halb > twipsProPixel ? static_cast<int>(std::lround(halb - twipsProPixel)) : 0;

    int zeilen = 0;
    int inZeile = 0;
    for (int i = 0; i < anzahl; ++i) {
        QRect r(0, 0, SZKnopfGroesse, SZKnopfGroesse);
        if (i == 0) {
            r.moveTo(l.rand + SZAbstand, SZErsteZeile);
            inZeile = 1;
            zeilen = 1;
        } else if (inZeile >= l.spalten) {
            const QRect& vorher = l.knoepfe.last();
            r.moveTo(l.rand + SZAbstand, vorher.top() + vorher.height() + SZAbstand);
            inZeile = 1;
            ++zeilen;
        } else {
            const QRect& vorher = l.knoepfe.last();
            r.moveTo(vorher.left() + vorher.width() + SZAbstand, vorher.top());
            ++inZeile;
        }
        l.knoepfe.append(r);
    }
    l.rahmenHoehe = SZErsteZeile + zeilen * schritt;
    return l;
}
