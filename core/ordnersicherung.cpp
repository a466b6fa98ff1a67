/*
 * Backs up a folder tree by copying it, entry by entry through directory descriptors, into a
 * target folder under the source's own name. ordnerKopieren opens or creates each destination
 * folder and hands both descriptors to inhaltSichern, which lists the source and passes regular
 * files to dateiKopieren, symbolic links to verweisKopieren and sub-folders back to
 * ordnerKopieren. Each file and link is first made under one fixed temporary name in its
 * destination folder and then renamed over its target. One Sicherung shared by the whole walk
 * holds the device and inode of the top copy folder and a single copy buffer reused for every
 * file.
 */
#include "core/ordnersicherung.h"

#include "core/dateiablage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// One name per folder: a stale one from an interrupted backup is simply replaced by the next.
constexpr char tempName[] = ".morvquil-kopie.tmp";

// Owns a descriptor and closes it on destruction unless it is negative; it converts to int for the
// POSIX calls, and loslassen hands the descriptor out so the caller can close it and see close's
// error.
class Fd {
public:
    explicit Fd(int fd)
        : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    operator int() const { return fd_; }
    int loslassen() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_ = -1;
};

struct Sicherung {
    dev_t kopieGeraet = 0; // the copy's own folder, never read as a source
    ino_t kopieKnoten = 0;
    std::vector<char> puffer;
};

// Loops until all n bytes are written, retrying on EINTR and moving past short writes; returns 0,
// or the errno of the first failing write.
int allesSchreiben(int aus, const char* daten, ssize_t n) {
    while (n > 0) {
        const ssize_t k = ::write(aus, daten, size_t(n));
        if (k < 0 && errno == EINTR)
            continue;
        if (k < 0)
            return errno;
        daten += k;
        n -= k;
    }
    return 0;
}

int inhaltKopieren(int ein, int aus, std::vector<char>& puffer) {
    // In the kernel where the file systems allow it, else through a buffer from where that stopped.
    for (;;) {
        // Asks for up to 1 GiB per call with the descriptors' own offsets; 0 means end of input
        // and a positive count continues. The four errors listed mean the kernel copy is not
        // available for these files, so the loop falls back to the buffer; any other error is
        // returned.
        const ssize_t n = ::copy_file_range(ein, nullptr, aus, nullptr, size_t(1) << 30, 0);
        if (n == 0)
            return 0;
        if (n > 0)
            continue;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            return errno;
        break;
    }
    // A 128 KiB buffer; read starts at the file offset that copy_file_range left, so nothing
    // already copied is written again.
    puffer.resize(std::size_t(1) << 17);
    for (;;) {
        const ssize_t n = ::read(ein, puffer.data(), puffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        if (const int e = allesSchreiben(aus, puffer.data(), n))
            return e;
    }
}

// Whether the entry of that name in the copy may be replaced: never a folder, never a file that its owner
// can't write (a rename would ignore that).
int ersetzbar(int zielOrdner, const char* name) {
    struct stat st {};
    // A missing entry (ENOENT) may be created, so 0; any other stat failure is returned. Links and
    // other entries that are neither folders nor regular files count as replaceable.
    if (::fstatat(zielOrdner, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR))
        return EACCES;
    return 0;
}

// The temporary entry is renamed onto the name only when no earlier error came in; on any error it
// is removed, so no half-written copy stays behind under the temporary name.
int tempUmbenennen(int zielOrdner, const char* name, int fehler) {
    if (!fehler && ::renameat(zielOrdner, tempName, zielOrdner, name) != 0)
        fehler = errno;
    if (fehler)
        ::unlinkat(zielOrdner, tempName, 0);
    return fehler;
}

// Checks the target first, then clears a leftover temporary entry, because O_EXCL below fails when
// one exists. O_NOFOLLOW on both opens means neither a linked source nor a linked temporary name
// is followed. The copy starts as 0600; the source's permission bits and access and modification
// times are applied before the rename, and the first error wins.
int dateiKopieren(int quellOrdner, const char* name, const struct stat& st, int zielOrdner, Sicherung& s) {
    if (const int e = ersetzbar(zielOrdner, name))
        return e;
    ::unlinkat(zielOrdner, tempName, 0);
    Fd ein(::openat(quellOrdner, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (ein < 0)
        return errno;
    Fd aus(::openat(zielOrdner, tempName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (aus < 0)
        return errno;
    int e = inhaltKopieren(ein, aus, s.puffer);
    if (!e && ::fchmod(aus, st.st_mode & 0777) != 0)
        e = errno;
    const timespec zeiten[2] = {st.st_atim, st.st_mtim};
    if (!e && ::futimens(aus, zeiten) != 0)
        e = errno;
    // Closed explicitly because close can report a failed write; loslassen keeps the destructor
    // from closing it a second time.
    if (::close(aus.loslassen()) != 0 && !e)
        e = errno;
    return tempUmbenennen(zielOrdner, name, e);
}

int verweisKopieren(int quellOrdner, const char* name, const struct stat& st, int zielOrdner) {
    if (const int e = ersetzbar(zielOrdner, name))
        return e;
    // Sized from the link length lstat reported, or 4095 when that is 0, plus one byte for the
    // terminator readlinkat does not write.
    std::vector<char> ziel(std::size_t(st.st_size > 0 ? st.st_size : 4095) + 1);
    const ssize_t n = ::readlinkat(quellOrdner, name, ziel.data(), ziel.size() - 1);
    if (n < 0)
        return errno;
    ziel[std::size_t(n)] = '\0';
    ::unlinkat(zielOrdner, tempName, 0);
    const int e = ::symlinkat(ziel.data(), zielOrdner, tempName) == 0 ? 0 : errno;
    return tempUmbenennen(zielOrdner, name, e);
}

int ordnerKopieren(int quellOrdner, int zielEltern, const char* name, const struct stat& st, Sicherung& s,
                   bool oben);

// Lists through a duplicate descriptor, because closedir closes the descriptor it was given while
// the caller's Fd still owns quellOrdner. errno is cleared before readdir so the end of the list
// can be told from a failure; the walk stops at the first error and returns it. An entry with the
// temporary name is skipped.
int inhaltSichern(int quellOrdner, int zielOrdner, Sicherung& s) {
    DIR* liste = ::fdopendir(::dup(quellOrdner));
    if (!liste)
        return errno;
    int e = 0;
    while (!e) {
        errno = 0;
        const dirent* eintrag = ::readdir(liste);
        if (!eintrag) {
            e = errno;
            break;
        }
        const char* name = eintrag->d_name;
        if (!std::strcmp(name, ".") || !std::strcmp(name, "..") || !std::strcmp(name, tempName))
            continue;
        struct stat st {};
        if (::fstatat(quellOrdner, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            e = errno;
        } else if (S_ISDIR(st.st_mode)) {
            // The sub-folder that is the copy folder itself is skipped, so a backup stored inside
            // its own source does not copy into itself.
            if (st.st_dev != s.kopieGeraet || st.st_ino != s.kopieKnoten)
                e = ordnerKopieren(quellOrdner, zielOrdner, name, st, s, false);
        } else if (S_ISREG(st.st_mode)) {
            e = dateiKopieren(quellOrdner, name, st, zielOrdner, s);
        } else if (S_ISLNK(st.st_mode)) {
            e = verweisKopieren(quellOrdner, name, st, zielOrdner);
        } // devices, pipes and sockets hold no vocabulary
    }
    ::closedir(liste);
    return e;
}

int ordnerKopieren(int quellOrdner, int zielEltern, const char* name, const struct stat& st, Sicherung& s,
                   bool oben) {
    // The top folder is already open and is duplicated; lower ones are opened by name without
    // following links.
    Fd quelle(oben ? ::dup(quellOrdner)
                   : ::openat(quellOrdner, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (quelle < 0)
        return errno;
    // An existing destination folder is reused; a new one starts as 0700. A destination entry that
    // is a link fails with ELOOP under O_NOFOLLOW and is reported as ENOTDIR.
    const bool neu = ::mkdirat(zielEltern, name, 0700) == 0;
    if (!neu && errno != EEXIST)
        return errno;
    Fd ziel(::openat(zielEltern, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (ziel < 0)
        return errno == ELOOP ? ENOTDIR : errno;
    if (oben) {
        struct stat kst {};
        if (::fstat(ziel, &kst) != 0)
            return errno;
        // Only at the top: a destination that is the source folder itself copies nothing,
        // otherwise its identity is stored for the check in inhaltSichern.
        if (kst.st_dev == st.st_dev && kst.st_ino == st.st_ino)
            return EINVAL; // the copy would be the folder itself
        s.kopieGeraet = kst.st_dev;
        s.kopieKnoten = kst.st_ino;
    }
    const int e = inhaltSichern(quelle, ziel, s);
    // A new folder takes the source's permissions only now, so a read-only one could still be filled.
    if (!e && neu && ::fchmod(ziel, st.st_mode & 0777) != 0)
        return errno;
    return e;
}

} // namespace

// The folder name is the last part of the cleaned source path; a path with no last part, such as
// "/", is refused. Failures opening or reading the source give Sonstiger, those at the target are
// translated from errno. syncfs runs even after a copy error, and its own error is reported only
// when the copy succeeded.
Schreibfehler OrdnerSichern(const QString& quelle, const QString& zielOrdner) {
    const QString q = QDir::cleanPath(quelle);
    const QByteArray name = QFile::encodeName(QFileInfo(q).fileName());
    Fd quellFd(::open(QFile::encodeName(q).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (quellFd < 0 || name.isEmpty())
        return Schreibfehler::Sonstiger;
    struct stat st {};
    if (::fstat(quellFd, &st) != 0)
        return Schreibfehler::Sonstiger;
    Fd zielFd(::open(QFile::encodeName(zielOrdner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (zielFd < 0)
        return SchreibfehlerAusErrno(errno);
    Sicherung s;
    int e = ordnerKopieren(quellFd, zielFd, name.constData(), st, s, true);
    // Whatever was copied before a failure stays, whole: make it last too.
    if (::syncfs(zielFd) != 0 && !e)
        e = errno;
    return e ? SchreibfehlerAusErrno(e) : Schreibfehler::Keiner;
}

// Two checks: whether the copy's path in zielOrdner already names the same entry as quelle, then
// whether zielOrdner or any folder above it, walked upward from its canonical path, is quelle. A
// zielOrdner that does not exist has an empty canonical path and gets only the first check.
bool SicherungInSichSelbst(const QString& quelle, const QString& zielOrdner) {
    if (GleicherEintrag(QDir(zielOrdner).filePath(QFileInfo(QDir::cleanPath(quelle)).fileName()), quelle))
        return true;
    QString p = QFileInfo(zielOrdner).canonicalFilePath();
    while (!p.isEmpty()) {
        if (GleicherEintrag(p, quelle))
            return true;
        const QString eltern = QFileInfo(p).path();
        // QFileInfo::path of the root returns the root itself, which ends the walk.
        if (eltern == p)
            break;
        p = eltern;
    }
    return false;
}
