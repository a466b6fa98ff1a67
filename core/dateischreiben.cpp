#include "core/dateischreiben.h"

#include "core/ersetzungsdatei.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Schreibfehler SchreibfehlerAusErrno(int fehlernummer) {
    switch (fehlernummer) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Schreibfehler::DatentraegerVoll;
    case EACCES:
    case EPERM:
    case EROFS:
        return Schreibfehler::ZugriffVerweigert;
    default:
        return Schreibfehler::Sonstiger;
    }
}

QString TemporaerPfad(const QString& pfad) {
    static constexpr char endung[] = ".morvquil-tmp";
    constexpr qsizetype zusatz = 1 + qsizetype(sizeof endung) - 1; // the leading dot and the ending
    const QFileInfo info(pfad);
    QByteArray name = QFile::encodeName(info.fileName());
    if (name.size() + zusatz > NAME_MAX) {
        // A name near the file system's limit keeps its start and a hash of the whole name, so that the
        // same target always gets the same temporary file and a stale one is found again.
        const QByteArray hash =
            '~' + QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex().left(16);
        qsizetype laenge = NAME_MAX - zusatz - hash.size();
        while (laenge > 0 && (uchar(name[laenge]) & 0xC0) == 0x80)
            --laenge; // not inside a UTF-8 sequence
        name = name.left(laenge) + hash;
    }
    return info.path() + QStringLiteral("/.") + QFile::decodeName(name) + QLatin1String(endung);
}

Schreibfehler DateiSicherSchreiben(const QString& pfad, const QByteArray& daten) {
    Ersetzungsdatei datei(pfad);
    datei.schreiben(daten);
    return datei.abschliessen();
}

QString SicherungPfad(const QString& pfad) {
    return pfad + QStringLiteral(".bak");
}

Schreibfehler SicherungAnlegen(const QString& pfad) {
    QFile original(pfad);
    if (!original.open(QIODevice::ReadOnly))
        return SchreibfehlerAusErrno(errno);
    const QByteArray inhalt = original.readAll();
    if (original.error() != QFileDevice::NoError)
        return Schreibfehler::Sonstiger;
    struct stat modus {};
    if (::fstat(original.handle(), &modus) != 0)
        return SchreibfehlerAusErrno(errno);
    // The copy carries the permissions of the file it keeps.
    Ersetzungsdatei kopie(SicherungPfad(pfad), modus.st_mode & 07777);
    kopie.schreiben(inhalt);
    return kopie.abschliessen();
}

Schreibfehler DateiErsetzen(const QString& pfad, const QByteArray& daten, bool sichern) {
    if (sichern) {
        const Schreibfehler fehler = SicherungAnlegen(pfad);
        if (fehler != Schreibfehler::Keiner)
            return fehler;
    }
    return DateiSicherSchreiben(pfad, daten);
}

struct Sammelersetzung::Eintrag {
    std::unique_ptr<Ersetzungsdatei> datei;
    Schreibfehler fehler = Schreibfehler::Keiner;
};

Sammelersetzung::Sammelersetzung() = default;
Sammelersetzung::~Sammelersetzung() = default;

void Sammelersetzung::hinzufuegen(const QString& pfad, const QByteArray& daten, bool sichern) {
    auto e = std::make_unique<Eintrag>();
    if (sichern)
        e->fehler = SicherungAnlegen(pfad);
    if (e->fehler == Schreibfehler::Keiner) {
        e->datei = std::make_unique<Ersetzungsdatei>(pfad);
        e->datei->schreiben(daten);
        e->datei->anstossen();
    }
    eintraege_.push_back(std::move(e));
}

std::vector<Schreibfehler> Sammelersetzung::abschliessen() {
    // The data of all files first: their writes were started together, so waiting for the first one
    // mostly waits for all.
    for (const auto& e : eintraege_) {
        if (e->datei)
            e->datei->syncen();
    }
    std::vector<QByteArray> ordner;
    std::vector<Schreibfehler> antworten;
    for (const auto& e : eintraege_) {
        if (e->datei) {
            if (e->datei->umbenennen())
                ordner.push_back(QFile::encodeName(QFileInfo(e->datei->ziel()).path()));
            else
                e->fehler = SchreibfehlerAusErrno(e->datei->fehlernummer());
        }
        antworten.push_back(e->fehler);
    }
    // Each folder once, so that the new names are on the disk too. The files are in place either way.
    std::sort(ordner.begin(), ordner.end());
    ordner.erase(std::unique(ordner.begin(), ordner.end()), ordner.end());
    for (const QByteArray& o : ordner) {
        const int fd = ::open(o.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    eintraege_.clear();
    return antworten;
}
