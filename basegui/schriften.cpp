#include "basegui/schriften.h"

#include <QFontDatabase>

QString Schriftfamilie(const QString& eintrag) {
    if (!eintrag.endsWith(u']'))
        return eintrag;
    const qsizetype klammer = eintrag.lastIndexOf(QStringLiteral(" ["));
    if (klammer <= 0 || eintrag.indexOf(u']', klammer) != eintrag.size() - 1)
        return eintrag;
    return eintrag.left(klammer);
}

QStringList Schriftfamilien() {
    QStringList familien;
    for (const QString& eintrag : QFontDatabase::families()) {
        const QString familie = Schriftfamilie(eintrag);
        if (!familien.contains(familie))
            familien.append(familie);
    }
    return familien;
}

bool SchriftartVorhanden(const QString& name, bool nurBildschirm) {
    Q_UNUSED(nurBildschirm)
    if (name.isEmpty())
        return false;
    // A name stored with its foundry tag still names an installed font.
    return Schriftfamilien().contains(name) || QFontDatabase::families().contains(name);
}

bool DruckerVorhanden() {
    return true; // the PDF destination is always there, with or without installed printers
}
