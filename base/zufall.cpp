/*
 * Draws uniform numbers from one process-wide generator, or from a function installed with
 * setzeZufallsquelle. Zufallswert keeps every draw in [0, 1), and Zufallszahl scales a draw to a
 * whole-number range.
 */
#include "base/zufall.h"

#include <chrono>
#include <cmath>
#include <random>

namespace {

double echterZufall() {
    // As a function-local static, the generator is seeded only on the first draw.
    static std::mt19937_64 generator(
        std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return std::generate_canonical<double, 53>(generator);
}

std::function<double()>& quelle() {
    static std::function<double()> q;
    return q;
}

} // namespace

double Zufallswert() {
    double r = quelle() ? quelle()() : echterZufall();
    // generate_canonical can return 1.0 on some libraries; a draw must stay below 1.
    if (r >= 1.0 || r < 0.0 || std::isnan(r))
        r = 0.0;
    return r;
}

void setzeZufallsquelle(std::function<double()> q) {
    quelle() = std::move(q);
}

long Zufallszahl(long low, long high) {
    if (low > high)
        return low;
    const double spanne = double(high) - double(low) + 1.0;
    // For low 1 and high 6 the span is 6, so a draw of 0.999 gives 1 + floor(5.994) = 6.
    const long wert = low + long(std::floor(spanne * Zufallswert()));
    return wert > high ? high : wert;
}
