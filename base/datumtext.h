#pragma once

#include "base/datum.h"

#include <QString>
#include <optional>

// Locale-independent date texts of the record files.
// Mode 1 (and any other value but 2 and 3): "2004-03-07 08:05:09"; 2: "2004-03-07"; 3: "08:05:09".
QString DatumText(Datum datum, int modus);

// Reads what DatumText writes; mode -1 chooses by length (8: time, 10: date, else both).
// Digits are read at fixed places; a non-digit there gives no value (the readers treat it as damage).
// Out-of-range parts roll over as the date constructors do (month 13 is January of the next year).
std::optional<Datum> DatumLesen(const QString& text, int modus);
