#pragma once

#include "base/datum.h"

#include <QString>

class AppState;

// Replaces the protocol table with the contents of ProtokollPfad. Always 1.
int ProtokollLaden(AppState& s);

// Rewrites the protocol file from the table: 1 when written, 0 when not.
int ProtokollSpeichern(AppState& s);

// Seconds per answer with one decimal ("21.6", "12.0"); "" when nothing was graded.
QString ZeitProVokabelText(Datum dauer, qint32 abgefragt, const QString& dezimaltrenner);
