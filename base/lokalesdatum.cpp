/*
 * Turns the date and time texts of older files into a Datum. A plain number is taken as a serial;
 * anything else must match one pattern made of an optional date group and an optional time group.
 * The date group's three numbers go to datumAusTeilen, which picks their order and widens short
 * years. The time adds its fraction of a day to the date, or to 0 when the text has no date.
 */
#include "base/lokalesdatum.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

// The three numbers of the date in the order written, plus the digit count of the first, which
// alone tells a year-first date from a year-last one.
struct Teile {
    int a = 0, b = 0, c = 0;
    int laengeA = 0;
};

// Takes the order from the system's short date format: "dd.MM.yyyy" puts the day first, "M/d/yyyy"
// the month. A format without either letter counts as day first.
bool tagZuerst() {
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    const qsizetype tag = format.indexOf(u'd');
    const qsizetype monat = format.indexOf(u'M');
    if (tag < 0 || monat < 0)
        return true;
    return tag < monat;
}

std::optional<Datum> datumAusTeilen(const Teile& t) {
    int jahr = 0, monat = 0, tag = 0;
    // A first group of three or four digits, as in "1986-02-13", is the year; then the order is
    // fixed, with no swap or widening.
    if (t.laengeA >= 3) {
        jahr = t.a;
        monat = t.b;
        tag = t.c;
    } else {
        jahr = t.c;
        if (tagZuerst()) {
            tag = t.a;
            monat = t.b;
        } else {
            monat = t.a;
            tag = t.b;
        }
        // "13/2/1986" under a month-first locale becomes day 13, month 2.
        if (monat > 12 && tag <= 12)
            std::swap(monat, tag);
        // 29 becomes 2029, 30 becomes 1930.
        if (jahr < 30)
            jahr += 2000;
        else if (jahr < 100)
            jahr += 1900;
    }
    const QDate datum(jahr, monat, tag);
    // After widening, a year below 100 can only come from a year-first group such as "0099".
    if (!datum.isValid() || jahr < 100)
        return std::nullopt;
    return datumAus(datum);
}

} // namespace

std::optional<Datum> LokalesDatumLesen(QStringView text) {
    bool zahl = false;
    // The C locale makes "." the decimal point whatever the system locale. A number outside the
    // valid years gives no value and is not tried against the pattern.
    const double serial = QLocale::c().toDouble(text.trimmed(), &zahl);
    if (zahl)
        return SerialImBereich(serial) ? std::optional<Datum>(serial) : std::nullopt;

    static const QRegularExpression muster(
        QStringLiteral(R"(^\s*(?:(\d{1,4})[./-](\d{1,2})[./-](\d{1,4})\.?)?\s*)"
                       R"((?:(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?\s*([AaPp][Mm])?)?\s*$)"));
    const auto treffer = muster.match(text.toString());
    if (!treffer.hasMatch())
        return std::nullopt;
    const bool mitDatum = treffer.hasCaptured(1);
    const bool mitZeit = treffer.hasCaptured(4);
    // The pattern also matches a text of blanks only.
    if (!mitDatum && !mitZeit)
        return std::nullopt;

    Datum ergebnis = 0;
    if (mitDatum) {
        const Teile t{treffer.capturedView(1).toInt(), treffer.capturedView(2).toInt(),
                      treffer.capturedView(3).toInt(), int(treffer.capturedView(1).size())};
        const auto datum = datumAusTeilen(t);
        if (!datum)
            return std::nullopt;
        ergebnis = *datum;
    }
    if (mitZeit) {
        int stunde = treffer.capturedView(4).toInt();
        const int minute = treffer.capturedView(5).toInt();
        const int sekunde = treffer.hasCaptured(6) ? treffer.capturedView(6).toInt() : 0;
        // With AM/PM, 12 AM becomes 0, 12 PM stays 12 and 2 PM becomes 14; an hour of 0 or 13 is
        // refused.
        if (treffer.hasCaptured(7)) {
            if (stunde < 1 || stunde > 12)
                return std::nullopt;
            const bool nachmittags = treffer.capturedView(7).at(0).toLower() == u'p';
            stunde = stunde % 12 + (nachmittags ? 12 : 0);
        }
        if (stunde > 23 || minute > 59 || sekunde > 59)
            return std::nullopt;
        // For 14:05:00 this adds 50700/86400, about 0.587.
        ergebnis += double(stunde * 3600 + minute * 60 + sekunde) / 86400.0;
    }
    return ergebnis;
}

bool SerialImBereich(double serial) {
    constexpr double erster = -657434.0;  // 100-01-01
    constexpr double letzter = 2958466.0; // 10000-01-01
    // The range is half-open, so any time on the last day of 9999 still passes.
    return serial >= erster && serial < letzter;
}
