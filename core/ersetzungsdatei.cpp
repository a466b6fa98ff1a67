#include "core/ersetzungsdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char inhaltName[] = "/inhalt";

// What an interrupted write left under the temporary name: its file, or the working folder of an export
// with whatever is in it.
int restEntfernen(const QByteArray& pfad) {
    struct stat rest {};
    if (::lstat(pfad.constData(), &rest) != 0)
        return errno == ENOENT ? 0 : errno;
    if (!S_ISDIR(rest.st_mode))
        return ::unlink(pfad.constData()) == 0 ? 0 : errno;
    return QDir(QFile::decodeName(pfad)).removeRecursively() ? 0 : ENOTEMPTY;
}

} // namespace

QString Ersetzungsdatei::ZielVon(const QString& pfad) {
    const QFileInfo info(pfad);
    return info.isSymLink() ? info.symLinkTarget() : pfad;
}

Ersetzungsdatei::Ersetzungsdatei(const QString& pfad, std::optional<mode_t> modus, Platz platz)
    : ziel_(ZielVon(pfad))
    , temporaer_(QFile::encodeName(TemporaerPfad(ziel_)))
    , modus_(modus)
    , platz_(platz) {
    struct stat alt {};
    if (!modus_ && ::stat(QFile::encodeName(ziel_).constData(), &alt) == 0)
        modus_ = alt.st_mode & 07777;
    fehler_ = restEntfernen(temporaer_);
    if (!ok())
        return;
    if (platz_ == Platz::Arbeitsordner) {
        if (::mkdir(temporaer_.constData(), S_IRWXU) != 0) {
            fehler_ = errno;
            return;
        }
        angelegt_ = true;
        merken();
    }
    // Only the owner may use it until it is complete; it gets its permissions before it takes the name.
    fd_ = ::open(dateiPfad().constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                 modus_ ? S_IRUSR | S_IWUSR : 0666);
    if (fd_ < 0) {
        fehler_ = errno;
        return;
    }
    if (platz_ == Platz::Daneben) {
        angelegt_ = true;
        merken();
    }
}

void Ersetzungsdatei::merken() {
    struct stat eigen {};
    if (::lstat(temporaer_.constData(), &eigen) == 0) {
        geraet_ = eigen.st_dev;
        knoten_ = eigen.st_ino;
    }
}

Ersetzungsdatei::~Ersetzungsdatei() {
    verwerfen();
    schliessen();
}

void Ersetzungsdatei::verwerfen() {
    // Dropped late (after a sync on another thread), the name may meanwhile belong to a newer write of the
    // same target: only this write's own entry is removed.
    struct stat eintrag {};
    if (angelegt_ && !umbenannt_ && ::lstat(temporaer_.constData(), &eintrag) == 0 &&
        eintrag.st_dev == geraet_ && eintrag.st_ino == knoten_)
        restEntfernen(temporaer_);
    angelegt_ = false;
}

QByteArray Ersetzungsdatei::dateiPfad() const {
    return platz_ == Platz::Arbeitsordner ? temporaer_ + inhaltName : temporaer_;
}

QString Ersetzungsdatei::TemporaerPfadVon(const QString& pfad, Platz platz) {
    const QString name = TemporaerPfad(ZielVon(pfad));
    return platz == Platz::Arbeitsordner ? name + QLatin1String(inhaltName) : name;
}

QString Ersetzungsdatei::temporaerPfad() const {
    return QFile::decodeName(dateiPfad());
}

QString Ersetzungsdatei::arbeitsordner() const {
    return platz_ == Platz::Arbeitsordner ? QFile::decodeName(temporaer_) : QString();
}

bool Ersetzungsdatei::schreiben(const QByteArray& teil) {
    const char* p = teil.constData();
    qsizetype rest = teil.size();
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

void Ersetzungsdatei::anstossen() {
    if (ok())
        ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE); // only a head start: syncen() decides
}

bool Ersetzungsdatei::syncen() {
    if (ok() && modus_ && ::fchmod(fd_, *modus_) != 0)
        fehler_ = errno;
    if (ok() && ::fsync(fd_) != 0)
        fehler_ = errno;
    return ok();
}

bool Ersetzungsdatei::schliessen() {
    if (fd_ >= 0) {
        if (::close(fd_) != 0 && ok())
            fehler_ = errno;
        fd_ = -1;
    }
    return ok();
}

bool Ersetzungsdatei::umbenennen() {
    if (schliessen() && ::rename(dateiPfad().constData(), QFile::encodeName(ziel_).constData()) != 0)
        fehler_ = errno;
    umbenannt_ = ok();
    if (umbenannt_ && platz_ == Platz::Arbeitsordner)
        restEntfernen(temporaer_); // the file is in place: the folder's leftovers don't count
    return ok();
}

Schreibfehler Ersetzungsdatei::abschliessen() {
    if (syncen() && umbenennen())
        return Schreibfehler::Keiner;
    return SchreibfehlerAusErrno(fehler_);
}
