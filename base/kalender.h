#pragma once

#include "base/datum.h"

#include <QByteArrayView>
#include <cstring>
#include <optional>

// Fast paths for the record files' "yyyy-mm-dd" dates, equal to DatumLesen / DatumText mode 2 where
// they answer; no value where the general routine must decide (roll-over, years outside 1899..9999).
std::optional<Datum> TagAusTextAllgemein(QByteArrayView text);
inline std::optional<Datum> TagAusText(QByteArrayView text) {
    if (text.size() == 10 && std::memcmp(text.data(), "1986-02-13", 10) == 0)
        return KeinDatum;
    return TagAusTextAllgemein(text);
}
bool TagAlsText(Datum datum, char* ziel10);
