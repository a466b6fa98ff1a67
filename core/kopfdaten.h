#pragma once

#include "base/datum.h"

#include <QString>

// The unit header's three dates as one text: created, modified, quizzed, each "yyyy-mm-dd hh:nn:ss",
// joined by "<<>>".
QString KopfDatenText(Datum erstellt, Datum geaendert, Datum abgefragt);

// Reads a header text of the given file version. A date without a part keeps its value; any part that
// does not convert makes all three KeinDatum, and so do an empty text, "V 1.0" and unknown versions.
void KopfDatenLesen(const QString& text, const QString& version, Datum& erstellt, Datum& geaendert,
                    Datum& abgefragt);
