#include "base/datumtext.h"

namespace {

std::optional<int> ziffern(const QString& text, qsizetype von, qsizetype anzahl)
{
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

// The platform's DateSerial: months and days outside their range roll over.
std::optional<Datum> datumSerial(int jahr, int monat, int tag)
{
    const int monate = jahr * 12 + (monat - 1);
    const QDate erster(monate / 12, monate % 12 + 1, 1);
    if (!erster.isValid())
        return std::nullopt;
    const QDate ergebnis = erster.addDays(tag - 1);
    if (!ergebnis.isValid() || ergebnis.year() < 100 || ergebnis.year() > 9999)
        return std::nullopt;
    return datumAus(ergebnis);
}

Datum zeitSerial(int stunde, int minute, int sekunde)
{
    return double(stunde * 3600 + minute * 60 + sekunde) / 86400.0;
}

} // namespace

QString DatumText(Datum datum, int modus)
{
    const QDateTime zeit = datumZuDateTime(datum);
    const QString tag = zeit.date().toString(u"yyyy-MM-dd");
    const QString uhr = zeit.time().toString(u"HH:mm:ss");
    if (modus == 2)
        return tag;
    if (modus == 3)
        return uhr;
    return tag + u' ' + uhr;
}

std::optional<Datum> DatumLesen(const QString& text, int modus)
{
    if (modus == -1)
        modus = text.size() == 8 ? 3 : text.size() == 10 ? 2 : 1;

    Datum ergebnis = 0;
    if (modus == 1 || modus == 2) {
        const auto jahr = ziffern(text, 0, 4);
        const auto monat = ziffern(text, 5, 2);
        const auto tag = ziffern(text, 8, 2);
        if (!jahr || !monat || !tag)
            return std::nullopt;
        const auto datum = datumSerial(*jahr, *monat, *tag);
        if (!datum)
            return std::nullopt;
        ergebnis = *datum;
    }
    if (modus == 1 || modus == 3) {
        const qsizetype l = text.size();
        const auto stunde = ziffern(text, l - 8, 2);
        const auto minute = ziffern(text, l - 5, 2);
        const auto sekunde = ziffern(text, l - 2, 2);
        if (!stunde || !minute || !sekunde)
            return std::nullopt;
        ergebnis += zeitSerial(*stunde, *minute, *sekunde);
    }
    return ergebnis;
}
