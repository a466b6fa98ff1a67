/*
 * Reads and writes the quiz protocol, a table of entries in AppState with one record of nine
 * fields per quiz. Loading maps the file's version to a field layout, fills each entry and
 * computes its percentage, grade and time per word. When the file was not taken in whole or mixed
 * text encodings, loading stores its path in ProtokollUnvollstaendigPfad. Saving, always in the "V
 * 3.0" layout, then keeps the old file as a backup and says so.
 */
#include "core/protokolldatei.h"

#include "base/dateitest.h"
#include "base/dateiversion.h"
#include "base/datumtext.h"
#include "base/recordleser.h"
#include "base/recordschreiber.h"
#include "core/appstate.h"
#include "core/dateischreiben.h"
#include "core/dateitests.h"
#include "core/feldwerte.h"
#include "core/lernstatus.h"
#include "core/rundung.h"
#include "core/zahlformat.h"

namespace {

const QString speichernTitel = QStringLiteral("Save protocol");

// Field layouts: V30 puts the three texts first; V25 and Alt share the older order and differ in
// how dates and the last field are stored.
enum class Fassung { V30, V25, Alt };

// The nine fields of one entry in the order of the file's version.
bool eintragLesen(RecordLeser& leser, DatumFeldLeser& daten, Fassung fassung, ProtokollEintrag& e) {
    QByteArrayView f[9];
    // An entry with fewer than nine fields fails.
    if (!leser.felderLesen(f, 9))
        return false;
    using Art = DatumFeldLeser::Art;
    std::optional<qint32> art, bedeutung, richtig, abgefragt;
    std::optional<Datum> datum, dauer;
    switch (fassung) {
    case Fassung::V30:
        e.Benutzer = leser.text(f[0]);
        e.Sprache = leser.text(f[1]);
        e.Lektion = leser.text(f[2]);
        datum = daten.lesen(leser, f[3], Art::DatumText);
        dauer = daten.lesen(leser, f[4], Art::ZeitText);
        art = LongLesen(f[5]);
        bedeutung = LongLesen(f[6]);
        richtig = LongLesen(f[7]);
        abgefragt = LongLesen(f[8]);
        break;
    case Fassung::V25:
    case Fassung::Alt:
        e.Lektion = leser.text(f[0]);
        // V 2.5 holds date and duration as serial numbers, older files as text written in the
        // system locale.
        datum = daten.lesen(leser, f[1], fassung == Fassung::V25 ? Art::Serial : Art::Lokal);
        bedeutung = LongLesen(f[2]);
        e.Benutzer = leser.text(f[3]);
        dauer = daten.lesen(leser, f[4], fassung == Fassung::V25 ? Art::Serial : Art::Lokal);
        richtig = LongLesen(f[5]);
        abgefragt = LongLesen(f[6]);
        e.Sprache = leser.text(f[7]);
        if (fassung == Fassung::V25)
            art = LongLesen(f[8]);
        else
            art = leser.text(f[8]).toUpper() == u"JA" ? 1 : 0;
        break;
    }
    // The text fields are already set at this point; on failure the caller does not count the
    // entry, so the slot stays outside the table.
    if (!art || !bedeutung || !richtig || !abgefragt || !datum || !dauer)
        return false;
    e.Abfrageart = *art;
    e.AbgefragteBedeutung = *bedeutung;
    e.Richtig = *richtig;
    e.Abgefragt = *abgefragt;
    e.Datum = *datum;
    e.Dauer = *dauer;
    return true;
}

void abgeleiteteFelder(ProtokollEintrag& e, const QString& dezimaltrenner) {
    // Percentage of right answers, 100 times Richtig divided by Abgefragt through QuotientGerade
    // and clamped to 32 bits; 0 when nothing was asked.
    e.Prozent = e.Abgefragt > 0 ? Begrenzt32(QuotientGerade(qint64(e.Richtig) * 100, e.Abgefragt)) : 0;
    e.Note = NoteBerechnen(e.Prozent, e.Abfrageart);
    e.ZeitProVokabel = ZeitProVokabelText(e.Dauer, e.Abgefragt, dezimaltrenner);
}

QString speicherfehlerText(Schreibfehler fehler) {
    switch (fehler) {
    case Schreibfehler::DatentraegerVoll:
        return QStringLiteral("The protocol ould not be saved! The dat carrier is full.");
    case Schreibfehler::ZugriffVerweigert:
        return QStringLiteral("The protocol could not be saved! Access denied.");
    default:
        return QStringLiteral("The protocol could not be saved!");
    }
}

} // namespace

// Only the time-of-day part of dauer counts, as seconds; tenths per word come from one division
// and are printed as whole part, separator, one digit. Example: 0:01:35 for 10 words is 950 / 10 =
// 95 tenths, shown as "9", the separator, "5". Nothing asked gives an empty text.
QString ZeitProVokabelText(Datum dauer, qint32 abgefragt, const QString& dezimaltrenner) {
    if (abgefragt <= 0)
        return {};
    const QTime zeit = datumZuDateTime(dauer).time();
    const qint64 sekunden = zeit.hour() * 3600 + zeit.minute() * 60 + zeit.second();
    const qint64 zehntel = QuotientGerade(sekunden * 10, abgefragt);
    return QString::number(zehntel / 10) + dezimaltrenner + QString::number(zehntel % 10);
}

int ProtokollLaden(AppState& s) {
    UserInterface& ui = s.ui();
    bool ueberlauf = false;
    bool unvollstaendig = false;
    bool gemischt = false;
    {
        BusyCursor sanduhr(&ui);
        // The table is emptied first, so a failed load leaves an empty or partly filled protocol,
        // never the old entries.
        s.ProtokollNeuerEintrag = 0;
        s.ProtokollAnzahl = 0;
        auto leser = RecordLeser::oeffnen(s.ProtokollPfad);
        if (!leser) {
            // A file that exists but cannot be opened counts as incomplete, so a later save keeps
            // it as a backup; a missing file is just an empty protocol.
            unvollstaendig = Existiert(s.ProtokollPfad);
        } else {
            const Dateiversion kopf = DateiversionLesen(*leser);
            s.ProtokollVersion = kopf.version;
            s.ProtokollKopf = kopf.kopf;
            if (!VersionUnterstuetzt(kopf.version)) {
                unvollstaendig = true;
                ui.meldung(
                    QStringLiteral("The file version of the protocol is not supported by your application "
                                   "version.\r\nGet a new application version, please."),
                    UserInterface::Critical, QStringLiteral("File version is not supported"));
            } else {
                // Only the exact header texts "V 3.0" and "V 2.5" choose their layouts; every
                // other supported version is read in the oldest one.
                const Fassung fassung = kopf.version == u"V 3.0"   ? Fassung::V30
                                        : kopf.version == u"V 2.5" ? Fassung::V25
                                                                   : Fassung::Alt;
                const QString trenner = Dezimaltrennzeichen();
                DatumFeldLeser daten;
                while (!leser->amEnde()) {
                    // Entries fill 1-based slots; the count rises only after a whole entry parsed,
                    // so reading stops at the first bad entry and keeps those before it.
                    if (s.ProtokollAnzahl >= AppState::MaxProtokollEintraege) {
                        ueberlauf = true;
                        break;
                    }
                    ProtokollEintrag& e = s.ProtokollEintraege[s.ProtokollAnzahl + 1];
                    if (!eintragLesen(*leser, daten, fassung, e)) {
                        unvollstaendig = true;
                        break;
                    }
                    abgeleiteteFelder(e, trenner);
                    ++s.ProtokollAnzahl;
                }
                // Mixed encoding is recorded only for a file read in full; otherwise the
                // incomplete or overflow flag already marks it.
                gemischt = !unvollstaendig && !ueberlauf && leser->gemischt();
            }
        }
        s.ProtokollGemischt = gemischt;
        // The path itself is kept, so a later save keeps a backup only when it writes to the same
        // file that was loaded.
        s.ProtokollUnvollstaendigPfad = ueberlauf || unvollstaendig || gemischt ? s.ProtokollPfad : QString();
    }
    if (ueberlauf) {
        ui.meldung(QStringLiteral("The protocol includes more than the allowed number of ") +
                       QString::number(AppState::MaxProtokollEintraege) +
                       QStringLiteral(" entries.\r\nBecause of that not all the entries could be loaded!"),
                   UserInterface::Critical, QStringLiteral("Too much protocol entries!"));
    }
    return 1;
}

int ProtokollSpeichern(AppState& s) {
    UserInterface& ui = s.ui();
    BusyCursor sanduhr(&ui);
    const QString pfad = s.ProtokollPfad;
    // Clamped so that a damaged count cannot reach past the entry table.
    const int anzahl = qBound(0, s.ProtokollAnzahl, AppState::MaxProtokollEintraege);
    if (Existiert(pfad) && IstSchreibgeschuetzt(pfad)) {
        ui.meldung(QStringLiteral("The protocol is write-protected and because of that it couldn't have been "
                                  "saved."),
                   UserInterface::Exclamation, speichernTitel);
        return 0;
    }
    // The old file is kept as a backup only when this very path was loaded incompletely,
    // overflowed or mixed, and only while it still exists.
    const bool sichern = s.ProtokollUnvollstaendigPfad == pfad && Existiert(pfad);
    RecordSchreiber schreiber;
    // The header line holds the version and the header text kept from loading.
    schreiber.feld(u"V 3.0");
    schreiber.feld(s.ProtokollKopf);
    schreiber.zeileBeenden();
    for (int i = 1; i <= anzahl; ++i) {
        const ProtokollEintrag& e = s.ProtokollEintraege[i];
        schreiber.feld(e.Benutzer);
        schreiber.feld(e.Sprache);
        schreiber.feld(e.Lektion);
        schreiber.feld(DatumText(e.Datum, 2));
        schreiber.feld(DatumText(e.Dauer, 3));
        schreiber.feld(qint64(e.Abfrageart));
        schreiber.feld(qint64(e.AbgefragteBedeutung));
        schreiber.feld(qint64(e.Richtig));
        schreiber.feld(qint64(e.Abgefragt));
        schreiber.zeileBeenden();
    }
    const Schreibfehler fehler = DateiErsetzen(pfad, schreiber.daten(), sichern);
    if (fehler != Schreibfehler::Keiner) {
        // A failure is shown only when there were entries to save; an empty protocol fails without
        // a message, still returning 0.
        if (anzahl > 0)
            ui.meldung(speicherfehlerText(fehler), UserInterface::Exclamation, speichernTitel);
        return 0;
    }
    // After success the file is whole and in the "V 3.0" layout, so the mark is cleared and later
    // saves keep no backup.
    s.ProtokollVersion = QStringLiteral("V 3.0");
    s.ProtokollUnvollstaendigPfad.clear();
    if (sichern) {
        const QString grund =
            s.ProtokollGemischt
                ? QStringLiteral("The protocol mixed two text encodings and is now saved in one.")
                : QStringLiteral("The protocol had not been read completely.");
        ui.meldung(grund + QStringLiteral(" Its file as it was before has been kept as '") +
                       SicherungPfad(pfad) + QStringLiteral("'."),
                   UserInterface::Exclamation, speichernTitel);
    }
    s.ProtokollGemischt = false;
    return 1;
}
