/*
 * Parses whole numbers and dates from record fields. ganzzahl does the checked decimal parse
 * behind the Long and Integer readers. DatumFeldLeser::lesen picks a date parser by Art and
 * remembers the last field it parsed successfully, so a repeated text is not parsed again.
 */
#include "core/feldwerte.h"

#include "base/datumtext.h"
#include "base/lokalesdatum.h"
#include "base/recordleser.h"
#include "base/kalender.h"
#include "core/serialdatum.h"

#include <limits>

namespace {

// Blanks and tabs at both ends are skipped; an empty field or a lone sign gives nullopt.
std::optional<qint64> ganzzahl(QByteArrayView feld, qint64 minimum, qint64 maximum) {
    qsizetype i = 0;
    qsizetype n = feld.size();
    while (i < n && (feld[i] == ' ' || feld[i] == '\t'))
        ++i;
    while (n > i && (feld[n - 1] == ' ' || feld[n - 1] == '\t'))
        --n;
    bool negativ = false;
    if (i < n && (feld[i] == '-' || feld[i] == '+')) {
        negativ = feld[i] == '-';
        ++i;
    }
    if (i >= n)
        return std::nullopt;
    qint64 wert = 0;
    for (; i < n; ++i) {
        const char c = feld[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        wert = wert * 10 + (c - '0');
        // The loop stops as soon as the value passes maximum + 1, so long digit strings cannot
        // overflow qint64. maximum + 1 itself is still let through because the negative minimum
        // lies one beyond maximum: "-2147483648" reaches 2147483648 here and then becomes the
        // 32-bit minimum.
        if (wert > maximum + 1)
            return std::nullopt;
    }
    if (negativ)
        wert = -wert;
    // The range is checked after the sign is applied: "+32768" gets through the loop for a 16-bit
    // maximum of 32767 but is rejected here.
    if (wert < minimum || wert > maximum)
        return std::nullopt;
    return wert;
}

} // namespace

std::optional<qint32> LongLesenAllgemein(QByteArrayView feld) {
    const auto wert = ganzzahl(feld, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    return wert ? std::optional<qint32>(qint32(*wert)) : std::nullopt;
}

std::optional<qint32> IntegerLesenAllgemein(QByteArrayView feld) {
    const auto wert = ganzzahl(feld, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    return wert ? std::optional<qint32>(qint32(*wert)) : std::nullopt;
}

std::optional<Datum> DatumFeldLeser::lesen(const RecordLeser& leser, QByteArrayView feld, Art art) {
    if (art == Art::DatumText) {
        // For DatumText, TagAusText is tried first; the cache and the full parse are used only
        // when it gives no value.
        if (const auto tag = TagAusText(feld))
            return tag;
    }
    // The cache compares the raw bytes together with the Art, so the same bytes read under another
    // Art are parsed again.
    if (gueltig_ && art == letzteArt_ && feld == letzterText_)
        return letzterWert_;

    std::optional<Datum> wert;
    switch (art) {
    case Art::DatumText:
        wert = DatumLesen(leser.text(feld), 2);
        break;
    case Art::ZeitText:
        wert = DatumLesen(leser.text(feld), 3);
        break;
    case Art::Serial:
        wert = SerialDatumLesen(leser.text(feld));
        break;
    case Art::Lokal:
        wert = LokalesDatumLesen(leser.text(feld));
        break;
    }
    // Only successful parses are remembered; a failing field leaves the previous entry in place.
    if (wert) {
        letzterText_ = feld.toByteArray();
        letzterWert_ = *wert;
        letzteArt_ = art;
        gueltig_ = true;
    }
    return wert;
}
