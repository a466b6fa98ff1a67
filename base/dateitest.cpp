/*
 * Checks whether a path names an existing entry, trimming trailing slashes first and matching a
 * wildcard last component against its folder's entries.
 */
#include "base/dateitest.h"

#include <QDir>
#include <QFileInfo>

bool Existiert(const QString& pfad) {
    if (pfad.isEmpty() || pfad == u"/" || pfad == u"\\")
        return false;
    QString p = pfad;
    // A trailing slash asks for a folder, so "a/" is false when a is a plain file.
    const bool ordnerVerlangt = p.size() > 1 && p.endsWith(u'/');
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    if (p == u"/")
        return false;
    const QFileInfo info(p);
    const QString name = info.fileName();
    if (name.contains(u'*') || name.contains(u'?')) {
        const QDir ordner(info.path());
        return !ordner
                    .entryList({name}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                    .isEmpty();
    }
    if (!info.exists())
        return false;
    return !ordnerVerlangt || info.isDir();
}
