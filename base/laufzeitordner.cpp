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

} // namespace

QString ErsatzLaufzeitordner(uint benutzer) {
    return QDir::tempPath() + QStringLiteral("/morvellanquist-") + QString::number(benutzer);
}

QString Laufzeitordner() {
    const QString laufzeit = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!laufzeit.isEmpty())
        return laufzeit;
    const QString ersatz = ErsatzLaufzeitordner(::geteuid());
    return eigenerOrdner(ersatz) ? ersatz : QString();
}
