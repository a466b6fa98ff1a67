/*
 * Picks the screen saver's next word by a small contest. Ziehungen sets how many random draws
 * compete, and the draw with the lowest Auswahlschluessel wins. MutterspracheZuerstWaehlen fixes
 * the direction first, because the key depends on it.
 */
#include "saver/wortwahl.h"

#include "base/zufall.h"

qint64 Ziehungen(qint64 n) {
    if (n <= 30)
        return n;
    // Above 30 words the count is a tenth of n, with halves rounded to even: 31 gives 3, 36 gives
    // 4, 45 gives 4 and 55 gives 6.
    qint64 zehntel = n / 10;
    const qint64 rest = n % 10;
    if (rest > 5 || (rest == 5 && zehntel % 2 == 1))
        ++zehntel;
    return zehntel;
}

bool MutterspracheZuerstWaehlen(int anzeigereihenfolge, bool bisher) {
    switch (anzeigereihenfolge) {
    case 1:
        return true;
    case 2:
        return false;
    case 3:
        return Zufallszahl(1, 2) == 1;
    default:
        return bisher;
    }
}

qint64 Auswahlschluessel(const SchonerVokabel& v, bool mutterspracheZuerst) {
    // Each showing weighs a hundred times the value. A word shown twice with value 5 gives 205, so
    // it loses to one shown once with value 90, which gives 190.
    return v.AnzahlAngezeigt * 100 + (mutterspracheZuerst ? v.WertFL : v.WertEN);
}

qsizetype VokabelWaehlen(const std::vector<SchonerVokabel>& vokabeln, bool mutterspracheZuerst) {
    const auto n = qint64(vokabeln.size());
    if (n <= 0)
        return -1;
    qsizetype gewaehlt = -1;
    for (qint64 z = Ziehungen(n); z > 0; --z) {
        const auto r = qsizetype(Zufallszahl(1, long(n)) - 1);
        // Draws are made with replacement. The first draw is always taken, and >= lets the later
        // of two equal keys win.
        if (gewaehlt < 0 || Auswahlschluessel(vokabeln[gewaehlt], mutterspracheZuerst) >=
                                Auswahlschluessel(vokabeln[r], mutterspracheZuerst))
            gewaehlt = r;
    }
    return gewaehlt;
}
