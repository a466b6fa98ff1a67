#include "mappe/zellwert.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <cmath>

namespace {

// The first section of a format code without what never decides its kind: quoted texts, escaped and
// padding characters, colours and conditions. The letters of elapsed-time brackets ([h], [mm], [ss]) are
// kept apart.
struct Formatkern {
    QString zeichen;
    QString verstrichen;
};

Formatkern formatKern(const QString& code) {
    Formatkern kern;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u';')
            break;
        if (c == u'"') {
            const qsizetype ende = code.indexOf(u'"', i + 1);
            i = ende < 0 ? code.size() : ende;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype ende = code.indexOf(u']', i + 1);
            const QString innen = code.mid(i + 1, ende < 0 ? -1 : ende - i - 1).toLower();
            if (!innen.isEmpty() && (innen.count(innen[0]) == innen.size()) &&
                (innen[0] == u'h' || innen[0] == u'm' || innen[0] == u's'))
                kern.verstrichen += innen[0];
            i = ende < 0 ? code.size() : ende;
        } else {
            kern.zeichen += c.toLower();
        }
    }
    return kern;
}

Zahlformat eingebautesFormat(int id) {
    // 32 and 33 are the hours and minutes (and seconds) of the East Asian tables, in each of their locales;
    // the rest of those ids are dates in some of them.
    if (id == 32 || id == 33 || (id >= 18 && id <= 21) || id == 45 || id == 47)
        return Zahlformat::Zeit;
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return Zahlformat::Datum;
    if (id == 46) // [h]:mm:ss
        return Zahlformat::Stunden;
    if (id == 22)
        return Zahlformat::DatumZeit;
    return Zahlformat::Zahl;
}

// The whole elapsed time in `einheit` seconds, then what remains of it in minutes and seconds.
QString verstricheneZeit(qint64 sekunden, qint64 einheit) {
    QString text = QString::number(sekunden / einheit).rightJustified(2, u'0');
    for (qint64 teil = einheit; teil > 1; teil /= 60)
        text += u':' + QString::number(sekunden % teil / (teil / 60)).rightJustified(2, u'0');
    return text;
}

} // namespace

Zahlformat ZahlformatBestimmen(int id, const QString& code) {
    if (code.isEmpty())
        return eingebautesFormat(id);
    Formatkern kern = formatKern(code);
    if (kern.zeichen.contains(u"general"))
        return Zahlformat::Zahl;
    // The largest unit in brackets counts: "[h]:[mm]" counts hours.
    if (kern.verstrichen.contains(u'h'))
        return Zahlformat::Stunden;
    if (kern.verstrichen.contains(u'm'))
        return Zahlformat::Minuten;
    if (kern.verstrichen.contains(u's'))
        return Zahlformat::Sekunden;
    QString& zeichen = kern.zeichen;
    bool zeit = false;
    for (const QString& marke : {QStringLiteral("am/pm"), QStringLiteral("a/p")}) {
        if (zeichen.contains(marke)) {
            zeit = true;
            zeichen.remove(marke);
        }
    }
    bool datum = false;
    bool monatOderMinute = false;
    for (qsizetype i = 0; i < zeichen.size(); ++i) {
        const QChar c = zeichen[i];
        if (c == u'e' && i + 1 < zeichen.size() && (zeichen[i + 1] == u'+' || zeichen[i + 1] == u'-'))
            ++i; // the exponent of a scientific format ("0.00E+00"), not a year
        else if (c == u'y' || c == u'd' || c == u'e' || c == u'g')
            datum = true;
        else if (c == u'h' || c == u's')
            zeit = true;
        else if (c == u'm')
            monatOderMinute = true;
    }
    if (monatOderMinute && !zeit)
        datum = true; // "mmm" alone is a month
    if (datum && zeit)
        return Zahlformat::DatumZeit;
    if (datum)
        return Zahlformat::Datum;
    return zeit ? Zahlformat::Zeit : Zahlformat::Zahl;
}

QString ZahlAlsText(double wert) {
    if (!std::isfinite(wert))
        return QStringLiteral("#NUM!");
    if (wert == 0)
        return QStringLiteral("0");
    QString t = QString::number(wert, 'g', 15);
    const qsizetype e = t.indexOf(u'e');
    if (e >= 0) {
        t[e] = u'E';
        // "1E+20", "1.5E-07": the exponent with at least two digits, as a spreadsheet shows it
        QString exponent = t.mid(e + 2);
        while (exponent.size() > 2 && exponent.startsWith(u'0'))
            exponent.remove(0, 1);
        t = t.left(e + 2) + exponent.rightJustified(2, u'0');
    }
    return t;
}

QString DatumAlsText(double serial, Zahlformat art, bool origin1904) {
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466) // up to 9999-12-31
        return ZahlAlsText(serial);
    const qint64 sekunden = std::llround(serial * 86400.0);
    qint64 tage = sekunden / 86400;
    if (art == Zahlformat::Datum) {
        // No time shown, none rounded: the day the value lies in. Less than a ten-thousandth of a second
        // short of midnight is a float's error, and midnight.
        tage = qint64(serial);
        if ((double(tage + 1) - serial) * 86400 < 1e-4)
            ++tage;
    }
    const QTime zeit = QTime(0, 0).addSecs(int(sekunden % 86400));
    // The 1900 system counts a 29 February 1900 that never was: serials before it start a day later.
    QDate ursprung = origin1904 ? QDate(1904, 1, 1) : QDate(1899, 12, tage < 60 ? 31 : 30);
    const QDate datum = ursprung.addDays(tage);
    switch (art) {
    case Zahlformat::Datum:
        return datum.toString(QStringLiteral("yyyy-MM-dd"));
    case Zahlformat::Zeit:
        return zeit.toString(QStringLiteral("HH:mm:ss"));
    case Zahlformat::DatumZeit:
        return datum.toString(QStringLiteral("yyyy-MM-dd")) + u' ' +
               zeit.toString(QStringLiteral("HH:mm:ss"));
    case Zahlformat::Stunden:
        return verstricheneZeit(sekunden, 3600);
    case Zahlformat::Minuten:
        return verstricheneZeit(sekunden, 60);
    case Zahlformat::Sekunden:
        return verstricheneZeit(sekunden, 1);
    case Zahlformat::Zahl:
        break;
    }
    return ZahlAlsText(serial);
}

std::optional<IsoDatum> IsoDatumLesen(QStringView text, bool origin1904) {
    static const QRegularExpression muster(QStringLiteral(
        R"(^(?:(\d{4})-(\d{2})-(\d{2}))?(?:(?:^T?|[T ])(\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?)?)"
        R"((?:Z|[+-]\d{2}(?::?\d{2})?)?$)"));
    const QRegularExpressionMatch m = muster.match(text.trimmed());
    const bool mitDatum = m.hasMatch() && m.hasCaptured(1);
    const bool mitZeit = m.hasMatch() && m.hasCaptured(4);
    if (!mitDatum && !mitZeit)
        return std::nullopt;
    const int stunde = m.capturedView(4).toInt();
    const int minute = m.capturedView(5).toInt();
    const int sekunde = m.capturedView(6).toInt();
    if (stunde > 23 || minute > 59 || sekunde > 59)
        return std::nullopt;
    const QStringView ziffern = m.capturedView(7).left(9); // a fraction of a second: rounded when shown
    const double bruch = ziffern.isEmpty() ? 0 : ziffern.toDouble() / std::pow(10.0, double(ziffern.size()));
    const double zeit = (stunde * 3600 + minute * 60 + sekunde + bruch) / 86400.0;
    qint64 tage = 0;
    if (mitDatum) {
        const QDate datum(m.capturedView(1).toInt(), m.capturedView(2).toInt(), m.capturedView(3).toInt());
        if (!datum.isValid())
            return std::nullopt;
        // The 1900 system counts a 29 February 1900 that never was: days before it count from a day later.
        tage = origin1904 ? QDate(1904, 1, 1).daysTo(datum) : QDate(1899, 12, 30).daysTo(datum);
        if (!origin1904 && tage <= 60)
            --tage;
        if (tage < 0)
            return std::nullopt;
    }
    const Zahlformat art = !mitDatum             ? Zahlformat::Zeit
                           : mitZeit && zeit > 0 ? Zahlformat::DatumZeit
                                                 : Zahlformat::Datum;
    return IsoDatum{double(tage) + zeit, art};
}

QString WahrheitswertAlsText(bool wert) {
    return wert ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}
