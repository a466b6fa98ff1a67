/*
 * Converts between Datum day counts, where 1899-12-30 is day 0, and ten-character yyyy-mm-dd text.
 * It uses civil-day arithmetic over 400-year eras of 146097 days, so no loop over years is needed.
 * TagAusTextAllgemein checks the digits and the month length, then counts days. TagAlsText runs
 * the same arithmetic backwards into a caller's buffer of at least ten characters, and writes no
 * terminator.
 */
#include "core/kalender.h"

#include <cmath>
#include <cstring>

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
constexpr qint64 tageAusDatum(qint64 j, unsigned m, unsigned t) {
    // Months are counted from March, so January and February belong to the year before and the
    // leap day falls at the end of the shifted year.
    j -= m <= 2;
    // This is floor division for negative years: year -1 lies in era -1, not era 0.
    const qint64 era = (j >= 0 ? j : j - 399) / 400;
    const auto jahrInEra = unsigned(j - era * 400);
    const unsigned tagImJahr = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + t - 1;
    const unsigned tagInEra = jahrInEra * 365 + jahrInEra / 4 - jahrInEra / 100 + tagImJahr;
    return era * 146097 + qint64(tagInEra) - 719468;
}

// The day count of the zero date; subtracting it turns days since 1970 into Datum values, so
// 1900-01-01 gives 2.
constexpr qint64 nullTag = tageAusDatum(1899, 12, 30);

int monatsTage(int jahr, int monat) {
    static constexpr int tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return monat == 2 && schalt ? 29 : tage[monat - 1];
}

void zweistellig(char* ziel, unsigned wert) {
    ziel[0] = char('0' + wert / 10);
    ziel[1] = char('0' + wert % 10);
}

} // namespace

// Only the first ten bytes are read. A byte below '0' wraps to a large unsigned value, so the test
// for more than 9 rejects it as well.
std::optional<Datum> TagAusTextAllgemein(QByteArrayView t) {
    if (t.size() < 10)
        return std::nullopt;
    const char* p = t.data();
    const auto z = [p](int i) { return unsigned(p[i] - '0'); };
    const unsigned ziffern[8] = {z(0), z(1), z(2), z(3), z(5), z(6), z(8), z(9)};
    for (const unsigned d : ziffern) {
        if (d > 9)
            return std::nullopt;
    }
    // A multi-byte character before the day would move the day's place in the decoded text.
    if ((p[4] & 0x80) || (p[7] & 0x80))
        return std::nullopt;
    const int jahr = int(ziffern[0] * 1000 + ziffern[1] * 100 + ziffern[2] * 10 + ziffern[3]);
    const int monat = int(ziffern[4] * 10 + ziffern[5]);
    const int tag = int(ziffern[6] * 10 + ziffern[7]);
    // Since 1899 itself is allowed, a date in 1899 before the 30th of December gives a negative
    // count.
    if (jahr < 1899 || monat < 1 || monat > 12 || tag < 1 || tag > monatsTage(jahr, monat))
        return std::nullopt;
    return double(tageAusDatum(jahr, unsigned(monat), unsigned(tag)) - nullTag);
}

bool TagAlsText(Datum datum, char* ziel) {
    if (!(datum >= 0 && datum < 2958465.0))
        return false;
    qint64 tage = qint64(datum);
    // A fraction that rounds to 86400 seconds is the next midnight. For example, 0.999999 of a day
    // makes 86399.91 seconds, which rounds up and moves the date on by one.
    if (qint64(std::llround((datum - double(tage)) * 86400.0)) >= 86400)
        ++tage;
    qint64 z = tage + nullTag + 719468;
    const qint64 era = z / 146097;
    const auto tagInEra = unsigned(z - era * 146097);
    const unsigned jahrInEra = (tagInEra - tagInEra / 1460 + tagInEra / 36524 - tagInEra / 146096) / 365;
    const unsigned tagImJahr = tagInEra - (365 * jahrInEra + jahrInEra / 4 - jahrInEra / 100);
    const unsigned mp = (5 * tagImJahr + 2) / 153;
    const unsigned tag = tagImJahr - (153 * mp + 2) / 5 + 1;
    const unsigned monat = mp < 10 ? mp + 3 : mp - 9;
    const auto jahr = unsigned(qint64(jahrInEra) + era * 400 + (monat <= 2));
    // A year past 9999 would need five digits, which the ten characters cannot hold.
    if (jahr > 9999)
        return false;
    zweistellig(ziel, jahr / 100);
    zweistellig(ziel + 2, jahr % 100);
    ziel[4] = '-';
    zweistellig(ziel + 5, monat);
    ziel[7] = '-';
    zweistellig(ziel + 8, tag);
    return true;
}
