#include "core/dateischreiben.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes on every path; remembers the first error number. A stale file of the same name, left by an
// interrupted save, is removed first.
class Temporaerdatei {
public:
    Temporaerdatei(const QByteArray& pfad, mode_t modus)
        : pfad_(pfad) {
        if (::unlink(pfad_.constData()) != 0 && errno != ENOENT) {
            fehler_ = errno;
            return;
        }
        fd_ = ::open(pfad_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, modus);
        if (fd_ < 0)
            fehler_ = errno;
        angelegt_ = fd_ >= 0;
    }
    ~Temporaerdatei() {
        schliessen();
        if (angelegt_ && !umbenannt_)
            ::unlink(pfad_.constData());
    }
    Temporaerdatei(const Temporaerdatei&) = delete;
    Temporaerdatei& operator=(const Temporaerdatei&) = delete;

    bool schreiben(const QByteArray& daten) {
        const char* p = daten.constData();
        qsizetype rest = daten.size();
        while (ok() && rest > 0) {
            const ssize_t n = ::write(fd_, p, size_t(rest));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                fehler_ = n < 0 ? errno : EIO;
                break;
            }
            p += n;
            rest -= n;
        }
        return ok();
    }
    bool modusSetzen(mode_t modus) {
        if (ok() && ::fchmod(fd_, modus) != 0)
            fehler_ = errno;
        return ok();
    }
    // Starts writing the data to the disk without waiting for it, so that the writes of many files overlap.
    void anstossen() {
        if (ok())
            ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE); // only a head start: syncen() decides
    }
    // The data is on the disk before the name points to it.
    bool syncen() {
        if (ok() && ::fsync(fd_) != 0)
            fehler_ = errno;
        return ok();
    }
    bool schliessen() {
        if (fd_ >= 0) {
            if (::close(fd_) != 0 && ok())
                fehler_ = errno;
            fd_ = -1;
        }
        return ok();
    }
    bool umbenennen(const QByteArray& ziel) {
        if (schliessen() && ::rename(pfad_.constData(), ziel.constData()) != 0)
            fehler_ = errno;
        umbenannt_ = ok();
        return ok();
    }
    bool ok() const { return fehler_ == 0; }
    int fehler() const { return fehler_; }

private:
    QByteArray pfad_;
    int fd_ = -1;
    int fehler_ = 0;
    bool angelegt_ = false;
    bool umbenannt_ = false;
};

// The temporary file of `pfad`, written, with the permissions of the file it replaces (vorbild) or the
// usual ones of a new file.
std::unique_ptr<Temporaerdatei> temporaerSchreiben(const QString& pfad, const QByteArray& daten,
                                                   const struct stat* vorbild) {
    auto datei =
        std::make_unique<Temporaerdatei>(QFile::encodeName(TemporaerPfad(pfad)), vorbild ? S_IRUSR | S_IWUSR : 0666);
    if (vorbild)
        datei->modusSetzen(vorbild->st_mode & 07777);
    datei->schreiben(daten);
    return datei;
}

Schreibfehler schreibenMitModus(const QString& pfad, const QByteArray& daten, const struct stat* vorbild) {
    const auto datei = temporaerSchreiben(pfad, daten, vorbild);
    if (datei->syncen() && datei->umbenennen(QFile::encodeName(pfad)))
        return Schreibfehler::Keiner;
    return SchreibfehlerAusErrno(datei->fehler());
}

// The target of a save and its permissions, when it exists.
struct Ziel {
    QString pfad;
    struct stat alt {};
    bool vorhanden = false;
};

// The file a save must replace: the target of a symbolic link rather than the link.
QString endgueltigerPfad(const QString& pfad) {
    const QFileInfo info(pfad);
    return info.isSymLink() ? info.symLinkTarget() : pfad;
}

} // namespace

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
    const QFileInfo info(pfad);
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".morvquil-tmp");
}

namespace {

Ziel zielVon(const QString& pfad) {
    Ziel z;
    z.pfad = endgueltigerPfad(pfad);
    z.vorhanden = ::stat(QFile::encodeName(z.pfad).constData(), &z.alt) == 0;
    return z;
}

} // namespace

Schreibfehler DateiSicherSchreiben(const QString& pfad, const QByteArray& daten) {
    const Ziel z = zielVon(pfad);
    return schreibenMitModus(z.pfad, daten, z.vorhanden ? &z.alt : nullptr);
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
    return schreibenMitModus(endgueltigerPfad(SicherungPfad(pfad)), inhalt, &modus);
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
    QString ziel;
    std::unique_ptr<Temporaerdatei> datei;
    Schreibfehler fehler = Schreibfehler::Keiner;
};

Sammelersetzung::Sammelersetzung() = default;
Sammelersetzung::~Sammelersetzung() = default;

void Sammelersetzung::hinzufuegen(const QString& pfad, const QByteArray& daten, bool sichern) {
    auto e = std::make_unique<Eintrag>();
    if (sichern)
        e->fehler = SicherungAnlegen(pfad);
    if (e->fehler == Schreibfehler::Keiner) {
        const Ziel z = zielVon(pfad);
        e->ziel = z.pfad;
        e->datei = temporaerSchreiben(z.pfad, daten, z.vorhanden ? &z.alt : nullptr);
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
            if (e->datei->umbenennen(QFile::encodeName(e->ziel)))
                ordner.push_back(QFile::encodeName(QFileInfo(e->ziel).path()));
            else
                e->fehler = SchreibfehlerAusErrno(e->datei->fehler());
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
