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

Datumsform DatumsformFuer(const std::function<bool(const QString&)>& passt) {
    // Month and weekday names differ in width, and so do the hours of a 12-hour clock: a column fits a
    // form only where every one of them fits.
    const auto allePassen = [&passt](Datumsform form) {
        for (int monat = 1; monat <= 12; ++monat) {
            for (int tag = 22; tag <= 28; ++tag) {
                for (const QTime uhrzeit : {QTime(10, 58, 58), QTime(22, 58, 58)}) {
                    if (!passt(DatumInForm(datumAus(QDateTime(QDate(2000, monat, tag), uhrzeit)), form)))
                        return false;
                }
            }
        }
        return true;
    };
    for (const Datumsform form : {Datumsform::Allgemein, Datumsform::Kurz})
        if (allePassen(form))
            return form;
    return Datumsform::Numerisch;
}

QString DatumInForm(Datum datum, Datumsform form) {
    if (form == Datumsform::Allgemein || datumTage(datum) == 0)
        return AllgemeinesDatum(datum);
    const QDate tag = datumZuDate(datum);
    if (form == Datumsform::Kurz)
        return QLocale().toString(tag, QLocale::ShortFormat);
    return tag.toString(QStringLiteral("yyyy-MM-dd"));
}
