#include "core/allgemeinesdatum.h"

#include <QLocale>
#include <algorithm>
#include <array>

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

Datumsform DatumsformFuer(const std::function<qreal(const QString&)>& breite, qreal platz) {
    // Month and weekday names differ in width, and so do the hours of a 12-hour clock: a form is as wide as
    // the widest of them.
    const auto formBreite = [&breite](Datumsform form) {
        qreal groesste = 0;
        for (int monat = 1; monat <= 12; ++monat)
            for (int tag = 22; tag <= 28; ++tag)
                for (const QTime uhrzeit : {QTime(10, 58, 58), QTime(22, 58, 58)})
                    groesste = std::max(
                        groesste,
                        breite(DatumInForm(datumAus(QDateTime(QDate(2000, monat, tag), uhrzeit)), form)));
        return groesste;
    };
    struct Kandidat {
        Datumsform form;
        qreal breite;
    };
    std::array<Kandidat, 3> formen{{{Datumsform::Allgemein, formBreite(Datumsform::Allgemein)},
                                    {Datumsform::Kurz, formBreite(Datumsform::Kurz)},
                                    {Datumsform::Numerisch, formBreite(Datumsform::Numerisch)}}};
    // After the date with its time, the wider of the two date forms says more (a month's name, a four-digit
    // year) where it fits; which one is wider depends on the locale.
    if (formen[2].breite > formen[1].breite)
        std::swap(formen[1], formen[2]);
    for (const Kandidat& k : formen)
        if (k.breite <= platz)
            return k.form;
    return std::min_element(formen.begin(), formen.end(),
                            [](const Kandidat& a, const Kandidat& b) { return a.breite < b.breite; })
        ->form;
}

QString DatumInForm(Datum datum, Datumsform form) {
    if (form == Datumsform::Allgemein || datumTage(datum) == 0)
        return AllgemeinesDatum(datum);
    const QDate tag = datumZuDate(datum);
    if (form == Datumsform::Kurz)
        return QLocale().toString(tag, QLocale::ShortFormat);
    return tag.toString(QStringLiteral("yyyy-MM-dd"));
}
