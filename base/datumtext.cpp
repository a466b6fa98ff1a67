#include "base/datumtext.h"

#include <cmath>

namespace {

std::optional<int> ziffern(const QString& text, qsizetype von, qsizetype anzahl) {
    if (von < 0 || von + anzahl > text.size())
        return std::nullopt;
    int wert = 0;
    for (qsizetype i = von; i < von + anzahl; ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        wert = wert * 10 + (c.unicode() - u'0');
    }
    return wert;
}

// The platform's DateSerial: months and days outside their range roll over; years below 100 take the
// two-digit window (0-29 this century, 30-99 the last).
std::optional<QDate> datumSerial(int jahr, int monat, int tag) {
    if (jahr < 30)
        jahr += 2000;
    else if (jahr < 100)
        jahr += 1900;
    const int monate = jahr * 12 + (monat - 1);
    const QDate erster(monate / 12, monate % 12 + 1, 1);
    if (!erster.isValid())
        return std::nullopt;
    const QDate ergebnis = erster.addDays(tag - 1);
    if (!ergebnis.isValid() || ergebnis.year() < 100 || ergebnis.year() > 9999)
        return std::nullopt;
    return ergebnis;
}

} // namespace

QString DatumText(Datum datum, int modus) {
    // Split by hand: a local date-time would move a time inside a daylight-saving gap.
    double tage = std::trunc(datum);
    qint64 sekunden = std::llround(std::fabs(datum - tage) * 86400.0);
    if (sekunden >= 86400) {
        sekunden -= 86400;
        tage += datum < 0 ? -1 : 1;
    }
    const QString tag = QDate(1899, 12, 30).addDays(qint64(tage)).toString(u"yyyy-MM-dd");
    const QString uhr = QTime(0, 0).addSecs(int(sekunden)).toString(u"HH:mm:ss");
    if (modus == 2)
        return tag;
    if (modus == 3)
        return uhr;
    return tag + u' ' + uhr;
}

std::optional<Datum> DatumLesen(const QString& text, int modus) {
    if (modus == -1)
        modus = text.size() == 8 ? 3 : text.size() == 10 ? 2 : 1;

    // The time is added on the calendar, not to the serial number, so that days before the null day
    // (negative serials) keep their time of day; in UTC, so that no daylight-saving gap moves it.
    QDateTime ergebnis(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    if (modus == 1 || modus == 2) {
        const auto jahr = ziffern(text, 0, 4);
        const auto monat = ziffern(text, 5, 2);
        const auto tag = ziffern(text, 8, 2);
        if (!jahr || !monat || !tag)
            return std::nullopt;
        const auto datum = datumSerial(*jahr, *monat, *tag);
        if (!datum)
            return std::nullopt;
        ergebnis.setDate(*datum);
    }
    if (modus == 1 || modus == 3) {
        const qsizetype l = text.size();
        const auto stunde = ziffern(text, l - 8, 2);
        const auto minute = ziffern(text, l - 5, 2);
        const auto sekunde = ziffern(text, l - 2, 2);
        if (!stunde || !minute || !sekunde)
            return std::nullopt;
        ergebnis = ergebnis.addSecs(qint64(*stunde) * 3600 + *minute * 60 + *sekunde);
    }
    return datumAus(ergebnis);
}
