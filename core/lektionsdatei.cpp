/*
 * Loads, saves, creates and resets the unit file named by LektionPfad. Loading reads the version
 * header and the header dates, then fills Vokabeln from index 1 until the file ends, a line fails
 * or the word limit is reached. How loading ended decides whether the next save keeps the old file
 * as a backup. Saving builds the whole file in memory and replaces it through DateiErsetzen, and
 * updates the window state only after the write has succeeded. Resetting clears each word's quiz
 * history and saves through the same path.
 */
#include "core/lektionsdatei.h"

#include "base/dateitest.h"
#include "base/dateiversion.h"
#include "base/recordleser.h"
#include "base/recordschreiber.h"
#include "base/uhr.h"
#include "core/appstate.h"
#include "core/dateischreiben.h"
#include "core/dateitests.h"
#include "core/kopfdaten.h"
#include "core/lernstatus.h"
#include "core/vokabelzeile.h"

#include <QFile>

namespace {

const QString speichernTitel = QStringLiteral("Save unit");
const QString zuruecksetzenTitel = QStringLiteral("Reset unit");
constexpr int zuruecksetzenHilfe = 20; // the help topic on resetting a unit

// Quiz commands need at least three words; with two or fewer they are disabled.
void befehleNachAnzahl(AppState& s) {
    s.ui().abfrageBefehleAktivieren(s.VokabelAnzahl >= 3);
}

// The configured limit is clamped to the table's capacity, so a negative setting reads as 0 and a
// setting that is too large reads as MaxVokabeln.
int maxWorte(const AppState& s) {
    return qBound(0, s.MaxWordsPerUnit, AppState::MaxVokabeln);
}

// Tells how loading stopped: every word was read, a line did not parse, or there were more words
// than maxWorte allows.
enum class Ladeende { Vollstaendig, Beschaedigt, Ueberlauf };

// The words of an opened unit file behind its header.
Ladeende WorteLesen(AppState& s, RecordLeser& leser, bool version30) {
    // The table is 1-based, so each word goes to index VokabelAnzahl + 1. The count rises only
    // after a line has read, so a failed line leaves VokabelAnzahl at the words before it. Wert
    // and LektionNr do not come from the file. LektionNr -1 is outside the range
    // AbfrageErgebnisEintragen accepts for MultiLektionen.
    VokabelLeser worte(leser, version30);
    const int grenze = maxWorte(s);
    while (!leser.amEnde()) {
        // The limit is checked before each read. With a limit of 100, a file of 101 words loads
        // 100 and ends as Ueberlauf, while a file of exactly 100 ends as Vollstaendig.
        if (s.VokabelAnzahl >= grenze)
            return Ladeende::Ueberlauf;
        Vokabel& v = s.Vokabeln[s.VokabelAnzahl + 1];
        if (!worte.lesen(v))
            return Ladeende::Beschaedigt;
        v.Wert = 0;
        v.LektionNr = -1;
        ++s.VokabelAnzahl;
    }
    return Ladeende::Vollstaendig;
}

// Only the full-disk and access-denied errors get an added cause; any other error shows just the
// first sentence.
QString speicherfehlerText(const QString& pfad, Schreibfehler fehler) {
    const QString anfang = QStringLiteral("Unit '") + pfad + QStringLiteral("' could not be saved!");
    switch (fehler) {
    case Schreibfehler::DatentraegerVoll:
        return anfang + QStringLiteral(" The data carrier is full.");
    case Schreibfehler::ZugriffVerweigert:
        return anfang + QStringLiteral(" Access denied.");
    default:
        return anfang;
    }
}

QByteArray lektionsdaten(const AppState& s, Datum abgefragt) {
    RecordSchreiber schreiber;
    // A negative count writes no words. The reserve is a size guess of 100 bytes plus 256 per
    // word, so 10 words reserve 2660 bytes.
    const int anzahl = qBound(0, s.VokabelAnzahl, AppState::MaxVokabeln);
    schreiber.reservieren(100 + qsizetype(anzahl) * 256);
    // The quizzed date is the one passed in, not LektionAbgefragtAm, so the caller can save an
    // empty unit without a date.
    KopfSchreiben(schreiber, KopfDatenText(s.LektionErstelltAm, s.LektionGeaendertAm, abgefragt));
    for (int i = 1; i <= anzahl; ++i)
        VokabelSchreiben(schreiber, s.Vokabeln[i]);
    return schreiber.daten();
}

} // namespace

// The table is emptied before reading. A missing file therefore loads as an empty, complete unit
// with no message. A file that cannot be opened loads as empty and marked incomplete.
int LektionLaden(AppState& s) {
    UserInterface& ui = s.ui();
    Ladeende ende = Ladeende::Vollstaendig;
    {
        // The busy cursor lives only for this block, so it is gone before the overflow message
        // appears.
        BusyCursor sanduhr(&ui);
        s.MultiUnitAbfrage = false;
        s.AktuelleVokabel = 0;
        s.VokabelAnzahl = 0;
        bool gemischt = false;
        if (Existiert(s.LektionPfad)) {
            auto leser = RecordLeser::oeffnen(s.LektionPfad);
            if (!leser) {
                ende = Ladeende::Beschaedigt;
            } else {
                const Dateiversion kopf = DateiversionLesen(*leser);
                // Header dates are read even for an unsupported version; in that case
                // KopfDatenLesen sets all three to KeinDatum.
                KopfDatenLesen(kopf.kopf, kopf.version, s.LektionErstelltAm, s.LektionGeaendertAm,
                               s.LektionAbgefragtAm);
                s.Dateiversion = kopf.version;
                if (VersionUnterstuetzt(kopf.version)) {
                    ende = WorteLesen(s, *leser, kopf.version == u"V 3.0");
                    gemischt = leser->gemischt();
                } else {
                    ende = Ladeende::Beschaedigt;
                    ui.meldung(
                        QStringLiteral("The file version of the unit is not supported by your application "
                                       "version.\r\nGet a new application version, please."),
                        UserInterface::Critical, QStringLiteral("File version is not supported"));
                }
            }
        }
        // Marks the table as changed, so the next LernstatusAktualisieren computes the grades
        // again.
        LektionGeaendert(s);
        befehleNachAnzahl(s);
        ui.vokabelAnzahlAnzeigen(s.VokabelAnzahl);
        s.VokabelAnzahlGespeichert = s.VokabelAnzahl;
        ui.statusleisteAktualisieren();
        s.MultiUnitAbfrage = false;
        // Only a complete load can count as mixed. The incomplete path is set for any other ending
        // and also for mixed text, and it makes the next save of this same path keep a backup.
        s.LektionGemischt = ende == Ladeende::Vollstaendig && gemischt;
        s.LektionUnvollstaendigPfad = ende == Ladeende::Vollstaendig && !gemischt ? QString() : s.LektionPfad;
    }
    // The message shows MaxWordsPerUnit as configured, not the clamped limit that stopped the
    // load.
    if (ende == Ladeende::Ueberlauf) {
        ui.meldung(QStringLiteral("The unit include more than the allowed number of ") +
                       QString::number(s.MaxWordsPerUnit) +
                       QStringLiteral(" words.\r\nBecause of that not all of the words could be loaded!"),
                   UserInterface::Critical, QStringLiteral("Too much words!"));
    }
    // Always 1, even when the file could not be read; the outcome shows only in the messages and
    // in LektionUnvollstaendigPfad.
    return 1;
}

int LektionSpeichern(AppState& s) {
    LektionGeaendert(s); // the words were changed before; the status follows the table, saved or not
    UserInterface& ui = s.ui();
    BusyCursor sanduhr(&ui);
    const QString pfad = s.LektionPfad;
    // The shared exit for the three failures. It refreshes commands and status bar but keeps
    // LektionUnvollstaendigPfad and LektionGemischt, so a later successful save still keeps the
    // backup.
    auto fehlschlag = [&s, &ui] {
        befehleNachAnzahl(s);
        ui.statusleisteAktualisieren();
        s.MultiUnitAbfrage = false;
        return 0;
    };

    if (!Existiert(pfad)) {
        ui.meldung(
            QStringLiteral("The unit couldn't be saved.\r\nIt is no more existing and has probably been "
                           "deleted, removed or renamed.\r\nTo be sure that only existing languages and "
                           "units were shown you should now leave Morvellanquist and then restart it "
                           "again."),
            UserInterface::Critical, QStringLiteral("Unit doesn't exist anymore"));
        return fehlschlag();
    }
    if (IstSchreibgeschuetzt(pfad)) {
        ui.meldung(QStringLiteral("Unit '") + pfad +
                       QStringLiteral("' is write-protected and therefore it couldn't be saved."),
                   UserInterface::Exclamation, speichernTitel);
        return fehlschlag();
    }
    // A backup is kept only when this exact path was the one loaded incompletely or mixed.
    const bool sichern = s.LektionUnvollstaendigPfad == pfad;
    const bool gemischt = s.LektionGemischt;
    // An empty unit is saved without a quiz date. The stored date is changed only after the write
    // succeeds, at the step below.
    const Datum abgefragt = s.VokabelAnzahl == 0 ? KeinDatum : s.LektionAbgefragtAm;
    const Schreibfehler fehler = DateiErsetzen(pfad, lektionsdaten(s, abgefragt), sichern);
    if (fehler != Schreibfehler::Keiner) {
        ui.meldung(speicherfehlerText(pfad, fehler), UserInterface::Exclamation, speichernTitel);
        return fehlschlag();
    }

    // From here on the write has succeeded: the file is now complete, version 3.0 and in one
    // encoding, so both backup flags are cleared.
    s.LektionAbgefragtAm = abgefragt;
    s.Dateiversion = QStringLiteral("V 3.0");
    s.LektionUnvollstaendigPfad.clear();
    s.LektionGemischt = false;
    befehleNachAnzahl(s);
    s.VokabelAnzahlGespeichert = s.VokabelAnzahl;
    ui.vokabelAnzahlAnzeigen(s.VokabelAnzahl);
    ui.statusleisteAktualisieren();
    s.MultiUnitAbfrage = false;
    // The message uses gemischt as read before the flag was cleared, to name the reason for the
    // backup.
    if (sichern) {
        const QString grund = gemischt ? QStringLiteral("' mixed two text encodings and is now saved in one.")
                                       : QStringLiteral("' had not been read completely.");
        ui.meldung(QStringLiteral("Unit '") + pfad + grund +
                       QStringLiteral(" Its file as it was before has been kept as '") + SicherungPfad(pfad) +
                       QStringLiteral("'."),
                   UserInterface::Exclamation, speichernTitel);
    }
    return 1;
}

bool LektionsdateiAnlegen(AppState& s, const QString& pfad) {
    if (Existiert(pfad))
        return false;
    s.Dateiversion = QStringLiteral("V 3.0");
    RecordSchreiber schreiber;
    // The new header carries the current time as its created date, with no modified or quizzed
    // date, and no words follow it.
    KopfSchreiben(schreiber, KopfDatenText(datumAus(Jetzt()), KeinDatum, KeinDatum));

    QFile datei(pfad);
    // NewOnly makes the open fail if the file appeared after the Existiert check, so an existing
    // unit is not replaced.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    // A short write or a failed flush removes the partial file instead of leaving a broken header.
    if (datei.write(schreiber.daten()) != schreiber.daten().size() || !datei.flush()) {
        datei.close();
        datei.remove();
        return false;
    }
    return true;
}

void LektionZuruecksetzen(AppState& s) {
    UserInterface& ui = s.ui();
    const QString lektion = ui.gewaehlteLektion();
    if (s.LektionPfad.isEmpty() || lektion.isEmpty()) {
        ui.meldung(QStringLiteral("There is no unit selected."), UserInterface::Information,
                   zuruecksetzenTitel);
        return;
    }
    if (!Existiert(s.LektionPfad)) {
        ui.meldung(QStringLiteral("The unit doesn't exist anymore!"), UserInterface::Information,
                   zuruecksetzenTitel);
        return;
    }
    // The help button is offered only when the help file exists; its flag is added into the
    // message style value.
    const int hilfe = Existiert(s.HilfePfad) ? UserInterface::HelpButton : 0;
    if (IstSchreibgeschuetzt(s.LektionPfad)) {
        ui.meldungMitHilfe(QStringLiteral("The unit is write-protected and therefore it can't be reset."),
                           UserInterface::Critical + hilfe, zuruecksetzenTitel, zuruecksetzenHilfe);
        return;
    }
    const int antwort =
        ui.loeschfrage(QStringLiteral("Should unit '") + lektion +
                           QStringLiteral("' really be reset and according to that all the previous "
                                          "files about the Learning Progress be deleted?"),
                       UserInterface::Question + UserInterface::YesNo + hilfe, QStringLiteral("Reset Unit?"),
                       zuruecksetzenHilfe);
    // Any answer other than Yes leaves the unit untouched.
    if (antwort != UserInterface::Yes)
        return;

    // Each word loses its quiz count, its five results and dates in both directions, its LektionNr
    // and its Wert; the words themselves stay.
    const int anzahl = qBound(0, s.VokabelAnzahl, AppState::MaxVokabeln);
    for (int i = 1; i <= anzahl; ++i) {
        Vokabel& v = s.Vokabeln[i];
        v.AnzahlAbfragen = 0;
        v.ErgebnisseEN.fill(0);
        v.ErgebnisseFL.fill(0);
        v.AbfragedatumEN.fill(KeinDatum);
        v.AbfragedatumFL.fill(KeinDatum);
        v.LektionNr = -1;
        v.Wert = 0;
    }
    // The quiz date is cleared as well, so the saved header has none. If saving fails, the table
    // stays reset in memory.
    s.LektionAbgefragtAm = KeinDatum;
    LektionSpeichern(s);
}
