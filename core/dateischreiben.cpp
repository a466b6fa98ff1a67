#include "core/dateischreiben.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes on every path; remembers the first error number.
class Temporaerdatei {
public:
    Temporaerdatei(const QByteArray& pfad, mode_t modus)
        : pfad_(pfad) {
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

// The permissions of the new file: those of the file it replaces, else the usual ones for a new file.
Schreibfehler schreibenMitModus(const QString& pfad, const QByteArray& daten, const struct stat* vorbild) {
    const QByteArray ziel = QFile::encodeName(pfad);
    const QByteArray temporaer = QFile::encodeName(TemporaerPfad(pfad));
    if (::unlink(temporaer.constData()) != 0 && errno != ENOENT)
        return SchreibfehlerAusErrno(errno);
    Temporaerdatei datei(temporaer, vorbild ? S_IRUSR | S_IWUSR : 0666);
    if (vorbild)
        datei.modusSetzen(vorbild->st_mode & 07777);
    if (datei.schreiben(daten) && datei.syncen() && datei.umbenennen(ziel))
        return Schreibfehler::Keiner;
    return SchreibfehlerAusErrno(datei.fehler());
}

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

Schreibfehler DateiSicherSchreiben(const QString& pfad, const QByteArray& daten) {
    const QString ziel = endgueltigerPfad(pfad);
    struct stat alt {};
    const bool vorhanden = ::stat(QFile::encodeName(ziel).constData(), &alt) == 0;
    return schreibenMitModus(ziel, daten, vorhanden ? &alt : nullptr);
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
