#include "basegui/schriften.h"

#include <QFontDatabase>
#include <QStringList>

bool SchriftartVorhanden(const QString& name, bool nurBildschirm) {
    Q_UNUSED(nurBildschirm)
    if (name.isEmpty())
        return false;
    return QFontDatabase::families().contains(name);
}

bool DruckerVorhanden() {
    return true; // the PDF destination is always there, with or without installed printers
}
