#include "base/laufzeitordner.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// True when the folder exists, or could be made, as a real folder of this user that nobody else may
// enter; one of ours with looser permissions is tightened.
bool eigenerOrdner(const QString& pfad) {
    const QByteArray name = QFile::encodeName(pfad);
    ::mkdir(name.constData(), S_IRWXU);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    return (info.st_mode & (S_IRWXG | S_IRWXO)) == 0 || ::chmod(name.constData(), S_IRWXU) == 0;
}

// True for a folder (or a link to one) of this user's.
bool gehoertMir(const QString& pfad) {
    struct stat info {};
    return !pfad.isEmpty() && ::stat(QFile::encodeName(pfad).constData(), &info) == 0 &&
           S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

} // namespace

QString SitzungsLaufzeitordner(uint benutzer) {
    return QStringLiteral("/run/user/") + QString::number(benutzer);
}

QString ErsatzLaufzeitordner(uint benutzer) {
    return QDir::tempPath() + QStringLiteral("/morvellanquist-") + QString::number(benutzer);
}

QString Laufzeitordner() {
    return Laufzeitordner(SitzungsLaufzeitordner(::geteuid()));
}

QString Laufzeitordner(const QString& sitzungsordner) {
    // sudo, su and a start from outside the session drop XDG_RUNTIME_DIR or leave another user's there:
    // the session's own folder is then where every start of this user's finds the one lock.
    const QString gesetzt = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!gehoertMir(gesetzt) && gehoertMir(sitzungsordner))
        return sitzungsordner;
    const QString laufzeit = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!laufzeit.isEmpty())
        return laufzeit;
    const QString ersatz = ErsatzLaufzeitordner(::geteuid());
    return eigenerOrdner(ersatz) ? ersatz : QString();
}
