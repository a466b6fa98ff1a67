/*
 * Moves the user settings between AppState and the settings store. EinstellungenLaden copies each
 * key into st. EinstellungenSpeichern writes them back, together with the main window's current
 * language and unit and the user path. LetzterStartMerken swaps the stored start time for the
 * current one. Each function builds its own Einstellungsspeicher, so the three can be called in
 * any order.
 */
#include "core/einstellungen.h"

#include "base/datumtext.h"
#include "base/uhr.h"
#include "core/allgemeinesdatum.h"
#include "core/appstate.h"
#include "core/einstellungstabelle.h"
#include "core/pfade.h"
#include "core/schriftart.h"

void EinstellungenLaden(AppState& st) {
    namespace E = Einstellung;
    const Einstellungsspeicher s;
    st.Beep = s.lese(E::Beep);
    st.Ergebnisfenster = s.lese(E::Ergebnisfenster);
    st.Benutzer = s.lese(E::Benutzer);
    st.LetzteSprache = s.lese(E::Sprache);
    st.LetzteLektion = s.lese(E::Lektion);
    st.Hintergrundfarbe = s.lese(E::Hintergrundfarbe);
    st.AbgefragteBedeutung = s.lese(E::AbgefragteBedeutung);
    st.BeiAbfrageAnmerkungenAnzeigen = s.lese(E::BeiAbfrageAnmerkungenAnzeigen);
    st.MChoiceAbfrage = s.lese(E::MChoiceAbfrage);
    st.AbfrageEinstellungenAnzeigen = s.lese(E::AbfrageEinstellungenAnzeigen);
    st.FremdDeutschEingabereihenfolge = s.lese(E::FremdDeutschEingabereihenfolge);
    // Sonderzeichen and MorvquilFont have an empty default in the key table, so the run-time
    // defaults held in st are passed here instead.
    st.Sonderzeichen = s.lese(E::Sonderzeichen, st.DefaultPeculiars);
    st.AbfrageHilfeAnzeigen = s.lese(E::AbfrageHilfeAnzeigen);
    const QString schrift = s.lese(E::MorvquilFont, st.DefaultFont);
    // A false answer means the stored font was not found; the user is told it was reset.
    if (!SchriftartSetzen(st, schrift))
        st.ui().meldung(QStringLiteral("The font '") + schrift +
                            QStringLiteral("' couldn't be found. The font was therefore reset."),
                        UserInterface::Critical, QStringLiteral("Font not available"));
}

void EinstellungenSpeichern(const AppState& st) {
    namespace E = Einstellung;
    Einstellungsspeicher s;
    s.schreibe(E::Beep, st.Beep);
    s.schreibe(E::BeiAbfrageAnmerkungenAnzeigen, st.BeiAbfrageAnmerkungenAnzeigen);
    s.schreibe(E::AbgefragteBedeutung, st.AbgefragteBedeutung);
    s.schreibe(E::Hintergrundfarbe, st.Hintergrundfarbe);
    s.schreibe(E::Benutzer, st.Benutzer);
    // Language and unit come from the window's current selection, not from LetzteSprache and
    // LetzteLektion, so a change made since loading is what gets stored.
    s.schreibe(E::Sprache, st.ui().gewaehlteSprache());
    s.schreibe(E::Lektion, st.ui().gewaehlteLektion());
    s.schreibe(E::MChoiceAbfrage, st.MChoiceAbfrage);
    s.schreibe(E::Ergebnisfenster, st.Ergebnisfenster);
    s.schreibe(E::AbfrageEinstellungenAnzeigen, st.AbfrageEinstellungenAnzeigen);
    s.schreibe(E::FremdDeutschEingabereihenfolge, st.FremdDeutschEingabereihenfolge);
    s.schreibe(E::Sonderzeichen, st.Sonderzeichen);
    s.schreibe(E::AbfrageHilfeAnzeigen, st.AbfrageHilfeAnzeigen);
    s.schreibe(E::MorvquilFont, st.ProgrammFont);
    BenutzerPfadSpeichern(st);
}

void LetzterStartMerken(AppState& st) {
    Einstellungsspeicher s;
    // Read before the write at the end replaces it with the current time.
    const QString gespeichert = s.lese(Einstellung::LetzterStart);
    // Set first, so an empty or unparsable stored text leaves "Unknown".
    st.LetzterStart = QStringLiteral("Unknown");
    if (!gespeichert.isEmpty()) {
        // A text in another form than the one written below counts as no previous start.
        if (const auto datum = DatumLesen(gespeichert, 1))
            st.LetzterStart = AllgemeinesDatum(*datum);
    }
    // Written in form 1, the same form DatumLesen is given above, so the next start can parse it.
    s.schreibe(Einstellung::LetzterStart, DatumText(datumAus(Jetzt()), 1));
}
