#include "core/ersetzungsdatei.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString endgueltigerPfad(const QString& pfad) {
    const QFileInfo info(pfad);
    return info.isSymLink() ? info.symLinkTarget() : pfad;
}

} // namespace

Ersetzungsdatei::Ersetzungsdatei(const QString& pfad, std::optional<mode_t> modus)
    : ziel_(endgueltigerPfad(pfad))
    , temporaer_(QFile::encodeName(TemporaerPfad(ziel_))) {
    struct stat alt {};
    if (!modus && ::stat(QFile::encodeName(ziel_).constData(), &alt) == 0)
        modus = alt.st_mode & 07777;
    if (::unlink(temporaer_.constData()) != 0 && errno != ENOENT) {
        fehler_ = errno;
        return;
    }
    fd_ = ::open(temporaer_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                 modus ? S_IRUSR | S_IWUSR : 0666);
    if (fd_ < 0) {
        fehler_ = errno;
        return;
    }
    angelegt_ = true;
    if (modus && ::fchmod(fd_, *modus) != 0)
        fehler_ = errno;
}

Ersetzungsdatei::~Ersetzungsdatei() {
    schliessen();
    if (angelegt_ && !umbenannt_)
        ::unlink(temporaer_.constData());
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
    if (schliessen() && ::rename(temporaer_.constData(), QFile::encodeName(ziel_).constData()) != 0)
        fehler_ = errno;
    umbenannt_ = ok();
    return ok();
}

Schreibfehler Ersetzungsdatei::abschliessen() {
    if (syncen() && umbenennen())
        return Schreibfehler::Keiner;
    return SchreibfehlerAusErrno(fehler_);
}
