#include "saver/titelsperre.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

namespace {

QString Sperrordner() {
    const QString laufzeit = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return laufzeit.isEmpty() ? QDir::tempPath() : laufzeit;
}

} // namespace

Titelsperre::Titelsperre(const QString& titel) {
    const QByteArray name =
        QCryptographicHash::hash(titel.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    const QString pfad =
        QDir(Sperrordner())
            .filePath(QStringLiteral("morvquilsaver-%1-%2.lock")
                          .arg(QString::fromLocal8Bit(qgetenv("USER")), QString::fromLatin1(name)));
    datei_ = std::make_unique<QLockFile>(pfad);
    datei_->setStaleLockTime(0);
    erhalten_ = datei_->tryLock(0);
}
