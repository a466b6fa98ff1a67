#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// The sorted distinct values of a list, for lookups by binary search: the indexes a read's cells need, so
// that what a file declares never sizes what is kept.
inline std::vector<std::int64_t> SortiertEindeutig(std::vector<std::int64_t> werte) {
    std::sort(werte.begin(), werte.end());
    werte.erase(std::unique(werte.begin(), werte.end()), werte.end());
    return werte;
}

// Where a value stands in such a list.
inline std::size_t StelleIn(const std::vector<std::int64_t>& sortierte, std::int64_t wert) {
    return std::size_t(std::lower_bound(sortierte.begin(), sortierte.end(), wert) - sortierte.begin());
}
