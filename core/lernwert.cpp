/*
 * Computes a word's knowledge score from its five latest results in one direction, each weighted
 * by its slot and by the result's age, and records new quiz results. Each answer shifts the
 * results down one slot, so slot 0 always holds the newest. The score is stored in Vokabel::Wert,
 * and VokabelPrioritaetBerechnen then moves it by a random offset.
 */
#include "core/lernwert.h"

#include "base/uhr.h"
#include "base/zufall.h"
#include "core/appstate.h"
#include "core/lernstatus.h"
#include "core/rundung.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

bool indexGueltig(const AppState& s, int index) {
    return index >= 1 && index < int(s.Vokabeln.size());
}

} // namespace

// For example, an age of 45 days gives 9, 90 days gives 7, and 200 days or any negative age gives
// 5.
int Altersfaktor(qint64 tage) {
    if (tage >= 0 && tage <= 30)
        return 10;
    if (tage >= 31 && tage <= 60)
        return 9;
    if (tage >= 61 && tage <= 120)
        return 7;
    return 5;
}

qint64 Wissenswert(const Vokabel& vokabel, bool richtung, const std::array<qint32, 5>& gewichte,
                   qint64 heute) {
    const auto& ergebnisse = richtung ? vokabel.ErgebnisseFL : vokabel.ErgebnisseEN;
    const auto& daten = richtung ? vokabel.AbfragedatumFL : vokabel.AbfragedatumEN;
    qint64 summe = 0;
    for (std::size_t k = 0; k < 5; ++k) {
        if (daten[k] == KeinDatum)
            continue;
        // A slot without a date adds nothing. The age is today's day number minus the rounded
        // date.
        const qint64 alter = heute - RundeGerade(daten[k]);
        summe += qint64(gewichte[k]) * Altersfaktor(alter) * qint64(ergebnisse[k]);
    }
    return summe;
}

qint32 MitZufallsversatz(qint64 wert) {
    // The offset is the floor of Zufallswert times 101, minus 50, so 0.5 gives 0. The absolute
    // value keeps the result non-negative: a value of 20 with an offset of -50 gives 30.
    const qint64 versatz = qint64(std::floor(Zufallswert() * 101.0)) - 50;
    return Begrenzt32(std::llabs(wert + versatz));
}

qint64 HeuteTag() {
    return qint64(datumAus(Jetzt().date()));
}

void VokabelWissenBerechnen(AppState& s, int index, bool richtung) {
    VokabelWissenBerechnen(s, index, richtung, HeuteTag());
}

void VokabelWissenBerechnen(AppState& s, int index, bool richtung, qint64 heute) {
    if (!indexGueltig(s, index))
        return;
    Vokabel& v = s.Vokabeln[std::size_t(index)];
    v.Wert = Begrenzt32(Wissenswert(v, richtung, s.Gewichte, heute));
}

void VokabelPrioritaetBerechnen(AppState& s, int index, bool richtung) {
    if (!indexGueltig(s, index))
        return;
    Vokabel& v = s.Vokabeln[std::size_t(index)];
    const qint64 basis =
        v.Wert >= ZurueckgehaltenAb ? qint64(v.Wert) : Wissenswert(v, richtung, s.Gewichte, HeuteTag());
    v.Wert = MitZufallsversatz(basis);
}

void AbfrageErgebnisEintragen(AppState& s, int ergebnis) {
    const int index = s.AktuelleVokabel;
    if (index < 1 || index > s.VokabelAnzahl || index >= int(s.Vokabeln.size()))
        return;
    Vokabel& v = s.Vokabeln[std::size_t(index)];
    auto& ergebnisse = s.AbfrageRichtung ? v.ErgebnisseFL : v.ErgebnisseEN;
    auto& daten = s.AbfrageRichtung ? v.AbfragedatumFL : v.AbfragedatumEN;
    // Slot 4, the oldest, is dropped, and the others move down by one to free slot 0.
    for (std::size_t k = 4; k > 0; --k) {
        ergebnisse[k] = ergebnisse[k - 1];
        daten[k] = daten[k - 1];
    }
    const QDateTime jetzt = Jetzt();
    ergebnisse[0] = ergebnis;
    daten[0] = datumAus(jetzt.date());
    // The count stops at the largest qint32 rather than wrapping around.
    if (v.AnzahlAbfragen < std::numeric_limits<qint32>::max())
        ++v.AnzahlAbfragen;
    LektionGeaendert(s);

    // The result slot got only the day, while the unit gets the full time. A multi-unit quiz dates
    // the word's own unit, and is skipped when LektionNr is out of range, such as the -1 set on
    // load.
    if (!s.MultiUnitAbfrage) {
        s.LektionAbgefragtAm = datumAus(jetzt);
    } else if (v.LektionNr >= 1 && v.LektionNr < int(s.MultiLektionen.size())) {
        s.MultiLektionen[std::size_t(v.LektionNr)].AbgefragtAm = datumAus(jetzt);
    }
}
