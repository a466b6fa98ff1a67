#pragma once

#include <QString>

// One value of the per-user settings store of the program, as its stored text.
QString einstellungLesen(const QString& abschnitt, const QString& schluessel, const QString& vorgabe);
void einstellungSchreiben(const QString& abschnitt, const QString& schluessel, const QString& wert);

// Numbers and booleans as the store keeps them ("-1" true, "0" false); a text that doesn't convert gives
// the default.
int einstellungZahl(const QString& abschnitt, const QString& schluessel, int vorgabe);
bool einstellungWahr(const QString& abschnitt, const QString& schluessel, bool vorgabe);
