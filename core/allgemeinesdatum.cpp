#include "core/allgemeinesdatum.h"

#include <QLocale>

QString AllgemeinesDatum(Datum datum) {
    const QLocale ort;
    const QDateTime zeit = datumZuDateTime(datum);
    QString zeitFormat = ort.timeFormat(QLocale::LongFormat);
    zeitFormat.remove(u't'); // the long form names the time zone
    const QString datumText = ort.toString(zeit.date(), QLocale::ShortFormat);
    const QString zeitText = ort.toString(zeit.time(), zeitFormat.trimmed());
    if (zeit.time() == QTime(0, 0))
        return datumText;
    if (datumTage(datum) == 0)
        return zeitText;
    return datumText + u' ' + zeitText;
}
