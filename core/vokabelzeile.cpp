#include "core/vokabelzeile.h"

#include "base/datumtext.h"
#include "base/recordleser.h"
#include "base/recordschreiber.h"
#include "base/kalender.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif


namespace {

constexpr int felderProVokabel = VokabelLeser::felderProVokabel;

// Quick tests that answer only for fields the full reading accepts too; a field they turn down may still
// be sound, and the full reading decides it.
// A result: one to four digits. The first, the last and the two middle bytes cover every byte of such a
// field, overlapping where it is shorter; read without a loop, its length costs no mispredicted branch.
bool ergebnisZiffern(QByteArrayView feld) {
    const auto n = std::size_t(feld.size());
    if (n - 1 > 3)
        return false;
    const char* p = feld.data();
    const auto ziffer = [](char c) { return unsigned(static_cast<unsigned char>(c)) - unsigned('0') <= 9; };
    return ziffer(p[0]) & ziffer(p[n - 1]) & ziffer(p[n / 2]) & ziffer(p[(n - 1) / 2]);
}

bool ziffern(QByteArrayView feld, qsizetype hoechstens) {
    if (feld.isEmpty() || feld.size() > hoechstens)
        return false;
    for (const char c : feld) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Bit k set when byte k of the 64 is a double quote, a blank, a digit.
struct Bytemasken {
    quint64 anfuehrung = 0;
    quint64 leer = 0;
    quint64 ziffer = 0;
};
Bytemasken bytemasken64(const char* d) {
    Bytemasken m;
#if defined(__SSE2__)
    const __m128i anfuehrung = _mm_set1_epi8('"');
    const __m128i leer = _mm_set1_epi8(' ');
    const __m128i vorNull = _mm_set1_epi8('0' - 1);
    const __m128i nachNeun = _mm_set1_epi8('9' + 1);
    for (int k = 0; k < 4; ++k) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 16 * k));
        const auto maske = [](__m128i v) { return quint64(unsigned(_mm_movemask_epi8(v))); };
        m.anfuehrung |= maske(_mm_cmpeq_epi8(b, anfuehrung)) << (16 * k);
        m.leer |= maske(_mm_cmpeq_epi8(b, leer)) << (16 * k);
        // signed: the bytes from 0x80 on are below '0'
        m.ziffer |= maske(_mm_and_si128(_mm_cmpgt_epi8(b, vorNull), _mm_cmplt_epi8(b, nachNeun))) << (16 * k);
    }
#else
    for (int k = 0; k < 64; ++k) {
        m.anfuehrung |= quint64(d[k] == '"') << k;
        m.leer |= quint64(d[k] == ' ') << k;
        m.ziffer |= quint64(d[k] >= '0' && d[k] <= '9') << k;
    }
#endif
    return m;
}

void datumFeld(RecordSchreiber& schreiber, Datum d) {
    char text[10];
    if (TagAlsText(d, text))
        schreiber.feldAscii(text, 10);
    else
        schreiber.feld(DatumText(d, 2));
}

} // namespace

bool VokabelLeser::lesen(Vokabel& v) {
    if (!leser_.felderLesen(felder_, felderProVokabel) || !verlaufLesen(v))
        return false;
    leser_.textLesen(felder_[1], v.Fremdwort);
    leser_.textLesen(felder_[2], v.Deutschwort);
    leser_.textLesen(felder_[3], v.Anmerkung);
    return true;
}

bool VokabelLeser::gliedern() {
    return leser_.felderLesen(felder_, felderProVokabel);
}

bool VokabelLeser::pruefen() {
    const qsizetype anfang = leser_.stelle();
    if (version30_ && leser_.felderLesen(felder_, 4) && ziffern(felder_[0], 9) && verlaufSchnellPruefen())
        return true;
    leser_.zurueck(anfang);
    if (!leser_.felderLesen(felder_, felderProVokabel))
        return false;
    const QByteArrayView* f = felder_;
    bool sicher = ziffern(f[0], 9) & version30_;
    for (int i = 0; i < 5; ++i) {
        sicher &= ergebnisZiffern(f[4 + i]) & ergebnisZiffern(f[14 + i]) & IstDateiTag(f[9 + i]) &
                  IstDateiTag(f[19 + i]);
    }
    return sicher || verlaufLesen(pruefwort_);
}

// Each field is ' "', its text and a quote: five results of one to four digits, then five dates of ten bytes,
// and again. The five results are found together from the masks of one 64-byte block rather than one after
// the other, so that no field waits for the length of the one before it; nothing branches per field. The
// blocks are read as far as they reach when the line is not as expected: only where the file holds that many.
bool VokabelLeser::verlaufSchnellPruefen() {
    const QByteArrayView rest = leser_.rest();
    if (rest.size() < 4 * 65 + 4)
        return false;
    const char* d = rest.data();
    qsizetype x = 0;
    bool gut = true;
    for (int richtung = 0; richtung < 2; ++richtung) {
        QByteArrayView* f = felder_ + 4 + 10 * richtung;
        const Bytemasken m = bytemasken64(d + x);
        quint64 q = m.anfuehrung;
        unsigned ort[10];
        for (unsigned& o : ort) {
            o = unsigned(qCountTrailingZeroBits(q)); // 64 when the quotes ran out
            q &= q - 1;
        }
        gut &= (ort[9] < 64) & (m.leer & 1) & (ort[0] == 1);
        quint64 innen = 0; // the bytes between each field's quotes
        for (int i = 0; i < 5; ++i) {
            const unsigned auf = ort[2 * i] & 63;
            const unsigned zu = ort[2 * i + 1] & 63;
            gut &= zu - auf - 2 <= 3;
            innen |= (1ull << zu) - (2ull << auf);
            if (i < 4)
                gut &= (ort[2 * i + 2] == zu + 2) & ((m.leer >> ((zu + 1) & 63)) & 1);
            f[i] = QByteArrayView(d + x + auf + 1, qsizetype(zu) - qsizetype(auf) - 1);
        }
        gut &= (innen & ~m.ziffer) == 0;
        x += (ort[9] & 63) + 1;
        for (int i = 5; i < 10; ++i) {
            f[i] = QByteArrayView(d + x + 2, 10);
            gut &= (d[x] == ' ') & (d[x + 1] == '"') & (d[x + 12] == '"') & IstDateiTag(f[i]);
            x += 13;
        }
    }
    if (!gut)
        return false;
    leser_.weiter(x);
    return true;
}

bool VokabelLeser::verlaufLesen(Vokabel& v) {
    RecordLeser& leser = leser_;
    const bool version30 = version30_;
    const QByteArrayView* f = felder_;
    const auto anzahl = LongLesen(f[0]);
    if (!anzahl)
        return false;
    v.AnzahlAbfragen = *anzahl;

    const auto art = version30 ? DatumFeldLeser::Art::DatumText : DatumFeldLeser::Art::Lokal;
    for (int i = 0; i < 5; ++i) {
        if (!IntegerLesen(f[4 + i], v.ErgebnisseEN[i]) || !IntegerLesen(f[14 + i], v.ErgebnisseFL[i]))
            return false;
        auto datumEn = version30 ? TagAusText(f[9 + i]) : std::nullopt;
        if (!datumEn)
            datumEn = daten_.lesen(leser, f[9 + i], art);
        auto datumFl = version30 ? TagAusText(f[19 + i]) : std::nullopt;
        if (!datumFl)
            datumFl = daten_.lesen(leser, f[19 + i], art);
        if (!datumEn || !datumFl)
            return false;
        v.AbfragedatumEN[i] = *datumEn;
        v.AbfragedatumFL[i] = *datumFl;
    }
    return true;
}

void VokabelSchreiben(RecordSchreiber& schreiber, const Vokabel& v) {
    schreiber.feld(qint64(v.AnzahlAbfragen));
    schreiber.feld(v.Fremdwort);
    schreiber.feld(v.Deutschwort);
    schreiber.feld(v.Anmerkung);
    for (const qint32 e : v.ErgebnisseEN)
        schreiber.feld(qint64(e));
    for (const Datum d : v.AbfragedatumEN)
        datumFeld(schreiber, d);
    for (const qint32 e : v.ErgebnisseFL)
        schreiber.feld(qint64(e));
    for (const Datum d : v.AbfragedatumFL)
        datumFeld(schreiber, d);
    schreiber.zeileBeenden();
}

void KopfSchreiben(RecordSchreiber& schreiber, const QString& kopf) {
    schreiber.feld(u"V 3.0");
    schreiber.feld(kopf);
    schreiber.zeileBeenden();
}
