/*
 * Sorts bytes into plain ASCII, valid UTF-8 or Windows-1252, and decodes them to text. Utf8Folge
 * checks one multi-byte sequence. It is shared by KodierungErkennen, which only classifies, and by
 * Utf8Dekodieren, which checks and decodes into the caller's buffer in one pass. Both skip ASCII
 * runs in wide blocks before any byte-wise work. TextDekodieren tries Utf8Dekodieren first and, on
 * -1, reads the same bytes as Windows-1252, so any bytes give some text.
 */
#include "base/textkodierung.h"

#include <QtAlgorithms>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// 0x80..0x9F; the five holes keep their C1 code, as the Windows conversion does.
constexpr char16_t cp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Eight bytes are ASCII when none has its top bit set; memcpy reads them at any alignment.
bool nurAscii8(const unsigned char* p) {
    quint64 w;
    std::memcpy(&w, p, sizeof w);
    return (w & 0x8080808080808080ull) == 0;
}

// The same test over 32 bytes: the four words are OR-ed so that one mask check covers them all.
bool nurAscii32(const unsigned char* p) {
    quint64 w[4];
    std::memcpy(w, p, sizeof w);
    return ((w[0] | w[1] | w[2] | w[3]) & 0x8080808080808080ull) == 0;
}

// The character of the multi-byte sequence at p[i] (lead byte 0x80 or above): its length, or 0 when the
// sequence is not valid UTF-8 (a bad lead or continuation byte, cut off, overlong, a surrogate, beyond
// U+10FFFF).
int Utf8Folge(const unsigned char* p, qsizetype i, qsizetype n, char32_t& wert) {
    const unsigned char c = p[i];
    int folge = 0;
    char32_t minimum = 0;
    // 0xC0 and 0xC1 are excluded because they could only lead overlong two-byte forms. Lead bytes
    // from 0xF5 up are excluded because they would exceed U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) {
        folge = 1;
        wert = c & 0x1F;
        minimum = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        folge = 2;
        wert = c & 0x0F;
        minimum = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        folge = 3;
        wert = c & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // The continuation bytes lie at i+1 to i+folge, so the sequence is cut off when i + folge
    // reaches n. For example, a lone 0xC3 as the last byte is refused.
    if (i + folge >= n)
        return 0;
    for (int k = 1; k <= folge; ++k) {
        if ((p[i + k] & 0xC0) != 0x80)
            return 0;
        wert = (wert << 6) | (p[i + k] & 0x3F);
    }
    // The minimum catches overlong forms the lead byte lets through: E0 80 80 yields 0, below
    // 0x800. Surrogate values are refused because UTF-8 may not carry halves of a pair.
    if (wert < minimum || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF))
        return 0;
    return folge + 1;
}

} // namespace

Kodierung KodierungErkennen(QByteArrayView daten) {
    const auto* p = reinterpret_cast<const unsigned char*>(daten.data());
    const qsizetype n = daten.size();
    qsizetype i = 0;
    bool ascii = true;
    while (i < n) {
        // A block holding a high byte falls through to the smaller step, and finally to the
        // byte-wise one.
        if (i + 32 <= n && nurAscii32(p + i)) {
            i += 32;
            continue;
        }
        if (i + 8 <= n && nurAscii8(p + i)) {
            i += 8;
            continue;
        }
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        ascii = false;
        char32_t wert = 0;
        const int laenge = Utf8Folge(p, i, n, wert);
        // The first invalid sequence makes the whole input Windows-1252; the rest is not read.
        if (laenge == 0)
            return Kodierung::Windows1252;
        i += laenge;
    }
    // Ascii only when no byte reached 0x80, so an empty input counts as Ascii.
    return ascii ? Kodierung::Ascii : Kodierung::Utf8;
}

bool IstGueltigesUtf8(QByteArrayView daten) {
    return KodierungErkennen(daten) != Kodierung::Windows1252;
}

QString Windows1252Dekodieren(QByteArrayView daten) {
    // Each byte maps to one BMP character, so the text has exactly one unit per byte.
    QString text(daten.size(), Qt::Uninitialized);
    char16_t* ziel = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < daten.size(); ++i) {
        const auto c = static_cast<unsigned char>(daten[i]);
        // Bytes outside 0x80..0x9F map to the code point of the same value.
        ziel[i] = (c >= 0x80 && c < 0xA0) ? cp1252[c - 0x80] : char16_t(c);
    }
    return text;
}

QString TextDekodieren(QByteArrayView daten) {
    QString text(daten.size(), Qt::Uninitialized);
    // daten.size() units always suffice, because a UTF-8 sequence of k bytes yields at most k
    // units: four bytes give two.
    const qsizetype laenge = Utf8Dekodieren(daten, reinterpret_cast<char16_t*>(text.data()));
    if (laenge < 0)
        return Windows1252Dekodieren(daten);
    text.truncate(laenge);
    return text;
}

qsizetype Utf8Dekodieren(QByteArrayView daten, char16_t* ziel, bool* nichtAscii) {
    const auto* p = reinterpret_cast<const unsigned char*>(daten.data());
    const qsizetype n = daten.size();
    char16_t* z = ziel;
    bool hoch = false;
    qsizetype i = 0;
    while (i < n) {
#if defined(__SSE2__)
        // Sixteen ASCII bytes become sixteen units at once; the units written never outrun the bytes read,
        // so the store stays inside ziel.
        if (i + 16 <= n) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            // movemask gathers the top bits of the sixteen bytes. Zero means all of them are
            // ASCII, and they are widened by interleaving with zero bytes.
            const auto maske = unsigned(_mm_movemask_epi8(block));
            if (maske == 0) {
                const __m128i null = _mm_setzero_si128();
                _mm_storeu_si128(reinterpret_cast<__m128i*>(z), _mm_unpacklo_epi8(block, null));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(z + 8), _mm_unpackhi_epi8(block, null));
                i += 16;
                z += 16;
                continue;
            }
            // Otherwise the ASCII bytes before the first high one are copied one by one; that
            // byte's index is the mask's lowest set bit. The code below then takes the high byte.
            for (const qsizetype ende = i + qCountTrailingZeroBits(maske); i < ende; ++i)
                *z++ = p[i];
        } else if (i + 8 <= n) {
            // A short field's last bytes: eight at once, widened into eight units.
            const __m128i block = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + i));
            const auto maske = unsigned(_mm_movemask_epi8(block));
            if (maske == 0) {
                // The 16-byte store holds exactly eight units, room that the eight bytes read
                // guarantee.
                _mm_storeu_si128(reinterpret_cast<__m128i*>(z), _mm_unpacklo_epi8(block, _mm_setzero_si128()));
                i += 8;
                z += 8;
                continue;
            }
            for (const qsizetype ende = i + qCountTrailingZeroBits(maske); i < ende; ++i)
                *z++ = p[i];
        }
#endif
        const unsigned char c = p[i];
        if (c < 0x80) {
            *z++ = c;
            ++i;
            continue;
        }
        // hoch reaches nichtAscii only when decoding succeeds; on -1 that flag is left untouched.
        hoch = true;
        // Two bytes, the most frequent sequence of the accented letters, without the general reading.
        if (c >= 0xC2 && c <= 0xDF && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
            *z++ = char16_t((c & 0x1F) << 6 | (p[i + 1] & 0x3F));
            i += 2;
            continue;
        }
        char32_t wert = 0;
        const int laenge = Utf8Folge(p, i, n, wert);
        if (laenge == 0)
            return -1;
        // F0 9F 98 80 gives 0x1F600, which is written as the pair D83D DE00.
        if (wert >= 0x10000) {
            *z++ = QChar::highSurrogate(wert);
            *z++ = QChar::lowSurrogate(wert);
        } else {
            *z++ = char16_t(wert);
        }
        i += laenge;
    }
    if (nichtAscii)
        *nichtAscii = hoch;
    // The count of units written can be fewer than daten.size().
    return z - ziel;
}
