/*
 * Loads and saves the screensaver settings. Loading reads four values from the screensaver's own
 * store, plus the font and user name from the main program's store. Saving writes only the four
 * own values, so the main program's keys are not written from here.
 */
#include "saver/schonereinstellungen.h"

#include "basegui/schriften.h"

void SchonerEinstellungenLaden(SchonerEinstellungen& e) {
    const Einstellungsspeicher schoner(SchonerAnwendung);
    e.Anzeigereihenfolge = schoner.lese(SchonerSchluessel::Anzeigereihenfolge);
    e.LetztenNutzerAnzeigen = schoner.lese(SchonerSchluessel::LetztenNutzerAnzeigen);
    e.AnmerkungenAnzeigen = schoner.lese(SchonerSchluessel::AnmerkungenAnzeigen);
    e.AnzeigeGeschwindigkeit = schoner.lese(SchonerSchluessel::AnzeigeGeschwindigkeit);
    const Einstellungsspeicher haupt(HauptAnwendung);
    // The stored font goes through SchonerSchriftartSetzen, so a font that is not installed here
    // becomes the default instead of being kept.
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
