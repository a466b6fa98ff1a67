#pragma once

#include "core/feldwerte.h"
#include "core/vokabel.h"

#include <QString>

class RecordLeser;
class RecordSchreiber;

// Reads the 24 fields of one word line of a unit file of the given version. False when the line is
// damaged (too few fields, a number or date that does not convert); the word is then partly filled.
// Wert and LektionNr are left to the caller.
bool VokabelLesen(RecordLeser& leser, DatumFeldLeser& daten, bool version30, Vokabel& v);

// Appends the word's 24-field line, as "V 3.0" writes it.
void VokabelSchreiben(RecordSchreiber& schreiber, const Vokabel& v);

// The file's first line: "V 3.0" and the header dates.
void KopfSchreiben(RecordSchreiber& schreiber, const QString& kopf);
