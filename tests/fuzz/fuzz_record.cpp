// Any bytes as a unit file and as a protocol file: nothing may crash, leak or overflow, and what the
// program writes must read back to itself (a second load and save gives the same bytes).
#include "base/dateiversion.h"
#include "base/recordleser.h"
#include "core/appstate.h"
#include "core/lektionsdatei.h"
#include "core/protokolldatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

// One temporary folder for every input, made on first use: under /dev/shm where that exists, else
// in Qt's default temporary location.
QTemporaryDir& ordner() {
    static QTemporaryDir dir(
        QFile::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm/morv-fuzz-XXXXXX") : QString());
    return dir;
}

// Truncating matters because the same path is reused, so a short input must not keep the tail of
// an earlier, longer one; a failed open aborts, so the harness never passes without running.
void schreiben(const QString& pfad, const QByteArray& daten) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    datei.write(daten);
}

QByteArray lesen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        std::abort();
    return datei.readAll();
}

void bedingung(bool ok) {
    if (!ok)
        std::abort();
}

// Reads the raw fields after the version header and checks that a field's decoded text never has
// more characters than the field has bytes.
void felder(const QByteArray& daten) {
    RecordLeser leser(daten);
    DateiversionLesen(leser);
    QByteArrayView feld;
    // At most 100000 fields, and the loop ends at the end or on a failed read, so no input can
    // keep it going forever.
    for (int i = 0; i < 100000 && !leser.amEnde() && leser.feldLesen(feld); ++i)
        bedingung(leser.text(feld).size() <= feld.size());
}

// Load, save, load and save again: the two saves must give the same bytes and the same count, so
// what the program writes reads back to itself.
void lektion(AppState& s, const QByteArray& daten) {
    s.LektionPfad = ordner().filePath(QStringLiteral("unit.lek"));
    schreiben(s.LektionPfad, daten);
    LektionLaden(s);
    bedingung(s.VokabelAnzahl >= 0 && s.VokabelAnzahl <= s.MaxWordsPerUnit);
    bedingung(LektionSpeichern(s) == 1);
    const QByteArray erste = lesen(s.LektionPfad);
    const int anzahl = s.VokabelAnzahl;
    LektionLaden(s);
    bedingung(s.VokabelAnzahl == anzahl);
    bedingung(s.LektionUnvollstaendigPfad.isEmpty());
    bedingung(LektionSpeichern(s) == 1);
    bedingung(lesen(s.LektionPfad) == erste);
}

// Same round trip as for the unit file, with the entry count bounded by MaxProtokollEintraege.
void protokoll(AppState& s, const QByteArray& daten) {
    s.ProtokollPfad = ordner().filePath(QStringLiteral("Protocol.prk"));
    schreiben(s.ProtokollPfad, daten);
    ProtokollLaden(s);
    bedingung(s.ProtokollAnzahl >= 0 && s.ProtokollAnzahl <= AppState::MaxProtokollEintraege);
    bedingung(ProtokollSpeichern(s) == 1);
    const QByteArray erste = lesen(s.ProtokollPfad);
    const int anzahl = s.ProtokollAnzahl;
    ProtokollLaden(s);
    bedingung(s.ProtokollAnzahl == anzahl);
    bedingung(ProtokollSpeichern(s) == 1);
    bedingung(lesen(s.ProtokollPfad) == erste);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray daten(reinterpret_cast<const char*>(data), qsizetype(size));
    felder(daten);
    static AppState s; // its tables are large; every load starts them afresh
    // Set again on every input, since s is static and keeps its fields between runs.
    s.MaxWordsPerUnit = AppState::MaxVokabeln;
    lektion(s, daten);
    protokoll(s, daten);
    return 0;
}
