/*
 * Reads a date as older unit files stored it. OrtsdatumLesen first takes a plain C-locale number
 * as a date serial. Otherwise it splits an optional time off after the first blank and tries each
 * format from Datumsformate in order, returning the first valid date joined with that time. The
 * format list is built once, on the first call.
 */
#include "saver/ortsdatum.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace {

QStringList Datumsformate() {
    const QLocale ort = QLocale::system();
    QStringList formate{ort.dateFormat(QLocale::ShortFormat)};
    formate << QStringLiteral("d.M.yyyy") << QStringLiteral("d.M.yy") << QStringLiteral("M/d/yyyy")
            << QStringLiteral("M/d/yy") << QStringLiteral("yyyy-M-d") << QStringLiteral("d-M-yyyy");
    // The system's short format may equal one of the fixed forms; removing duplicates keeps it
    // first and spares a second parse.
    formate.removeDuplicates();
    return formate;
}

QDate DatumMitFormat(const QString& text, const QString& format) {
    // For example "1.2.25" with d.M.yy parses as 1925 and becomes 2025, while "1.2.45" stays 1945.
    QDate tag = QDate::fromString(text, format);
    // Two-digit years name 1930 to 2029, as the platform read them.
    if (tag.isValid() && !format.contains(QStringLiteral("yyyy")) && tag.year() < 1930)
        tag = tag.addYears(100);
    return tag;
}

} // namespace

std::optional<Datum> OrtsdatumLesen(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool zahl = false;
    const double serial = QLocale::c().toDouble(t, &zahl);
    // Infinity and NaN parse as numbers but give no date.
    if (zahl)
        return std::isfinite(serial) ? std::optional<Datum>(serial) : std::nullopt;

    static const QStringList formate = Datumsformate();
    const qsizetype blank = t.indexOf(u' ');
    const QString tagText = blank < 0 ? t : t.left(blank);
    // Only the first blank splits date from time: "1.2.2020 10:30" gives tagText "1.2.2020" and
    // zeitText "10:30".
    const QString zeitText = blank < 0 ? QString() : t.mid(blank + 1).trimmed();
    QTime zeit(0, 0);
    if (!zeitText.isEmpty()) {
        zeit = QTime::fromString(zeitText, QStringLiteral("H:mm:ss"));
        if (!zeit.isValid())
            zeit = QTime::fromString(zeitText, QStringLiteral("H:mm"));
        // A time that fits neither form rejects the whole text, not just the time.
        if (!zeit.isValid())
            return std::nullopt;
    }
    for (const QString& format : formate) {
        const QDate tag = DatumMitFormat(tagText, format);
        if (tag.isValid())
            return datumAus(QDateTime(tag, zeit));
    }
    return std::nullopt;
}
