#include "base/recordleser.h"

#include "base/textkodierung.h"

#include <QFile>
#include <QStringDecoder>
#include <QtAlgorithms>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool istLeer(char c) {
    return c == ' ' || c == '\t';
}

bool istZeilenende(char c) {
    return c == '\r' || c == '\n';
}

// The place of the next double quote from `ab`, or n when there is none.
qsizetype anfuehrungszeichenSuchen(const char* d, qsizetype ab, qsizetype n) {
    qsizetype i = ab;
#if defined(__SSE2__)
    // Sixteen bytes at a time.
    const __m128i quote = _mm_set1_epi8('"');
    for (; i + 16 <= n; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const auto treffer = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, quote)));
        if (treffer)
            return i + qCountTrailingZeroBits(treffer);
    }
#endif
    // Eight bytes at a time: a zero byte of (word ^ '""') marks the quote.
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, d + i, 8);
        const quint64 x = qFromLittleEndian(w) ^ 0x2222222222222222ull;
        const quint64 treffer = (x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull;
        if (treffer)
            return i + (qCountTrailingZeroBits(treffer) >> 3);
    }
    while (i < n && d[i] != '"')
        ++i;
    return i;
}

// Bit k set when byte k of the 64 is a double quote.
quint64 anfuehrungszeichen64(const char* d) {
#if defined(__SSE2__)
    const __m128i anfuehrung = _mm_set1_epi8('"');
    const auto maske16 = [&](int k) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 16 * k));
        return quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, anfuehrung))));
    };
    return maske16(0) | maske16(1) << 16 | maske16(2) << 32 | maske16(3) << 48;
#else
    quint64 maske = 0;
    for (int k = 0; k < 64; ++k)
        maske |= quint64(d[k] == '"') << k;
    return maske;
#endif
}

// Bit k set when an odd number of the bits 0..k is set.
quint64 praefixXor(quint64 x) {
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}

} // namespace

RecordLeser::RecordLeser(QByteArray inhalt)
    : inhalt_(std::move(inhalt)) {
    if (inhalt_.startsWith("\xEF\xBB\xBF"))
        start_ = 3;
    pos_ = start_;
}

std::optional<RecordLeser> RecordLeser::oeffnen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return std::nullopt;
    return RecordLeser(std::move(inhalt));
}

bool RecordLeser::amEnde() {
    const char* d = inhalt_.constData();
    const qsizetype n = inhalt_.size();
    while (pos_ < n && (istLeer(d[pos_]) || istZeilenende(d[pos_])))
        ++pos_;
    return pos_ >= n;
}

bool RecordLeser::feldLesen(QByteArrayView& feld) {
    const char* d = inhalt_.constData();
    const qsizetype n = inhalt_.size();
    // The usual separator between two fields of a line: one blank before the next quote.
    if (pos_ + 1 < n && d[pos_] == ' ' && d[pos_ + 1] == '"') {
        ++pos_;
    } else {
        while (pos_ < n && (istLeer(d[pos_]) || istZeilenende(d[pos_])))
            ++pos_;
        if (pos_ < n && d[pos_] == ',') {
            ++pos_;
            while (pos_ < n && istLeer(d[pos_]))
                ++pos_;
        }
        if (pos_ >= n)
            return false;
    }

    if (d[pos_] == '"') {
        const qsizetype anfang = pos_ + 1;
        const qsizetype bis = anfuehrungszeichenSuchen(d, anfang, n);
        if (bis >= n)
            return false;
        feld = QByteArrayView(d + anfang, bis - anfang);
        pos_ = bis + 1;
        return true;
    }
    const qsizetype anfang = pos_;
    while (pos_ < n && d[pos_] != ',' && !istZeilenende(d[pos_]))
        ++pos_;
    feld = QByteArrayView(d + anfang, pos_ - anfang);
    return true;
}

bool RecordLeser::zeileSchnellLesen(QByteArrayView* felder, int anzahl) {
    const char* d = inhalt_.constData();
    const qsizetype n = inhalt_.size();
    qsizetype p = pos_;
    while (p < n && (istLeer(d[p]) || istZeilenende(d[p])))
        ++p;
    qsizetype basis = p;
    // The block after the current one is looked at too: a closing quote near a block's end is followed
    // by the next field's opening quote there.
    if (anzahl < 1 || basis + 128 > n || d[p] != '"')
        return false;
    // Quotes alternate between opening and closing a field, starting with the line's first byte. Only
    // the closing quotes are visited; the field after one opens two bytes later, behind one blank.
    quint64 anfuehrung = anfuehrungszeichen64(d + basis);
    quint64 danach = anfuehrungszeichen64(d + basis + 64);
    quint64 innen = 0; // all bits set when the block begins inside a field
    quint64 zu = 0;    // the block's closing quotes not yet visited
    quint64 ohneNaechstes = 0; // closing quotes without an opening quote two bytes later
    const auto blockLesen = [&] {
        const quint64 ungerade = praefixXor(anfuehrung) ^ innen;
        innen = quint64(0) - (ungerade >> 63);
        zu = anfuehrung & ~ungerade;
        ohneNaechstes = zu & ~((anfuehrung >> 2) | (danach << 62));
    };
    blockLesen();
    qsizetype anfang = p + 1;
    for (int i = 0;; ++i) {
        while (zu == 0) {
            basis += 64;
            if (basis + 128 > n)
                return false;
            anfuehrung = danach;
            danach = anfuehrungszeichen64(d + basis + 64);
            blockLesen();
        }
        const quint64 bit = zu & (quint64(0) - zu);
        const qsizetype ende = basis + qCountTrailingZeroBits(zu);
        felder[i] = QByteArrayView(d + anfang, ende - anfang);
        if (i + 1 == anzahl) {
            pos_ = ende + 1;
            return true;
        }
        if ((ohneNaechstes & bit) != 0 || d[ende + 1] != ' ')
            return false;
        anfang = ende + 3;
        zu ^= bit;
    }
}

bool RecordLeser::felderLesen(QByteArrayView* felder, int anzahl) {
    if (zeileSchnellLesen(felder, anzahl))
        return true;
    for (int i = 0; i < anzahl; ++i) {
        if (!feldLesen(felder[i]))
            return false;
    }
    return true;
}

QString RecordLeser::text(QByteArrayView feld) const {
    QString text;
    textLesen(feld, text);
    return text;
}

void RecordLeser::textLesen(QByteArrayView feld, QString& ziel) const {
    if (feld.isEmpty()) {
        ziel.clear();
        return;
    }
    // Checked and decoded as UTF-8 in one pass; only a field that is not UTF-8 is read again.
    ziel.resize(feld.size());
    bool nichtAscii = false;
    const qsizetype laenge = Utf8Dekodieren(feld, reinterpret_cast<char16_t*>(ziel.data()), &nichtAscii);
    if (laenge < 0) {
        dekodieren(feld, Kodierung::Windows1252, ziel);
        return;
    }
    if (laenge != feld.size())
        ziel.truncate(laenge);
    if (nichtAscii)
        utf8Gesehen_ = true;
}

QString RecordLeser::textAnfang(QByteArrayView feld, qsizetype hoechstens) const {
    if (hoechstens <= 0)
        return {};
    if (feld.size() <= hoechstens)
        return text(feld);
    // The encoding is the whole field's; a character takes one byte in Windows-1252, up to four in UTF-8.
    const Kodierung kodierung = KodierungErkennen(feld);
    qsizetype schnitt = qMin(feld.size(), kodierung == Kodierung::Windows1252 ? hoechstens : hoechstens * 4);
    // Never cut inside a UTF-8 character: back to the byte that starts one.
    if (kodierung == Kodierung::Utf8) {
        while (schnitt < feld.size() && schnitt > 0 &&
               (static_cast<unsigned char>(feld[schnitt]) & 0xC0) == 0x80)
            --schnitt;
    }
    QString text;
    dekodieren(feld.first(schnitt), kodierung, text);
    if (text.size() > hoechstens)
        text.truncate(text.at(hoechstens - 1).isHighSurrogate() ? hoechstens - 1 : hoechstens);
    return text;
}

void RecordLeser::dekodieren(QByteArrayView bytes, Kodierung kodierung, QString& ziel) const {
    if (kodierung == Kodierung::Windows1252) {
        windows1252Gesehen_ = true;
        ziel = Windows1252Dekodieren(bytes);
        return;
    }
    if (kodierung == Kodierung::Utf8)
        utf8Gesehen_ = true;
    ziel.resize(bytes.size());
    QChar* anfang = ziel.data();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QChar* ende = utf8.appendToBuffer(anfang, bytes);
    ziel.truncate(ende - anfang);
}
