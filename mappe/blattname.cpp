/*
 * Checks a worksheet name against the workbook's rules and rejects it at the first rule it breaks.
 */
#include "mappe/blattname.h"

bool BlattnameGueltig(const QString& name) {
    // The length is counted in UTF-16 units.
    if (name.isEmpty() || name.size() > 31)
        return false;
    if (name.startsWith(u'\'') || name.endsWith(u'\''))
        return false;
    if (name.compare(QStringLiteral("History"), Qt::CaseInsensitive) == 0)
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || QStringView(u":\\/?*[]").contains(c))
            return false;
    }
    return true;
}
