#include "core/lektiondurchsuchen.h"

#include "base/dateitest.h"
#include "base/dateiversion.h"
#include "base/recordleser.h"
#include "core/appstate.h"
#include "core/suchmuster.h"
#include "core/vokabelzeile.h"

namespace {

// Fields 1 to 3 of a word line: the foreign word, the meaning, the annotation.
bool trifft(const RecordLeser& leser, const VokabelLeser& wort, const Suchmuster& muster,
            const Suchoptionen& optionen, QString& puffer) {
    const bool gewaehlt[3] = {optionen.fremdwort, optionen.deutschwort, optionen.anmerkung};
    for (int i = 0; i < 3; ++i) {
        if (!gewaehlt[i] || !muster.moeglich(wort.feld(i + 1)))
            continue;
        leser.textLesen(wort.feld(i + 1), puffer);
        if (muster.passt(puffer))
            return true;
    }
    return false;
}

void zuViele(AppState& s) {
    s.SuchAbbruchZuViele = true;
    UserInterface& ui = s.ui();
    ui.meldung(QStringLiteral("Too much words found!"), UserInterface::Exclamation,
               QStringLiteral("Word Search"));
    ui.suchstatusAnzeigen(QStringLiteral("Enter search text"));
}

} // namespace

void LektionDurchsuchen(AppState& s, const QString& pfad, const QString& suchtext, const QString& lektion,
                        const Suchoptionen& optionen) {
    if (s.SuchAbbruchZuViele || !Existiert(pfad))
        return;
    auto leser = RecordLeser::oeffnen(pfad);
    if (!leser)
        return;
    const Dateiversion kopf = DateiversionLesen(*leser);
    if (!VersionUnterstuetzt(kopf.version))
        return;

    const Suchmuster muster(suchtext, optionen.wortanfang);
    VokabelLeser wort(*leser, kopf.version == u"V 3.0");
    QString puffer;
    // A line's numbers and dates are checked only once a hit follows it: a file where loading would stop
    // at a damaged line has no hits behind it, and the lines before a hit are checked, from the last hit on,
    // before it counts. Where no hit follows, whether they are sound changes nothing.
    qsizetype ungeprueft = leser->stelle();
    while (!leser->amEnde()) {
        if (!wort.gliedern())
            return;
        if (!trifft(*leser, wort, muster, optionen, puffer))
            continue;
        const qsizetype zeilenende = leser->stelle();
        leser->zurueck(ungeprueft);
        while (leser->stelle() < zeilenende) {
            if (!wort.pruefen())
                return;
        }
        ungeprueft = zeilenende;
        if (s.SuchTrefferAnzahl >= AppState::MaxSuchTreffer) {
            zuViele(s);
            return;
        }
        SuchTrefferEintrag& t = s.SuchTreffer[std::size_t(++s.SuchTrefferAnzahl)];
        leser->textLesen(wort.feld(1), t.Fremdwort);
        leser->textLesen(wort.feld(2), t.Deutschwort);
        leser->textLesen(wort.feld(3), t.Anmerkung);
        t.Lektion = lektion;
    }
}
