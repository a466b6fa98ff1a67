#pragma once

#include "base/datum.h"

#include <QByteArrayView>
#include <QtEndian>
#include <cstring>
#include <optional>

// Fast paths for the record files' "yyyy-mm-dd" dates, equal to DatumLesen / DatumText mode 2 where
// they answer; no value where the general routine must decide (roll-over, years outside 1899..9999).
std::optional<Datum> TagAusTextAllgemein(QByteArrayView text);
inline std::optional<Datum> TagAusText(QByteArrayView text) {
    if (text.size() == 10 && std::memcmp(text.data(), "1986-02-13", 10) == 0)
        return KeinDatum;
    return TagAusTextAllgemein(text);
}
bool TagAlsText(Datum datum, char* ziel10);

// "yyyy-mm-dd" of a real calendar day from 1899 on, as the files write their dates: TagAusText answers
// every text this accepts. A text turned down may still be one the general routine reads. Among digits,
// comparing the texts compares the numbers: the first bytes of a big-endian load are the highest digits.
inline bool IstDateiTag(QByteArrayView f) {
    if (f.size() != 10)
        return false;
    const char* p = f.data();
    quint64 w;
    std::memcpy(&w, p, 8);
    w = qFromLittleEndian(w);
    constexpr quint64 strichMaske = 0xFF0000FF00000000ull;
    constexpr quint64 ziffernMaske = 0x00FFFF00FFFFFFFFull;
    const quint64 z = w & ziffernMaske;
    constexpr quint64 ueber = 0x0046460046464646ull; // a byte above '9' reaches 0x80
    constexpr quint64 null = 0x0030300030303030ull;  // a byte below '0' wraps past 0x80
    const bool stellenZiffern = (((z + ueber) | (z - null)) & 0x0080800080808080ull) == 0;
    const unsigned zehner = unsigned(static_cast<unsigned char>(p[8])) - unsigned('0');
    const unsigned einer = unsigned(static_cast<unsigned char>(p[9])) - unsigned('0');
    const quint32 jahrText = qFromBigEndian<quint32>(p);
    if (!stellenZiffern || zehner > 3 || einer > 9 || (w & strichMaske) != 0x2D00002D00000000ull ||
        jahrText < 0x31383939u)
        return false;
    const unsigned monat = unsigned(p[5] - '0') * 10 + unsigned(p[6] - '0');
    const unsigned tag = zehner * 10 + einer;
    if (monat - 1 > 11 || tag == 0)
        return false;
    if (tag <= 28)
        return true;
    if (monat != 2) // the months of 31 days: 1, 3, 5, 7, 8, 10, 12
        return tag <= 30 + ((0x15AAu >> monat) & 1);
    const unsigned jahr = unsigned(p[0] - '0') * 1000 + unsigned(p[1] - '0') * 100 + unsigned(p[2] - '0') * 10 +
                          unsigned(p[3] - '0');
    return tag == 29 && jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0);
}
