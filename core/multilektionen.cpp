/*
 * Loads several unit files of one language folder into the single shared word table for a
 * multi-unit quiz, and writes the words back to their own files afterwards. Loading tags each word
 * with its unit number in LektionNr and keeps, per unit in MultiLektionen, its name, header dates,
 * file version, whether it was read only partly (Unvollstaendig) and whether its text mixed
 * encodings (Gemischt). Saving groups the words by that tag, builds one file per writable unit,
 * hands them all to one Sammelersetzung batch that is finished in a single step, and then reports
 * unit by unit. Saving relies on the records and tags that loading left.
 */
#include "core/multilektionen.h"

#include "base/dateitest.h"
#include "base/dateiversion.h"
#include "base/recordleser.h"
#include "base/recordschreiber.h"
#include "core/appstate.h"
#include "core/dateischreiben.h"
#include "core/dateitests.h"
#include "core/kopfdaten.h"
#include "core/lektionsdatei.h"
#include "core/lernstatus.h"
#include "core/vokabelzeile.h"

#include <QDir>

namespace {

const QString titel = QStringLiteral("Multi Unit Quiz");

QString lektionPfad(const QString& sprachordner, const QString& name) {
    return QDir(sprachordner).filePath(name + QStringLiteral(".lek"));
}

void versionMeldung(UserInterface& ui) {
    ui.meldung(QStringLiteral("The file versio of at least one of the selected unit wasn't supported by your "
                              "program version. Please try to get a new program version."),
               UserInterface::Critical, QStringLiteral("File version is not supported"));
}

void fehlendMeldung(UserInterface& ui) {
    ui.meldung(QStringLiteral("One or more units couldn't be saved.\r\nThey are no more available and have "
                              "probably been deleted, removed or renamed.\r\nTo be sure that only existing "
                              "languages and units were shown you should now leave Morvellanquist and then "
                              "restart it again."),
               UserInterface::Critical, QStringLiteral("Units don't exist anymore"));
}

void fehlgeschlagenMeldung(UserInterface& ui) {
    ui.meldung(QStringLiteral("One or more units couldn't be saved."), UserInterface::Exclamation,
               QStringLiteral("Save unit"));
}

// How reading one unit's words ended: every record read, a record that could not be read, or the
// shared table full while the unit still had data.
enum class Ladeende { Vollstaendig, Beschaedigt, Voll };

// Appends words after those already in the table; slots are 1-based, so the next one is
// VokabelAnzahl + 1. The count grows only after a word was read whole, so a failed read leaves the
// half-filled slot outside the table. Each loaded word gets Wert 0 and the unit number k.
Ladeende einheitLesen(AppState& s, RecordLeser& leser, bool version30, int k) {
    VokabelLeser worte(leser, version30);
    while (!leser.amEnde()) {
        // Checked before each read, so a table that is full exactly at the unit's last word still
        // ends as Vollstaendig.
        if (s.VokabelAnzahl >= AppState::MaxVokabeln)
            return Ladeende::Voll;
        Vokabel& v = s.Vokabeln[s.VokabelAnzahl + 1];
        if (!worte.lesen(v))
            return Ladeende::Beschaedigt;
        v.Wert = 0;
        v.LektionNr = k;
        ++s.VokabelAnzahl;
    }
    return Ladeende::Vollstaendig;
}

} // namespace

// Empties the table and the unit list and calls LektionGeaendert before any file is read. Units
// are numbered from 1 in list order, and names beyond MaxMultiLektionen are dropped without a
// message. A missing file still takes a number, with Unvollstaendig false, so saving later finds
// it absent and reports it as missing. An unsupported version marks the unit incomplete and reads
// none of its words.
int MultiLektionenLaden(AppState& s, const QStringList& lektionen, const QString& sprachordner) {
    UserInterface& ui = s.ui();
    s.MultiUnitAbfrage = true;
    s.AktuelleVokabel = 0;
    s.VokabelAnzahl = 0;
    s.MultiLektionenAnzahl = 0;
    LektionGeaendert(s);
    bool versionFehler = false;

    for (const QString& name : lektionen) {
        if (s.MultiLektionenAnzahl >= AppState::MaxMultiLektionen)
            break;
        // The number is taken before the words are read because each word's LektionNr refers to
        // this slot.
        const int k = ++s.MultiLektionenAnzahl;
        MultiLektion& einheit = s.MultiLektionen[k];
        einheit.Name = name;
        einheit.Unvollstaendig = false;
        einheit.Gemischt = false;
        const QString pfad = lektionPfad(sprachordner, name);
        // Created anew in each pass, so the busy cursor lasts for one unit, including the passes
        // left early by continue.
        BusyCursor sanduhr(&ui);
        if (!Existiert(pfad))
            continue;

        auto leser = RecordLeser::oeffnen(pfad);
        // A file that could not be opened counts as damaged: the unit is marked incomplete and
        // keeps its slot.
        Ladeende ende = Ladeende::Beschaedigt;
        if (leser) {
            const Dateiversion kopf = DateiversionLesen(*leser);
            KopfDatenLesen(kopf.kopf, kopf.version, einheit.ErstelltAm, einheit.GeaendertAm,
                           einheit.AbgefragtAm);
            einheit.Dateiversion = kopf.version;
            if (!VersionUnterstuetzt(kopf.version)) {
                versionFehler = true;
                einheit.Unvollstaendig = true;
                continue;
            }
            // Only the exact header text "V 3.0" selects the newer word layout; every other
            // supported version is read with the older one.
            ende = einheitLesen(s, *leser, kopf.version == u"V 3.0", k);
            // Mixed encoding is recorded only for a unit read to its end.
            einheit.Gemischt = ende == Ladeende::Vollstaendig && leser->gemischt();
        }
        // Words that do not fit abandon the whole run: the table is emptied, the single unit is
        // loaded again through LektionLaden and quiz mode is switched off before the messages are
        // shown.
        if (ende == Ladeende::Voll) {
            s.VokabelAnzahl = 0;
            LektionLaden(s);
            s.MultiUnitAbfrage = false;
            if (versionFehler)
                versionMeldung(ui);
            ui.meldung(QStringLiteral("The selected units may include maximally ") +
                           QString::number(AppState::MaxVokabeln) +
                           QStringLiteral("words at all. Try again and choose fewer units."),
                       UserInterface::Critical, titel);
            return 0;
        }
        if (ende == Ladeende::Beschaedigt) {
            einheit.Unvollstaendig = true;
            if (versionFehler)
                versionMeldung(ui);
        }
    }
    if (versionFehler)
        versionMeldung(ui);
    // Returns 1 even when units were missing, damaged or of an unsupported version; those cases
    // only set flags and show messages.
    return 1;
}

int MultiLektionenSpeichern(AppState& s) {
    return MultiLektionenSpeichern(s, s.SprachePfad);
}

namespace {

// Result of one unit's save: written, file missing, file write-protected, skipped because it was
// not read completely, or the batch reported a write error.
enum class Ausgang { Geschrieben, Fehlt, Geschuetzt, Unvollstaendig, Fehlgeschlagen };

// Writes every unit that can be written back: all files first, then all synced together. What happened
// to each unit, by unit number.
std::vector<Ausgang> einheitenSchreiben(AppState& s, const QString& sprachordner, int anzahl) {
    // The count is clamped so that a damaged count cannot index past the table. Each word goes to
    // the list of its LektionNr, in table order; a word whose tag lies outside 1..anzahl is
    // written to no file. Example: tags 1, 2, 1 give unit 1 words 1 and 3 and unit 2 word 2.
    const int worte = qBound(0, s.VokabelAnzahl, AppState::MaxVokabeln);
    std::vector<std::vector<int>> worteJeEinheit(size_t(anzahl) + 1);
    for (int i = 1; i <= worte; ++i) {
        const int k = s.Vokabeln[i].LektionNr;
        if (k >= 1 && k <= anzahl)
            worteJeEinheit[size_t(k)].push_back(i);
    }
    // Every unit starts as written; the checks below and the batch's answers overwrite that. Slot
    // 0 is unused so that unit numbers index directly.
    std::vector<Ausgang> ausgang(size_t(anzahl) + 1, Ausgang::Geschrieben);
    Sammelersetzung stapel;
    std::vector<int> imStapel;
    for (int k = 1; k <= anzahl; ++k) {
        const MultiLektion& einheit = s.MultiLektionen[k];
        const QString pfad = lektionPfad(sprachordner, einheit.Name);
        // Checked in this order, so a missing unit counts as missing even when it is also
        // incomplete.
        if (!Existiert(pfad)) {
            ausgang[size_t(k)] = Ausgang::Fehlt;
            continue;
        }
        if (IstSchreibgeschuetzt(pfad)) {
            ausgang[size_t(k)] = Ausgang::Geschuetzt;
            continue;
        }
        if (einheit.Unvollstaendig) {
            ausgang[size_t(k)] = Ausgang::Unvollstaendig;
            continue;
        }
        RecordSchreiber schreiber;
        KopfSchreiben(schreiber, KopfDatenText(einheit.ErstelltAm, einheit.GeaendertAm, einheit.AbgefragtAm));
        for (const int i : worteJeEinheit[size_t(k)])
            VokabelSchreiben(schreiber, s.Vokabeln[i]);
        // Gemischt travels with each file into the batch; the message after saving says the old
        // files of such units were kept with the ending .bak.
        stapel.hinzufuegen(pfad, schreiber.daten(), einheit.Gemischt);
        // Keeps the unit number of each batch entry in the order it was added, so the batch's
        // answer j belongs to unit imStapel[j].
        imStapel.push_back(k);
    }
    const std::vector<Schreibfehler> antworten = stapel.abschliessen();
    for (size_t j = 0; j < imStapel.size(); ++j) {
        if (antworten[j] != Schreibfehler::Keiner)
            ausgang[size_t(imStapel[j])] = Ausgang::Fehlgeschlagen;
    }
    return ausgang;
}

} // namespace

// Writes all files first, then walks the results in unit order. A written unit now carries version
// "V 3.0" and has Gemischt cleared, and a mixed one is listed for the .bak note. The missing-units
// message appears at most once: if a write failure follows a missing unit, it appears at that
// point of the walk, otherwise after it. A write-protected unit only sets the failure flag, so the
// general failure message comes after the walk.
int MultiLektionenSpeichern(AppState& s, const QString& sprachordner) {
    UserInterface& ui = s.ui();
    // Clamped so that a damaged count cannot reach past the unit table.
    const int anzahl = qBound(0, s.MultiLektionenAnzahl, AppState::MaxMultiLektionen);
    bool fehlend = false;
    bool fehlendGezeigt = false;
    bool fehlgeschlagen = false;
    bool fehlgeschlagenGezeigt = false;
    QStringList ausgelassen;
    QStringList gesichert;
    {
        BusyCursor sanduhr(&ui);
        // Told in the units' order, as saving one unit after the other would tell it.
        const std::vector<Ausgang> ausgang = einheitenSchreiben(s, sprachordner, anzahl);
        for (int k = 1; k <= anzahl; ++k) {
            MultiLektion& einheit = s.MultiLektionen[k];
            switch (ausgang[size_t(k)]) {
            case Ausgang::Geschrieben:
                // Files are always written in the newest layout, whatever version they were read
                // in.
                einheit.Dateiversion = QStringLiteral("V 3.0");
                if (einheit.Gemischt)
                    gesichert << einheit.Name;
                einheit.Gemischt = false;
                break;
            case Ausgang::Fehlt:
                fehlend = true;
                break;
            case Ausgang::Geschuetzt:
                fehlgeschlagen = true;
                break;
            case Ausgang::Unvollstaendig:
                ausgelassen << einheit.Name;
                break;
            case Ausgang::Fehlgeschlagen:
                fehlgeschlagen = true;
                if (!fehlgeschlagenGezeigt) {
                    fehlgeschlagenMeldung(ui);
                    fehlgeschlagenGezeigt = true;
                }
                if (fehlend && !fehlendGezeigt) {
                    fehlendMeldung(ui);
                    fehlendGezeigt = true;
                }
                break;
            }
        }
    }
    if (fehlend && !fehlendGezeigt)
        fehlendMeldung(ui);
    if (fehlgeschlagen && !fehlgeschlagenGezeigt)
        fehlgeschlagenMeldung(ui);
    if (!ausgelassen.isEmpty()) {
        ui.meldung(
            QStringLiteral("These units had not been read completely and were not saved, so that nothing "
                           "in their files is lost:\r\n") +
                ausgelassen.join(QStringLiteral("\r\n")),
            UserInterface::Exclamation, QStringLiteral("Save unit"));
    }
    if (!gesichert.isEmpty()) {
        ui.meldung(
            QStringLiteral("These units mixed two text encodings and are now saved in one. Their files "
                           "as they were before have been kept beside them with the ending .bak:\r\n") +
                gesichert.join(QStringLiteral("\r\n")),
            UserInterface::Exclamation, QStringLiteral("Save unit"));
    }
    // Returns 1 whatever happened; failures are only reported in messages.
    return 1;
}
