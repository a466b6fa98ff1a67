#include "core/vokabelzeile.h"

#include "base/datumtext.h"
#include "base/recordleser.h"
#include "base/recordschreiber.h"

namespace {

constexpr int felderProVokabel = 24;

// Most slots hold the same few dates; the text of the last one is reused.
class DatumSchreiber {
public:
    const QString& text(Datum d) {
        if (!gueltig_ || d != datum_) {
            text_ = DatumText(d, 2);
            datum_ = d;
            gueltig_ = true;
        }
        return text_;
    }

private:
    QString text_;
    Datum datum_ = 0;
    bool gueltig_ = false;
};

} // namespace

bool VokabelLesen(RecordLeser& leser, DatumFeldLeser& daten, bool version30, Vokabel& v) {
    QByteArrayView f[felderProVokabel];
    if (!leser.felderLesen(f, felderProVokabel))
        return false;

    const auto anzahl = LongLesen(f[0]);
    if (!anzahl)
        return false;
    v.AnzahlAbfragen = *anzahl;
    v.Fremdwort = leser.text(f[1]);
    v.Deutschwort = leser.text(f[2]);
    v.Anmerkung = leser.text(f[3]);

    const auto art = version30 ? DatumFeldLeser::Art::DatumText : DatumFeldLeser::Art::Lokal;
    for (int i = 0; i < 5; ++i) {
        const auto en = IntegerLesen(f[4 + i]);
        const auto datumEn = daten.lesen(leser, f[9 + i], art);
        const auto fl = IntegerLesen(f[14 + i]);
        const auto datumFl = daten.lesen(leser, f[19 + i], art);
        if (!en || !datumEn || !fl || !datumFl)
            return false;
        v.ErgebnisseEN[i] = *en;
        v.AbfragedatumEN[i] = *datumEn;
        v.ErgebnisseFL[i] = *fl;
        v.AbfragedatumFL[i] = *datumFl;
    }
    return true;
}

void VokabelSchreiben(RecordSchreiber& schreiber, const Vokabel& v) {
    static DatumSchreiber daten;
    schreiber.feld(qint64(v.AnzahlAbfragen));
    schreiber.feld(v.Fremdwort);
    schreiber.feld(v.Deutschwort);
    schreiber.feld(v.Anmerkung);
    for (const qint32 e : v.ErgebnisseEN)
        schreiber.feld(qint64(e));
    for (const Datum d : v.AbfragedatumEN)
        schreiber.feld(daten.text(d));
    for (const qint32 e : v.ErgebnisseFL)
        schreiber.feld(qint64(e));
    for (const Datum d : v.AbfragedatumFL)
        schreiber.feld(daten.text(d));
    schreiber.zeileBeenden();
}

void KopfSchreiben(RecordSchreiber& schreiber, const QString& kopf) {
    schreiber.feld(u"V 3.0");
    schreiber.feld(kopf);
    schreiber.zeileBeenden();
}
