/*
 * Converts between absolute folder paths and their settings form, which is relative to the program
 * folder when the path lies inside it. Both directions clean the path and drop a trailing
 * separator.
 */
#include "base/relativerpfad.h"

#include <QDir>

namespace {

QString ohneSchlussstrich(QString pfad) {
    pfad = QDir::cleanPath(pfad);
    // With an empty basis, basis + '/' below is "/", so every absolute path lies inside the root.
    if (pfad == u"/")
        return QString(); // the root, as the program folder keeps it
    if (pfad.endsWith(u'/'))
        pfad.chop(1);
    return pfad;
}

} // namespace

QString RelativerPfad(const QString& programmPfad, const QString& pfad, bool* relativ) {
    const QString basis = ohneSchlussstrich(programmPfad);
    const QString p = ohneSchlussstrich(pfad);
    // Comparing against basis plus '/' keeps "/opt/prog2" from counting as inside "/opt/prog".
    const bool drin = QDir::isAbsolutePath(pfad) && (p == basis || p.startsWith(basis + u'/'));
    if (relativ)
        *relativ = drin;
    if (!drin)
        return pfad;
    return p == basis ? QString() : p.mid(basis.size() + 1);
}

QString PfadAusEinstellung(const QString& programmPfad, const QString& text) {
    if (QDir::isAbsolutePath(text))
        return ohneSchlussstrich(text);
    if (text.isEmpty())
        return ohneSchlussstrich(programmPfad);
    return ohneSchlussstrich(programmPfad + u'/' + text);
}
