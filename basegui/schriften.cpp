#include "basegui/schriften.h"

#include <QFontDatabase>
#include <QPrinterInfo>

bool SchriftartVorhanden(const QString& name, bool nurBildschirm) {
    Q_UNUSED(nurBildschirm)
    if (name.isEmpty())
        return false;
    return QFontDatabase::families().contains(name);
}

bool DruckerVorhanden() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}
