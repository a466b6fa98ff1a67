/*
 * Scores how well a word is known in one direction by summing its last five results, each weighted
 * by place and age.
 */
#include "saver/schonerwissen.h"

#include <cmath>

namespace {

// The newest result weighs most. The weights sum to 16, so five results of 10 at age factor 10
// give 16 × 10 × 10 = 1600, the largest score.
constexpr std::array<qint64, 5> Gewichte{6, 4, 3, 2, 1};

qint64 Altersfaktor(qint64 tage) {
    if (tage >= 0 && tage <= 30)
        return 10;
    if (tage >= 31 && tage <= 60)
        return 9;
    if (tage >= 61 && tage <= 120)
        return 7;
    return 5; // older, and dates in the future
}

} // namespace

qint64 SchonerWissenBerechnen(const std::array<qint64, 5>& ergebnisse, const std::array<Datum, 5>& daten,
                              int heute) {
    qint64 wert = 0;
    for (std::size_t k = 0; k < 5; ++k) {
        if (daten[k] == KeinDatum)
            continue;
        // Dates are rounded to whole days; a result 45 days before heute gets factor 9.
        const qint64 tage = qint64(heute) - qint64(std::nearbyint(daten[k]));
        wert += Gewichte[k] * Altersfaktor(tage) * ergebnisse[k];
    }
    return wert;
}
