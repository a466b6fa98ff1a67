#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

// The classes of write failure the save messages tell apart.
enum class Schreibfehler { Keiner, DatentraegerVoll, ZugriffVerweigert, Sonstiger };

// The class of a failed write from the system's error number.
Schreibfehler SchreibfehlerAusErrno(int fehlernummer);

// Writes the whole file to its temporary file beside the target (TemporaerPfad), syncs it and renames it
// over the target, so that a failure at any point leaves the old file as it was. A temporary file left by
// an interrupted earlier save of the same file is removed first. A target that is a symbolic link is
// written through the link.
Schreibfehler DateiSicherSchreiben(const QString& pfad, const QByteArray& daten);

// DateiSicherSchreiben, but with `sichern` the file as it was is first kept by SicherungAnlegen; when that
// copy fails, nothing is written and its failure is the answer.
Schreibfehler DateiErsetzen(const QString& pfad, const QByteArray& daten, bool sichern);

// Keeps the file as it is as "<pfad>.bak". The copy is written beside an older .bak and replaces it only
// when complete, so a failed copy leaves the older one.
Schreibfehler SicherungAnlegen(const QString& pfad);
QString SicherungPfad(const QString& pfad);

// The one temporary name a save of `pfad` writes to: hidden, in the same folder, and never matching a
// unit, language or protocol name ("<folder>/.<name>.morvquil-tmp"). A name too long for that to fit the
// file system's limit is shortened to its start and a hash of it ("<folder>/.<start>~<hash>.morvquil-tmp").
QString TemporaerPfad(const QString& pfad);

// Many files replaced together, as a multi-unit quiz saves its units: each is written to its temporary file
// and its writing to the disk started at once; abschliessen() then waits for all of them, renames each
// over its target and syncs each folder once. Every file keeps what DateiErsetzen promises (a .bak first
// with `sichern`, on the disk before its name points to it, the old file untouched on any failure) without
// a wait on the disk for each file in turn. Temporary files of a batch never finished are removed.
class Sammelersetzung {
public:
    Sammelersetzung();
    ~Sammelersetzung();
    Sammelersetzung(const Sammelersetzung&) = delete;
    Sammelersetzung& operator=(const Sammelersetzung&) = delete;

    void hinzufuegen(const QString& pfad, const QByteArray& daten, bool sichern);
    // One answer per file, in the order they were added.
    std::vector<Schreibfehler> abschliessen();

private:
    struct Eintrag;
    std::vector<std::unique_ptr<Eintrag>> eintraege_;
};
