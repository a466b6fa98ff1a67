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

// The five dates of one direction of a word line's history, as the program writes them: five fields
// "yyyy-mm-dd" one behind the other, each quoted and one blank between them, in the years the files'
// dates mostly lie in (1900 to 2199). True when TagAusText answers every one of them, each with the value
// written to ziel; false, with ziel partly written, when any of them needs TagAusText itself.
bool VerlaufTageLesen(const QByteArrayView* felder, Datum* ziel);

// "yyyy-mm-dd" of a real calendar day from 1899 on, as the files write their dates: TagAusText answers
// every text this accepts. A text turned down may still be one the general routine reads. Among digits,
// comparing the texts compares the numbers: the first bytes of a big-endian load are the highest digits.
// Word lines hold ten dates each, so the test is free of branches but for the rare leap day.
Q_ALWAYS_INLINE bool IstDateiTag(QByteArrayView f) {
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
    const bool form = ((((z + ueber) | (z - null)) & 0x0080800080808080ull) == 0) &
                      ((w & strichMaske) == 0x2D00002D00000000ull) & (qFromBigEndian<quint32>(p) >= 0x31383939u);
    const unsigned zehner = unsigned(static_cast<unsigned char>(p[8])) - unsigned('0');
    const unsigned einer = unsigned(static_cast<unsigned char>(p[9])) - unsigned('0');
    const unsigned monat = (unsigned(static_cast<unsigned char>(p[5])) - unsigned('0')) * 10 +
                           unsigned(static_cast<unsigned char>(p[6])) - unsigned('0');
    const unsigned tag = zehner * 10 + einer;
    // Per month, two bits: its days beyond the 28th in a common year.
    constexpr quint32 ueber28 = 3u << 2 | 0u << 4 | 3u << 6 | 2u << 8 | 3u << 10 | 2u << 12 | 3u << 14 | 3u << 16 |
                                2u << 18 | 3u << 20 | 2u << 22 | 3u << 24;
    const bool tagGut = (zehner <= 3) & (einer <= 9) & (tag != 0) & (monat - 1 <= 11) &
                        (tag <= 28 + ((ueber28 >> (2 * (monat & 15))) & 3));
    if (form & tagGut) [[likely]]
        return true;
    if (!form || monat != 2 || tag != 29)
        return false;
    const unsigned jahr = unsigned(p[0] - '0') * 1000 + unsigned(p[1] - '0') * 100 + unsigned(p[2] - '0') * 10 +
                          unsigned(p[3] - '0');
    return jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0);
}
