/*
 * Writes Datum values as locale date text and chooses a date form for a column. A caller-supplied
 * function measures widths over a sample of dates; the long form is taken if it fits, then the
 * short form, otherwise whichever of the three forms is narrowest.
 */
#include "core/allgemeinesdatum.h"

#include <QLocale>
#include <algorithm>
#include <array>

namespace {

// The locale's short date format with its two-digit year written with four digits; quoted text stays.
QString vierstelligesJahr(const QString& format) {
    // Each apostrophe toggles the quoted state. Outside quotes, a run of exactly two 'y' becomes
    // "yyyy" and other runs stay, so "M/d/yy" becomes "M/d/yyyy" while "dd.MM.yyyy" is unchanged.
    QString aus;
    bool zitat = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'')
            zitat = !zitat;
        if (zitat || c != u'y') {
            aus += c;
            continue;
        }
        qsizetype n = 1;
        while (i + n < format.size() && format.at(i + n) == u'y')
            ++n;
        aus += n == 2 ? QStringLiteral("yyyy") : format.mid(i, n);
        i += n - 1;
    }
    return aus;
}

struct Formbreite {
    Datumsform form;
    qreal breite;
};

std::array<Formbreite, 3> formbreiten(const std::function<qreal(const QString&)>& breite) {
    // The short form first: of forms equally narrow, the locale's own.
    return {{{Datumsform::Kurz, DatumsformBreite(breite, Datumsform::Kurz)},
             {Datumsform::Lang, DatumsformBreite(breite, Datumsform::Lang)},
             {Datumsform::Numerisch, DatumsformBreite(breite, Datumsform::Numerisch)}}};
}

// min_element keeps the first of equal widths, so the order set in formbreiten decides ties.
const Formbreite& schmalste(const std::array<Formbreite, 3>& formen) {
    return *std::min_element(formen.begin(), formen.end(),
                             [](const Formbreite& a, const Formbreite& b) { return a.breite < b.breite; });
}

} // namespace

QString AllgemeinesDatum(Datum datum, Datumsform form) {
    const QLocale ort;
    const QDateTime zeit = datumZuDateTime(datum);
    // The long time format carries the seconds; the remaining spaces are trimmed before use.
    QString zeitFormat = ort.timeFormat(QLocale::LongFormat);
    zeitFormat.remove(u't'); // the long form names the time zone
    const QString datumText = DatumInForm(datum, form);
    const QString zeitText = ort.toString(zeit.time(), zeitFormat.trimmed());
    // The midnight check comes first, so day 0 at midnight gives the date text, not the time.
    if (zeit.time() == QTime(0, 0))
        return datumText;
    if (datumTage(datum) == 0)
        return zeitText;
    return datumText + u' ' + zeitText;
}

qreal DatumsformBreite(const std::function<qreal(const QString&)>& breite, Datumsform form) {
    // Month and weekday names differ in width.
    qreal groesste = 0;
    // Twelve months times days 22 to 28 cover every weekday in every month's name: 84 dates, of
    // which the widest counts.
    for (int monat = 1; monat <= 12; ++monat)
        for (int tag = 22; tag <= 28; ++tag)
            groesste = std::max(groesste, breite(DatumInForm(datumAus(QDate(2000, monat, tag)), form)));
    return groesste;
}

Datumsform DatumsformFuer(const std::function<qreal(const QString&)>& breite, qreal platz) {
    const std::array<Formbreite, 3> formen = formbreiten(breite);
    const auto& [kurz, lang, numerisch] = formen;
    // For example, with long 90, short 70, numeric 80 and platz 75, the result is Kurz. With platz
    // 60, it is Kurz again, as the narrowest.
    if (lang.breite <= platz)
        return Datumsform::Lang;
    if (kurz.breite <= platz)
        return Datumsform::Kurz;
    return schmalste(formen).form;
}

qreal SchmalsteDatumsbreite(const std::function<qreal(const QString&)>& breite) {
    return schmalste(formbreiten(breite)).breite;
}

QString DatumInForm(Datum datum, Datumsform form) {
    const QDate tag = datumZuDate(datum);
    switch (form) {
    case Datumsform::Lang:
        return QLocale().toString(tag, vierstelligesJahr(QLocale().dateFormat(QLocale::ShortFormat)));
    case Datumsform::Kurz:
        return QLocale().toString(tag, QLocale::ShortFormat);
    case Datumsform::Numerisch:
        // Numerisch falls out of the switch to the ISO form below.
        break;
    }
    return tag.toString(QStringLiteral("yyyy-MM-dd"));
}
