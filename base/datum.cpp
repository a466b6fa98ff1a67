#include "base/datum.h"

#include <cmath>

namespace {
// Made on first use: a date worked out while another file's globals are set up needs it already.
QDate nullTag() {
    static const QDate tag(1899, 12, 30);
    return tag;
}
constexpr qint64 msProTag = 86400000;
} // namespace

Datum datumAus(const QDateTime& zeit) {
    const qint64 tage = nullTag().daysTo(zeit.date());
    const double anteil = double(zeit.time().msecsSinceStartOfDay()) / double(msProTag);
    return tage >= 0 ? double(tage) + anteil : double(tage) - anteil;
}

Datum datumAus(const QDate& tag) {
    return double(nullTag().daysTo(tag));
}

QDateTime datumZuDateTime(Datum datum) {
    const double tage = std::trunc(datum);
    const double anteil = std::fabs(datum - tage);
    qint64 sekunden = std::llround(anteil * 86400.0);
    qint64 ganzeTage = qint64(tage);
    if (sekunden >= 86400) {
        sekunden -= 86400;
        ganzeTage += datum < 0 ? -1 : 1;
    }
    const QDate tag = nullTag().addDays(ganzeTage);
    const QTime uhrzeit = QTime(0, 0).addSecs(int(sekunden));
    QDateTime ergebnis(tag, uhrzeit);
    // A stored wall-clock time that falls into a daylight-saving gap keeps its fields rather than vanishing.
    if (!ergebnis.isValid() || ergebnis.time() != uhrzeit)
        ergebnis = QDateTime(tag, uhrzeit, Qt::UTC);
    return ergebnis;
}

QDate datumZuDate(Datum datum) {
    return datumZuDateTime(datum).date();
}

int datumTage(Datum datum) {
    return int(std::floor(datum));
}
