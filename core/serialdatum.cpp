/*
 * Parses the text with ZahlLesen and answers the value only when SerialImBereich accepts it.
 */
#include "core/serialdatum.h"

#include "base/lokalesdatum.h"
#include "core/zahlformat.h"

std::optional<Datum> SerialDatumLesen(QStringView text) {
    const double wert = ZahlLesen(text.toString());
    return SerialImBereich(wert) ? std::optional<Datum>(wert) : std::nullopt;
}
