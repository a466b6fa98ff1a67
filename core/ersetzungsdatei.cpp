#include "core/ersetzungsdatei.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char inhaltName[] = "/inhalt";

// As many links as the system follows in one path before it gives up (ELOOP).
constexpr int HoechstVerweise = 40;

// What an interrupted write left under `name` in the folder `ordner`: its file, or the working folder of an
// export with whatever is in it. Through the folder's descriptor, wherever the folder has gone meanwhile.
int restEntfernen(int ordner, const char* name) {
    struct stat rest {};
    if (::fstatat(ordner, name, &rest, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? 0 : errno;
    if (!S_ISDIR(rest.st_mode))
        return ::unlinkat(ordner, name, 0) == 0 ? 0 : errno;
    const int innen = ::openat(ordner, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (innen < 0)
        return errno;
    DIR* liste = ::fdopendir(innen);
    if (!liste) {
        const int fehler = errno;
        ::close(innen);
        return fehler;
    }
    int fehler = 0;
    while (const dirent* eintrag = ::readdir(liste)) {
        if (std::strcmp(eintrag->d_name, ".") != 0 && std::strcmp(eintrag->d_name, "..") != 0 && fehler == 0)
            fehler = restEntfernen(::dirfd(liste), eintrag->d_name);
    }
    ::closedir(liste);
    if (fehler == 0 && ::unlinkat(ordner, name, AT_REMOVEDIR) != 0)
        fehler = errno;
    return fehler;
}

} // namespace

QString Ersetzungsdatei::ZielVon(const QString& pfad) {
    QFileInfo info(pfad);
    for (int i = 0; i < HoechstVerweise && info.isSymLink(); ++i)
        info = QFileInfo(info.symLinkTarget());
    return info.filePath();
}

Ersetzungsdatei::Ersetzungsdatei(const QString& pfad, std::optional<mode_t> modus, Platz platz)
    : ziel_(ZielVon(pfad))
    , temporaer_(QFile::encodeName(TemporaerPfad(ziel_)))
    , name_(temporaer_.mid(temporaer_.lastIndexOf('/') + 1))
    , modus_(modus)
    , platz_(platz) {
    // A chain of links that never ends in a file: the system would not write through it either.
    if (QFileInfo(ziel_).isSymLink()) {
        fehler_ = ELOOP;
        return;
    }
    ordner_ =
        ::open(QFile::encodeName(QFileInfo(ziel_).path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (ordner_ < 0) {
        fehler_ = errno;
        return;
    }
    struct stat alt {};
    if (!modus_ && ::stat(QFile::encodeName(ziel_).constData(), &alt) == 0)
        modus_ = alt.st_mode & 07777;
    fehler_ = restEntfernen(ordner_, name_.constData());
    if (!ok())
        return;
    if (platz_ == Platz::Arbeitsordner) {
        if (::mkdirat(ordner_, name_.constData(), S_IRWXU) != 0) {
            fehler_ = errno;
            return;
        }
        angelegt_ = true;
        merken();
    }
    // Only the owner may use it until it is complete; it gets its permissions before it takes the name.
    fd_ = ::openat(ordner_, dateiName().constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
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
    if (::fstatat(ordner_, name_.constData(), &eigen, AT_SYMLINK_NOFOLLOW) == 0) {
        geraet_ = eigen.st_dev;
        knoten_ = eigen.st_ino;
    }
}

Ersetzungsdatei::~Ersetzungsdatei() {
    verwerfen();
    schliessen();
    if (ordner_ >= 0)
        ::close(ordner_);
}

void Ersetzungsdatei::verwerfen() {
    // Dropped late (after a sync on another thread), the name may meanwhile belong to a newer write of the
    // same target: only this write's own entry is removed.
    struct stat eintrag {};
    if (angelegt_ && !umbenannt_ &&
        ::fstatat(ordner_, name_.constData(), &eintrag, AT_SYMLINK_NOFOLLOW) == 0 &&
        eintrag.st_dev == geraet_ && eintrag.st_ino == knoten_)
        restEntfernen(ordner_, name_.constData());
    angelegt_ = false;
}

QByteArray Ersetzungsdatei::dateiName() const {
    return platz_ == Platz::Arbeitsordner ? name_ + inhaltName : name_;
}

QString Ersetzungsdatei::TemporaerPfadVon(const QString& pfad, Platz platz) {
    const QString name = TemporaerPfad(ZielVon(pfad));
    return platz == Platz::Arbeitsordner ? name + QLatin1String(inhaltName) : name;
}

QString Ersetzungsdatei::temporaerPfad() const {
    return QFile::decodeName(platz_ == Platz::Arbeitsordner ? temporaer_ + inhaltName : temporaer_);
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

// The target keeps the name the caller chose: a folder renamed meanwhile does not take the file along.
bool Ersetzungsdatei::umbenennen() {
    if (schliessen() &&
        ::renameat(ordner_, dateiName().constData(), AT_FDCWD, QFile::encodeName(ziel_).constData()) != 0)
        fehler_ = errno;
    umbenannt_ = ok();
    if (umbenannt_ && platz_ == Platz::Arbeitsordner)
        restEntfernen(ordner_, name_.constData()); // the file is in place: the folder's leftovers don't count
    return ok();
}

Schreibfehler Ersetzungsdatei::abschliessen() {
    if (syncen() && umbenennen())
        return Schreibfehler::Keiner;
    return SchreibfehlerAusErrno(fehler_);
}
