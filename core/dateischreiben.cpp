#include "core/dateischreiben.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>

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

Schreibfehler DateiSicherSchreiben(const QString& pfad, const QByteArray& daten) {
    QSaveFile datei(pfad);
    errno = 0;
    bool ok = datei.open(QIODevice::WriteOnly);
    if (ok)
        ok = datei.write(daten) == daten.size();
    if (ok)
        ok = datei.commit();
    if (ok)
        return Schreibfehler::Keiner;
    const int fehlernummer = errno;
    if (datei.error() == QFileDevice::ResourceError)
        return Schreibfehler::DatentraegerVoll;
    if (datei.error() == QFileDevice::PermissionsError)
        return Schreibfehler::ZugriffVerweigert;
    return SchreibfehlerAusErrno(fehlernummer);
}

QString SicherungPfad(const QString& pfad) {
    return pfad + QStringLiteral(".bak");
}

bool SicherungAnlegen(const QString& pfad) {
    const QString ziel = SicherungPfad(pfad);
    if (QFile::exists(ziel) && !QFile::remove(ziel))
        return false;
    return QFile::copy(pfad, ziel);
}

Schreibfehler DateiErsetzen(const QString& pfad, const QByteArray& daten, bool sichern) {
    if (sichern && !SicherungAnlegen(pfad))
        return Schreibfehler::Sonstiger;
    return DateiSicherSchreiben(pfad, daten);
}
