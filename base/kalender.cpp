#include "base/kalender.h"

#include <QtEndian>
#include <array>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
constexpr qint64 tageAusDatum(qint64 j, unsigned m, unsigned t) {
    j -= m <= 2;
    const qint64 era = (j >= 0 ? j : j - 399) / 400;
    const auto jahrInEra = unsigned(j - era * 400);
    const unsigned tagImJahr = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + t - 1;
    const unsigned tagInEra = jahrInEra * 365 + jahrInEra / 4 - jahrInEra / 100 + tagImJahr;
    return era * 146097 + qint64(tagInEra) - 719468;
}

constexpr qint64 nullTag = tageAusDatum(1899, 12, 30);

// The day number of the first of every month from 1900 to 2199 (and of 2200-01-01 after them): the
// history dates of real units lie there, and a table look-up is a fraction of the calendar arithmetic.
constexpr int tabelleVon = 1900;
constexpr int tabelleBis = 2199;
struct Monatsanfaenge {
    std::array<qint32, (tabelleBis - tabelleVon + 1) * 12 + 1> tag{};
};
constexpr Monatsanfaenge monatsanfaenge = [] {
    Monatsanfaenge m;
    for (int j = tabelleVon; j <= tabelleBis + 1; ++j) {
        for (unsigned monat = 1; monat <= 12; ++monat) {
            const std::size_t i = std::size_t(j - tabelleVon) * 12 + monat - 1;
            if (i < m.tag.size())
                m.tag[i] = qint32(tageAusDatum(j, monat, 1) - nullTag);
        }
    }
    return m;
}();

int monatsTage(int jahr, int monat) {
    static constexpr int tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return monat == 2 && schalt ? 29 : tage[monat - 1];
}

void zweistellig(char* ziel, unsigned wert) {
    ziel[0] = char('0' + wert / 10);
    ziel[1] = char('0' + wert % 10);
}

// The 62 bytes of five dates as a word line holds them, `yyyy-mm-dd" "yyyy-mm-dd" "...`: the byte expected
// at each place, '0' standing for any digit.
constexpr char verlaufVorlage[] = "0000-00-00\" \"0000-00-00\" \"0000-00-00\" \"0000-00-00\" \"0000-00-00";
static_assert(sizeof(verlaufVorlage) == 63);

bool verlaufVorlagePasst(const char* p) {
#if defined(__SSE2__)
    const __m128i unter = _mm_set1_epi8('0' - 1);
    const __m128i ueber = _mm_set1_epi8('9' + 1);
    const __m128i null = _mm_set1_epi8('0');
    // Four loads of sixteen, the last one overlapping the third, cover the 62 bytes without reading past
    // them.
    unsigned fehler = 0;
    for (const int ab : {0, 16, 32, 46}) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + ab));
        const __m128i vorlage = _mm_loadu_si128(reinterpret_cast<const __m128i*>(verlaufVorlage + ab));
        const __m128i ziffer = _mm_and_si128(_mm_cmpgt_epi8(x, unter), _mm_cmplt_epi8(x, ueber));
        const __m128i stelleFuerZiffer = _mm_cmpeq_epi8(vorlage, null);
        const __m128i passt =
            _mm_or_si128(_mm_cmpeq_epi8(x, vorlage), _mm_and_si128(ziffer, stelleFuerZiffer));
        fehler |= unsigned(_mm_movemask_epi8(passt)) ^ 0xFFFFu;
    }
    return fehler == 0;
#else
    for (int i = 0; i < 62; ++i) {
        const bool passt = verlaufVorlage[i] == '0' ? p[i] >= '0' && p[i] <= '9' : p[i] == verlaufVorlage[i];
        if (!passt)
            return false;
    }
    return true;
#endif
}

} // namespace

std::optional<Datum> TagAusTextAllgemein(QByteArrayView t) {
    if (t.size() < 10)
        return std::nullopt;
    const char* p = t.data();
    // The six digits of year and month in one load of eight bytes, tested and turned into numbers together:
    // among digits no byte carries into the next, and any other byte shows in the tests.
    quint64 w;
    std::memcpy(&w, p, 8);
    w = qFromLittleEndian(w);
    constexpr quint64 ziffernMaske = 0x00FFFF00FFFFFFFFull;
    const quint64 z = w & ziffernMaske;
    constexpr quint64 ueber = 0x0046460046464646ull; // a byte above '9' reaches 0x80
    constexpr quint64 null = 0x0030300030303030ull;  // a byte below '0' wraps past 0x80
    const unsigned z8 = unsigned(static_cast<unsigned char>(p[8])) - unsigned('0');
    const unsigned z9 = unsigned(static_cast<unsigned char>(p[9])) - unsigned('0');
    // A multi-byte character before the day would move the day's place in the decoded text.
    if (((((z + ueber) | (z - null)) & 0x0080800080808080ull) | (w & 0x8000008000000000ull)) != 0 || z8 > 9 ||
        z9 > 9)
        return std::nullopt;
    auto j = quint32(w) & 0x0F0F0F0Fu;
    j = (j * 10 + (j >> 8)) & 0x00FF00FFu; // two-digit halves
    j = (j * 100 + (j >> 16)) & 0xFFFFu;
    const int jahr = int(j);
    const int monat = int(((w >> 40) & 0x0F) * 10 + ((w >> 48) & 0x0F));
    const int tag = int(z8 * 10 + z9);
    if (monat < 1 || monat > 12 || tag < 1)
        return std::nullopt;
    if (jahr >= tabelleVon && jahr <= tabelleBis) {
        const std::size_t i = std::size_t(jahr - tabelleVon) * 12 + std::size_t(monat) - 1;
        const qint32 erster = monatsanfaenge.tag[i];
        if (tag > monatsanfaenge.tag[i + 1] - erster)
            return std::nullopt;
        return double(erster + tag - 1);
    }
    if (jahr < 1899 || tag > monatsTage(jahr, monat))
        return std::nullopt;
    return double(tageAusDatum(jahr, unsigned(monat), unsigned(tag)) - nullTag);
}

bool VerlaufTageLesen(const QByteArrayView* felder, Datum* ziel) {
    const char* p = felder[0].data();
    int gut = 1;
    for (int k = 0; k < 5; ++k)
        gut &= int(felder[k].size() == 10) & int(felder[k].data() == p + 13 * k);
    if (!gut || !verlaufVorlagePasst(p))
        return false;
    for (int k = 0; k < 5; ++k) {
        const char* q = p + 13 * k;
        quint64 w;
        std::memcpy(&w, q, 8);
        w = qFromLittleEndian(w);
        quint16 t;
        std::memcpy(&t, q + 8, 2);
        t = qFromLittleEndian(t);
        // Each byte a digit: ten times a byte plus its neighbour stays below 256, no byte carries.
        constexpr quint64 ziffern = 0x000F0F000F0F0F0Full;
        const quint64 paare = (w & ziffern) * 10 + ((w >> 8) & ziffern);
        const unsigned jahr = unsigned(paare & 0xFF) * 100 + unsigned((paare >> 16) & 0xFF);
        const unsigned monat = unsigned((paare >> 40) & 0xFF);
        const unsigned tag = unsigned(t & 0x0F) * 10 + unsigned((t >> 8) & 0x0F);
        const unsigned jahrImBereich = jahr - tabelleVon;
        gut &= (jahrImBereich <= unsigned(tabelleBis - tabelleVon)) & (monat - 1 < 12);
        const std::size_t i = gut ? std::size_t(jahrImBereich) * 12 + monat - 1 : 0;
        const qint32 erster = monatsanfaenge.tag[i];
        gut &= tag - 1 < unsigned(monatsanfaenge.tag[i + 1] - erster);
        ziel[k] = double(erster + qint32(tag) - 1);
    }
    return gut;
}

bool TagAlsText(Datum datum, char* ziel) {
    if (!(datum >= 0 && datum < 2958465.0))
        return false;
    qint64 tage = qint64(datum);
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
