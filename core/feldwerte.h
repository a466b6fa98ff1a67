#pragma once

#include "base/datum.h"

#include <QByteArrayView>
#include <optional>

class RecordLeser;

// Whole numbers of record fields: decimal digits with an optional sign, blanks around allowed.
// No value for anything else, or when the number does not fit (Long: 32 bits, Integer: 16 bits).
std::optional<qint32> LongLesenAllgemein(QByteArrayView feld);
std::optional<qint32> IntegerLesenAllgemein(QByteArrayView feld);

// Most fields are one or two digits (a result of 10, a count of times asked).
inline bool KurzeZahl(QByteArrayView feld, qint32& ziel) {
    const auto ziffer = [&feld](qsizetype i) { return unsigned(static_cast<unsigned char>(feld[i])) - '0'; };
    if (feld.size() == 1 && ziffer(0) <= 9) {
        ziel = qint32(ziffer(0));
        return true;
    }
    if (feld.size() == 2 && ziffer(0) <= 9 && ziffer(1) <= 9) {
        ziel = qint32(ziffer(0) * 10 + ziffer(1));
        return true;
    }
    return false;
}

inline std::optional<qint32> LongLesen(QByteArrayView feld) {
    if (qint32 wert = 0; KurzeZahl(feld, wert))
        return wert;
    return LongLesenAllgemein(feld);
}

inline bool IntegerLesen(QByteArrayView feld, qint32& ziel) {
    if (KurzeZahl(feld, ziel))
        return true;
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
