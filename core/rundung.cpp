/*
 * Rounding helpers: RundeGerade rounds a double and QuotientGerade rounds an exact integer
 * quotient, both sending exact halves to the even neighbour, and Begrenzt32 clamps a 64-bit value
 * into 32 bits.
 */
#include "core/rundung.h"

#include <cmath>
#include <limits>

qint64 RundeGerade(double wert) {
    const double unten = std::floor(wert);
    const double rest = wert - unten;
    double ergebnis = unten;
    // The tie goes up only when floor is odd: 3.5 gives floor 3, rest 0.5, so 4; -2.5 gives floor
    // -3, so -2.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(unten, 2.0) != 0.0))
        ergebnis = unten + 1.0;
    return qint64(ergebnis);
}

qint64 QuotientGerade(qint64 zaehler, qint64 nenner) {
    // A positive divisor lets the floor-division and parity checks below assume nenner > 0.
    if (nenner < 0) {
        zaehler = -zaehler;
        nenner = -nenner;
    }
    qint64 q = zaehler / nenner;
    qint64 r = zaehler % nenner;
    // For -7 / 2, C++ gives q -3 and r -1; this turns them into q -4 and r 1.
    if (r < 0) { // floor division
        --q;
        r += nenner;
    }
    // Continuing -7 / 2: 2r equals nenner and q -4 is even, so -3.5 stays -4.
    if (2 * r > nenner || (2 * r == nenner && q % 2 != 0))
        ++q;
    return q;
}

qint32 Begrenzt32(qint64 wert) {
    constexpr qint64 oben = std::numeric_limits<qint32>::max();
    // The range is symmetric, -2147483647 to 2147483647.
    constexpr qint64 unten = -oben;
    return qint32(wert > oben ? oben : (wert < unten ? unten : wert));
}
