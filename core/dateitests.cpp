/*
 * Stores the read-only attribute in POSIX terms. For a file it is the owner's write bit; for a
 * folder it is an extended attribute holding '1', so protecting a folder never stops writing
 * inside it. IstSchreibgeschuetzt reads this state, DateiattributSetzen writes it and reports a
 * failure to the user, and NameGueltig screens names.
 */
#include "core/dateitests.h"

#include "core/appstate.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/xattr.h>

namespace {

constexpr char ordnerMarke[] = "user.morvellanquist.readonly";

bool ordnerGeschuetzt(const QString& pfad) {
    char wert = 0;
    // Only one byte is read; a missing attribute, a file system without extended attributes, or
    // any value other than '1' reads as unprotected.
    return getxattr(QFile::encodeName(pfad).constData(), ordnerMarke, &wert, 1) > 0 && wert == '1';
}

bool ordnerSchuetzen(const QString& pfad, bool an) {
    const QByteArray name = QFile::encodeName(pfad);
    if (an)
        return setxattr(name.constData(), ordnerMarke, "1", 1, 0) == 0;
    // A file system that can't hold the mark holds no protection either: nothing to clear.
    return removexattr(name.constData(), ordnerMarke) == 0 || errno == ENODATA || errno == ENOTSUP;
}

bool dateiSchuetzen(const QString& pfad, bool an) {
    constexpr auto schreiben =
        QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    QFileDevice::Permissions rechte = QFile::permissions(pfad);
    // Protecting takes write permission from every class, but clearing gives it back only to the
    // owner, so group and other write bits removed earlier stay off.
    if (an)
        rechte &= ~schreiben;
    else
        rechte |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    return QFile::setPermissions(pfad, rechte);
}

} // namespace

bool IstSchreibgeschuetzt(const QString& pfad) {
    if (!Existiert(pfad))
        return false;
    const QFileInfo info(pfad);
    if (info.isDir())
        return ordnerGeschuetzt(info.absoluteFilePath());
    // Only the owner's write bit counts, whoever runs the program.
    return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
}

int DateiattributSetzen(AppState& st, const QString& pfad, int attribute) {
    if (!Existiert(pfad))
        return 1;
    const QFileInfo info(pfad);
    // Only the read-only bit is used; the other bits change nothing on disk.
    const bool an = attribute & Schreibgeschuetzt;
    const bool ok = info.isDir() ? ordnerSchuetzen(info.absoluteFilePath(), an) : dateiSchuetzen(pfad, an);
    if (ok)
        return 1;
    st.ui().meldung(QStringLiteral("The attribute couldn't be set!"), UserInterface::Exclamation,
                    QStringLiteral("Error"));
    return 0;
}

bool NameGueltig(const QString& name) {
    for (const QChar c : QStringLiteral("\\/:*?\"<>|")) {
        if (name.contains(c))
            return false;
    }
    // A leading dot would hide the file, and the program's own temporary and probe files use such
    // hidden names.
    if (name.startsWith(u'.'))
        return false;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}
