#pragma once

#include "base/datum.h"

#include <QString>
#include <array>

// One word with its learning history; slot 0 of each history is the newest.
struct Vokabel {
    qint32 AnzahlAbfragen = 0;
    QString Fremdwort;
    QString Deutschwort; // the meaning, labelled "English:"
    QString Anmerkung;
    std::array<qint32, 5> ErgebnisseEN{}; // the meaning was the answer
    std::array<Datum, 5> AbfragedatumEN{KeinDatum, KeinDatum, KeinDatum, KeinDatum, KeinDatum};
    std::array<qint32, 5> ErgebnisseFL{}; // the foreign word was the answer
    std::array<Datum, 5> AbfragedatumFL{KeinDatum, KeinDatum, KeinDatum, KeinDatum, KeinDatum};
    qint32 Wert = 0;       // scratch: knowledge score or quiz priority, never written
    qint32 LektionNr = -1; // source unit in a multi-unit quiz
};
