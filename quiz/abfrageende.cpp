/*
 * Decides how a closing quiz ends and carries it out: AbfrageEndeBestimmen picks either the
 * results window or a protocol entry, ProtokollEintragAnhaengen writes that entry from the quiz's
 * counters, and LernergebnisseAbschliessen keeps or drops the learning results and loads the main
 * window's unit back after a multi-unit quiz.
 */
#include "quiz/abfrageende.h"

#include "base/datum.h"
#include "base/recordschreiber.h"
#include "base/uhr.h"
#include "core/appstate.h"
#include "core/lektionsdatei.h"
#include "core/lernstatus.h"
#include "core/multilektionen.h"
#include "core/protokolldatei.h"
#include "core/zahlformat.h"
#include "quiz/abfragezustand.h"

AbfrageEndeWeg AbfrageEndeBestimmen(bool ergebnisfensterEingestellt, int anzahlAbgefragt) {
    AbfrageEndeWeg weg;
    // The two ways exclude each other. With the results window set, 0 graded words give neither.
    // Without it, 9 give neither and 10 give a protocol entry.
    weg.ergebnisfenster = ergebnisfensterEingestellt && anzahlAbgefragt > 0;
    weg.protokoll = !ergebnisfensterEingestellt && anzahlAbgefragt >= MindestAntwortenFuerProtokoll;
    return weg;
}

bool ProtokollEintragAnhaengen(AppState& state, const AbfrageZustand& zustand, int art) {
    // Entries are numbered from 1, and the new one takes the next number. With the protocol full,
    // the count stays as it was.
    const qint32 n = state.ProtokollAnzahl + 1;
    if (n > AppState::MaxProtokollEintraege) {
        state.ui().meldung(
            QStringLiteral("The quiz couldn't be enlisted to the protocol! The protocol already contains the "
                           "maximum number of ") +
                QString::number(AppState::MaxProtokollEintraege) +
                QStringLiteral(" entries. Reset the protocol to be able to save the quizzes again."),
            UserInterface::Critical, QStringLiteral("Protocol"));
        return false;
    }
    state.ProtokollAnzahl = n;
    state.ProtokollNeuerEintrag = n;

    ProtokollEintrag& e = state.ProtokollEintraege[std::size_t(n)];
    // Reset first, so that nothing of an entry stored earlier under this number survives.
    e = ProtokollEintrag();
    e.Lektion =
        FeldBereinigt(state.MultiUnitAbfrage ? QStringLiteral("Multi Unit") : state.ui().gewaehlteLektion());
    e.Datum = datumAus(Jetzt());
    e.AbgefragteBedeutung = state.AbgefragteBedeutung;
    e.Benutzer = FeldBereinigt(state.Benutzer);
    e.Dauer = zustand.LetzteAbfrageDauer;
    e.Richtig = zustand.AnzahlRichtig;
    e.Abgefragt = zustand.AnzahlAbgefragt;
    e.Prozent = zustand.AbfrageProzent;
    e.Abfrageart = art;
    e.Note = NoteBerechnen(zustand.AbfrageProzent, art);
    e.Sprache = FeldBereinigt(state.ui().gewaehlteSprache());
    // From the whole duration, so that the entry does not lag behind the clock's last tick.
    e.ZeitProVokabel = FeldBereinigt(
        ZeitProVokabelText(zustand.LetzteAbfrageDauer, zustand.AnzahlAbgefragt, Dezimaltrennzeichen()));

    ProtokollSpeichern(state);
    return true;
}

void LernergebnisseAbschliessen(AppState& state, const AbfrageZustand& zustand, int art, bool protokoll,
                                bool sichern) {
    if (protokoll)
        ProtokollEintragAnhaengen(state, zustand, art);
    if (state.MultiUnitAbfrage) {
        // A multi-unit quiz without any answer has nothing worth writing into its units; the main
        // unit is loaded back either way.
        if (sichern && zustand.AnzahlAntworten > 0)
            MultiLektionenSpeichern(state);
        LektionLaden(state);
        state.MultiUnitAbfrage = false;
    } else if (sichern) {
        LektionSpeichern(state);
    } else {
        LektionLaden(state);
    }
}
