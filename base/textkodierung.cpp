#include "base/textkodierung.h"

#include <cstring>

namespace {

// 0x80..0x9F; the five holes keep their C1 code, as the Windows conversion does.
constexpr char16_t cp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool nurAscii8(const unsigned char* p) {
    quint64 w;
    std::memcpy(&w, p, sizeof w);
    return (w & 0x8080808080808080ull) == 0;
}

bool nurAscii32(const unsigned char* p) {
    quint64 w[4];
    std::memcpy(w, p, sizeof w);
    return ((w[0] | w[1] | w[2] | w[3]) & 0x8080808080808080ull) == 0;
}

} // namespace

Kodierung KodierungErkennen(QByteArrayView daten) {
    const auto* p = reinterpret_cast<const unsigned char*>(daten.data());
    const qsizetype n = daten.size();
    qsizetype i = 0;
    bool ascii = true;
    while (i < n) {
        if (i + 32 <= n && nurAscii32(p + i)) {
            i += 32;
            continue;
        }
        if (i + 8 <= n && nurAscii8(p + i)) {
            i += 8;
            continue;
        }
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        ascii = false;
        int folge = 0;
        char32_t wert = 0;
        char32_t minimum = 0;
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
            return Kodierung::Windows1252;
        }
        for (int k = 1; k <= folge; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return Kodierung::Windows1252;
            wert = (wert << 6) | (p[i + k] & 0x3F);
        }
        if (wert < minimum || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF))
            return Kodierung::Windows1252;
        i += folge + 1;
    }
    return ascii ? Kodierung::Ascii : Kodierung::Utf8;
}

bool IstGueltigesUtf8(QByteArrayView daten) {
    return KodierungErkennen(daten) != Kodierung::Windows1252;
}

QString Windows1252Dekodieren(QByteArrayView daten) {
    QString text(daten.size(), Qt::Uninitialized);
    char16_t* ziel = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < daten.size(); ++i) {
        const auto c = static_cast<unsigned char>(daten[i]);
        ziel[i] = (c >= 0x80 && c < 0xA0) ? cp1252[c - 0x80] : char16_t(c);
    }
    return text;
}

QString TextDekodieren(QByteArrayView daten) {
    return IstGueltigesUtf8(daten) ? QString::fromUtf8(daten) : Windows1252Dekodieren(daten);
}
