/*
 * Converts text from settings and unit files into integers and booleans. Booleans are written back
 * as "-1" or "0", so WahrheitswertAusText reads its own output.
 */
#include "saver/zahltext.h"

#include <QLocale>
#include <cmath>

std::optional<qint64> GanzzahlAusText(const QString& text, qint64 kleinste, qint64 groesste) {
    const QString t = text.trimmed();
    bool ok = false;
    const qint64 ganz = t.toLongLong(&ok);
    // An exact integer decides at once. If it lies outside the range, the result is nullopt
    // without trying the decimal route.
    if (ok)
        return ganz >= kleinste && ganz <= groesste ? std::optional<qint64>(ganz) : std::nullopt;
    // Any other text is read as a C-notation decimal, with a point, and rounded: "2.5" gives 2,
    // and "3.5" gives 4.
    const double zahl = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(zahl))
        return std::nullopt;
    const double gerundet = std::nearbyint(zahl); // the default rounding mode takes halves to even
    if (gerundet < double(kleinste) || gerundet > double(groesste))
        return std::nullopt;
    return qint64(gerundet);
}

std::optional<bool> WahrheitswertAusText(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double zahl = QLocale::c().toDouble(t, &ok);
    // Any other number counts as true unless it is zero: "-1" and "2" give true, and "0.0" gives
    // false.
    if (!ok || std::isnan(zahl))
        return std::nullopt;
    return zahl != 0.0;
}

QString WahrheitswertText(bool wert) {
    return wert ? QStringLiteral("-1") : QStringLiteral("0");
}
