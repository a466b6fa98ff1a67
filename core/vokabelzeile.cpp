/*
 * Reads and writes one vocabulary word as a line of 24 fields. Field 0 holds the quiz count and
 * fields 1–3 the three texts. Fields 4–8 and 9–13 hold five results and five dates for one
 * direction, and fields 14–18 and 19–23 the same for the other. VokabelLeser splits a line into
 * felder_ once, and lesen, pruefen and gliedern all work from that split. The learning history
 * goes through verlaufLesen, which tries a cheap parse in version 3.0 files before the general
 * number and date readers. VokabelSchreiben writes the fields in the same order.
 */
#include "core/vokabelzeile.h"

#include "base/datumtext.h"
#include "base/kalender.h"
#include "base/recordleser.h"
#include "base/recordschreiber.h"

namespace {


// Quick tests that answer only for fields the full reading accepts too; a field they turn down may still
// be sound, and the full reading decides it.

// A result: one to four digits. The first, the last and the two middle bytes cover every byte of such a
// field, overlapping where it is shorter; read without a loop, its length costs no mispredicted branch.
bool ergebnisZiffern(QByteArrayView feld) {
    // Unsigned arithmetic rejects empty fields too: with n = 0, n - 1 wraps to the largest value,
    // so only lengths 1 to 4 pass.
    const auto n = std::size_t(feld.size());
    if (n - 1 > 3)
        return false;
    const char* p = feld.data();
    const auto ziffer = [](char c) {
        // A byte below '0' wraps to a large unsigned value, so one comparison tests the whole
        // range '0'..'9'.
        return int(unsigned(static_cast<unsigned char>(c)) - unsigned('0') <= 9);
    };
    // For n = 3 the indices are 0, 2, 1, 1, and for n = 4 they are 0, 3, 2, 1. `&` instead of `&&`
    // evaluates all four tests without branching.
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

// TagAlsText fills exactly ten ASCII characters when it can; otherwise the general DatumText form
// is written.
void datumFeld(RecordSchreiber& schreiber, Datum d) {
    char text[10];
    if (TagAlsText(d, text))
        schreiber.feldAscii(text, 10);
    else
        schreiber.feld(DatumText(d, 2));
}

} // namespace

bool VokabelLeser::lesen(Vokabel& v) {
    // The history is read before any text is decoded, so a line with a bad number or date returns
    // before the three text fields are touched.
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
    if (!leser_.felderLesen(felder_, felderProVokabel))
        return false;
    const QByteArrayView* f = felder_;
    // version30_ is folded in, so lines of older files never pass the quick test and always take
    // the full reading.
    bool sicher = ziffern(f[0], 9) & version30_;
    for (int i = 0; i < 5; ++i) {
        sicher &= int(ergebnisZiffern(f[4 + i])) & int(ergebnisZiffern(f[14 + i])) &
                  int(IstDateiTag(f[9 + i])) & int(IstDateiTag(f[19 + i]));
    }
    // The full reading goes into pruefwort_, never into a caller's word, because pruefen only has
    // to answer whether the line is sound.
    return sicher || verlaufLesen(pruefwort_);
}

// All values go into locals first and reach v only after every field has converted, so false
// leaves v unchanged.
bool VokabelLeser::verlaufSchnellLesen(Vokabel& v) const {
    const QByteArrayView* f = felder_;
    std::array<qint32, 5> en{};
    std::array<qint32, 5> fl{};
    std::array<Datum, 5> datumEn{};
    std::array<Datum, 5> datumFl{};
    const auto gezaehlt = LongLesen(f[0]);
    bool gut = gezaehlt.has_value();
    for (std::size_t i = 0; i < 5; ++i)
        gut &= int(KurzeZahl(f[4 + i], en[i])) & int(KurzeZahl(f[14 + i], fl[i]));
    if (!gut || !VerlaufTageLesen(f + 9, datumEn.data()) || !VerlaufTageLesen(f + 19, datumFl.data()))
        return false;
    v.AnzahlAbfragen = *gezaehlt;
    v.ErgebnisseEN = en;
    v.ErgebnisseFL = fl;
    v.AbfragedatumEN = datumEn;
    v.AbfragedatumFL = datumFl;
    return true;
}

// Unlike the quick path, this one writes into v field by field, so a failure leaves v partly
// filled.
bool VokabelLeser::verlaufLesen(Vokabel& v) {
    if (version30_ && verlaufSchnellLesen(v))
        return true;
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
        // In 3.0 files each date first tries TagAusText; daten_.lesen handles only what that
        // rejects, and it handles every date of older files.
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

// The order here fixes the indices the reader uses: count, texts, five results, then five dates
// per direction.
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
