#pragma once

#include "base/datum.h"

#include <QByteArrayView>
#include <optional>

class RecordLeser;

// Whole numbers of record fields: decimal digits with an optional sign, blanks around allowed.
// No value for anything else, or when the number does not fit (Long: 32 bits, Integer: 16 bits).
std::optional<qint32> LongLesen(QByteArrayView feld);
std::optional<qint32> IntegerLesen(QByteArrayView feld);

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
