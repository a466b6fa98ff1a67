#pragma once

#include "core/dateischreiben.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/types.h>

// A file that replaces its target only once it is complete, its data given in one piece or many (a
// download), or written by another writer under temporaerPfad() (a workbook): written to the target's
// temporary file (TemporaerPfad), synced, and renamed over the target. A target that is a symbolic link, or
// a chain of them, is written through the links, which stay. Dropped unfinished, it leaves the target as it
// was and nothing beside it, also where its folder has been renamed meanwhile (it holds the folder's
// descriptor). Whatever an interrupted earlier write left under the temporary name, file or working folder,
// is removed first.
class Ersetzungsdatei {
public:
    enum class Platz {
        Daneben,       // the temporary file itself takes the temporary name
        Arbeitsordner, // a private folder takes it and holds the file, for a writer that makes scratch
                       // files of its own (arbeitsordner())
    };

    // `modus`: the permissions of the new file; without it, those of the file it replaces, or the usual
    // ones of a new file.
    explicit Ersetzungsdatei(const QString& pfad, std::optional<mode_t> modus = std::nullopt,
                             Platz platz = Platz::Daneben);
    ~Ersetzungsdatei();
    Ersetzungsdatei(const Ersetzungsdatei&) = delete;
    Ersetzungsdatei& operator=(const Ersetzungsdatei&) = delete;

    // Each step does nothing once one has failed; the first failure is kept.
    bool schreiben(const QByteArray& teil);
    // Starts writing the data to the disk without waiting for it, so that the writes of many files overlap.
    void anstossen();
    // The data is on the disk before the name points to it.
    bool syncen();
    bool umbenennen();
    // syncen() and umbenennen(), answered as a save answers.
    Schreibfehler abschliessen();
    // Drops the unfinished file's name at once. Its space is freed when the object goes, which for a large
    // file takes long: a caller that must not wait lets it go on another thread.
    void verwerfen();

    bool ok() const { return fehler_ == 0; }
    int fehlernummer() const { return fehler_; }
    // The file replaced: the end of a chain of symbolic links rather than a link.
    const QString& ziel() const { return ziel_; }
    // Where the data goes until it takes the target's name.
    QString temporaerPfad() const;
    // The private working folder with Platz::Arbeitsordner, else "".
    QString arbeitsordner() const;

    // The file a write to `pfad` replaces: the end of a chain of symbolic links rather than a link.
    static QString ZielVon(const QString& pfad);
    // temporaerPfad() of a write to `pfad`, known before it starts.
    static QString TemporaerPfadVon(const QString& pfad, Platz platz);

private:
    bool schliessen();
    QByteArray dateiName() const; // of the file, in the target's folder
    void merken();

    QString ziel_;
    QByteArray temporaer_; // the temporary name's whole path
    QByteArray name_;      // and its name in the target's folder
    int ordner_ = -1;      // the target's folder
    std::optional<mode_t> modus_;
    Platz platz_ = Platz::Daneben;
    int fd_ = -1;
    int fehler_ = 0;
    dev_t geraet_ = 0;
    ino_t knoten_ = 0;
    bool angelegt_ = false;
    bool umbenannt_ = false;
};
