/*
 * Carries out the file-system steps for deleting, renaming and copying language and unit files.
 * Two entries count as the same when stat gives them the same device and inode. A name counts as
 * taken when lstat finds it. A copy hands its bytes to DateiSicherSchreiben.
 */
#include "core/dateiablage.h"

#include "core/dateitests.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool kennung(const QString& pfad, struct stat& st) {
    // stat follows symbolic links, so a link and its target count as the same entry.
    return !pfad.isEmpty() && ::stat(QFile::encodeName(pfad).constData(), &st) == 0;
}

bool vorhanden(const QByteArray& pfad) {
    struct stat st {};
    // Unlike stat, lstat sees a dangling symbolic link as present, so such a link still takes the
    // name.
    return ::lstat(pfad.constData(), &st) == 0;
}

} // namespace

bool GleicherEintrag(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    return kennung(a, sa) && kennung(b, sb) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool UmbenennenOhneErsetzen(const QString& von, const QString& nach) {
    const QByteArray alt = QFile::encodeName(von);
    const QByteArray neu = QFile::encodeName(nach);
    // For example, renaming "Franz.lek" to "franz.lek" on a case-insensitive file system: both
    // names reach one inode, so a no-replace rename would fail with EEXIST against the file
    // itself.
    if (von.compare(nach, Qt::CaseInsensitive) == 0 && GleicherEintrag(von, nach)) // only the case changes
        return ::rename(alt.constData(), neu.constData()) == 0;
    if (::renameat2(AT_FDCWD, alt.constData(), AT_FDCWD, neu.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Only these two errors mean the flag is unsupported. Any other failure, EEXIST included, is
    // the answer, and errno is left as it is for the caller.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace flag: test, then rename.
    if (vorhanden(neu)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(alt.constData(), neu.constData()) == 0;
}

bool OrdnerLeer(const QString& ordner) {
    return QDir(ordner).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

LektionsdateienLoeschung LektionsdateienLoeschen(const QString& ordner) {
    LektionsdateienLoeschung ergebnis;
    const QDir d(ordner);
    // Listed first, so each file is visited once however the folder changes meanwhile.
    const QStringList namen =
        d.entryList({QStringLiteral("*.lek")}, QDir::Files | QDir::CaseSensitive | QDir::NoDotAndDotDot);
    for (const QString& name : namen) {
        const QString pfad = d.filePath(name);
        if (IstSchreibgeschuetzt(pfad)) {
            ergebnis.dateiGeblieben = true;
            continue;
        }
        if (!QFile::remove(pfad)) {
            ergebnis.fehler = true;
            // A write-protected file is skipped and the loop goes on, but a failed removal ends
            // the loop, so the later files are not deleted.
            break;
        }
    }
    return ergebnis;
}

Schreibfehler LektionsdateiKopieren(const QString& quelle, const QString& ziel) {
    QFile datei(quelle);
    if (!datei.open(QIODevice::ReadOnly))
        return Schreibfehler::Sonstiger;
    // The source is read whole into memory before the target is looked at.
    const QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return Schreibfehler::Sonstiger;
    if (QFileInfo(ziel).isDir())
        return Schreibfehler::Sonstiger;
    if (IstSchreibgeschuetzt(ziel))
        return Schreibfehler::ZugriffVerweigert;
    return DateiSicherSchreiben(ziel, inhalt);
}
