#pragma once

#include "base/datum.h"

#include <QByteArrayView>
#include <optional>

class RecordLeser;

// Whole numbers of record fields: decimal digits with an optional sign, blanks around allowed.
// No value for anything else, or when the number does not fit (Long: 32 bits, Integer: 16 bits).
std::optional<qint32> LongLesenAllgemein(QByteArrayView feld);
std::optional<qint32> IntegerLesenAllgemein(QByteArrayView feld);

// Most fields are a single digit.
inline std::optional<qint32> LongLesen(QByteArrayView feld) {
    if (feld.size() == 1 && feld[0] >= '0' && feld[0] <= '9')
        return feld[0] - '0';
    return LongLesenAllgemein(feld);
}

inline bool IntegerLesen(QByteArrayView feld, qint32& ziel) {
    if (feld.size() == 1 && feld[0] >= '0' && feld[0] <= '9') {
        ziel = feld[0] - '0';
        return true;
    }
    const auto wert = IntegerLesenAllgemein(feld);
    ziel = wert.value_or(0);
    return wert.has_value();
}

// Date fields as each file version writes them: "yyyy-mm-dd" / "hh:nn:ss" in "V 3.0", a serial number
// in "V 2.5" (where the Part's file says so), locale texts in older files.
class DatumFeldLeser {
public:
    enum class Art { DatumText, ZeitText, Serial, Lokal };

    std::optional<Datum> lesen(const RecordLeser& leser, QByteArrayView feld, Art art);

private:
    // Most history slots repeat one of a few texts; the last one read is kept.
    QByteArray letzterText_;
    Datum letzterWert_ = KeinDatum;
    Art letzteArt_ = Art::Lokal;
    bool gueltig_ = false;
};
