#include "saver/schonereinstellungen.h"

#include "basegui/schriften.h"

#include <limits>

namespace {

// The order and the speed are short numbers: a larger stored value does not convert.
int KurzeZahl(const Einstellungsspeicher& speicher, const ZahlEinstellung& e) {
    const qint32 wert = speicher.lese(e);
    return wert >= std::numeric_limits<qint16>::min() && wert <= std::numeric_limits<qint16>::max()
               ? wert
               : e.vorgabe;
}

} // namespace

void SchonerEinstellungenLaden(SchonerEinstellungen& e) {
    const Einstellungsspeicher schoner(SchonerAnwendung);
    e.Anzeigereihenfolge = KurzeZahl(schoner, SchonerSchluessel::Anzeigereihenfolge);
    e.LetztenNutzerAnzeigen = schoner.lese(SchonerSchluessel::LetztenNutzerAnzeigen);
    e.AnmerkungenAnzeigen = schoner.lese(SchonerSchluessel::AnmerkungenAnzeigen);
    e.AnzeigeGeschwindigkeit = KurzeZahl(schoner, SchonerSchluessel::AnzeigeGeschwindigkeit);
    const Einstellungsspeicher haupt(HauptAnwendung);
    SchonerSchriftartSetzen(e, haupt.lese(SchonerSchluessel::MorvquilFont));
    e.SchonerBenutzer = haupt.lese(SchonerSchluessel::Benutzer);
}

void SchonerEinstellungenSpeichern(const SchonerEinstellungen& e) {
    Einstellungsspeicher schoner(SchonerAnwendung);
    schoner.schreibe(SchonerSchluessel::Anzeigereihenfolge, e.Anzeigereihenfolge);
    schoner.schreibe(SchonerSchluessel::LetztenNutzerAnzeigen, e.LetztenNutzerAnzeigen);
    schoner.schreibe(SchonerSchluessel::AnmerkungenAnzeigen, e.AnmerkungenAnzeigen);
    schoner.schreibe(SchonerSchluessel::AnzeigeGeschwindigkeit, e.AnzeigeGeschwindigkeit);
}

bool SchonerSchriftartSetzen(SchonerEinstellungen& e, const QString& name) {
    if (SchriftartVorhanden(name, true)) {
        e.SchonerSchriftart = name;
        return true;
    }
    e.SchonerSchriftart = SchonerStandardSchrift;
    return false;
}
