#pragma once

#include "base/datum.h"

#include <QString>

// One quiz in the protocol.
struct ProtokollEintrag {
    qint32 AbgefragteBedeutung = 1; // direction setting 1..3 at the time of the quiz
    qint32 Prozent = 0;
    qint32 Richtig = 0;
    qint32 Abgefragt = 0;
    ::Datum Datum = 0;
    QString Benutzer;
    QString Lektion; // unit name, or "Multi Unit"
    qint32 Note = 0;
    ::Datum Dauer = 0;
    QString Sprache;
    qint32 Abfrageart = 0; // 0 typed, 1 multiple choice
    QString ZeitProVokabel;
};

// One unit of a multi-unit quiz.
struct MultiLektion {
    QString Name;
    QString Dateiversion;
    Datum ErstelltAm = KeinDatum;
    Datum GeaendertAm = KeinDatum;
    Datum AbgefragtAm = KeinDatum;
    bool Unvollstaendig = false; // not every word was loaded: never written back
    bool Gemischt = false;       // read completely, but in two encodings: kept as .bak before the write-back
};

struct SuchTrefferEintrag {
    QString Fremdwort;
    QString Deutschwort;
    QString Lektion;
    QString Anmerkung;
};

// A request to the info popup window; position in screen pixels.
struct InfoFensterDaten {
    QString Titel;
    qint32 Art = 0;
    QString Text;
    qint32 X = 0;
    qint32 Y = 0;
};
