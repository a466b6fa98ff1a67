/*
 * Builds one lock file per title inside the runtime folder and tries it once without waiting. Only
 * a lock held by another process counts as refused; any other failure, such as a folder that can't
 * be written, lets the screensaver run unlocked.
 */
#include "saver/titelsperre.h"

#include "base/laufzeitordner.h"

#include <QCryptographicHash>
#include <QDir>

Titelsperre::Titelsperre(const QString& titel, const QString& ordner) {
    const QString sperrordner = ordner.isEmpty() ? Laufzeitordner() : ordner;
    // No runtime folder at all: run without a lock.
    if (sperrordner.isEmpty()) {
        erhalten_ = true;
        return;
    }
    // The first twelve hex digits of the title's SHA-1 give a file name free of the title's blanks
    // and other characters.
    const QByteArray name =
        QCryptographicHash::hash(titel.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    datei_ = std::make_unique<QLockFile>(
        QDir(sperrordner).filePath(QStringLiteral("morvquilsaver-%1.lock").arg(QString::fromLatin1(name))));
    datei_->setStaleLockTime(0);
    // Only a lock that another process holds keeps this one from running.
    erhalten_ = datei_->tryLock(0) || datei_->error() != QLockFile::LockFailedError;
}
