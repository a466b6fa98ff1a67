#pragma once

#include <QString>
#include <QStringList>

class AppState;

// Loads the named units of the language folder, in order, into one word table (at most 6000 words,
// at most 150 units). 1 when loaded, missing units skipped; 0 when the words did not fit: the current
// single unit (LektionPfad) is then loaded again.
int MultiLektionenLaden(AppState& s, const QStringList& lektionen, const QString& sprachordner);

// Writes every unit of the run back to its own file in the language folder (the current language,
// SprachePfad, without one). A unit that was not loaded completely is not written. Always 1.
int MultiLektionenSpeichern(AppState& s, const QString& sprachordner);
int MultiLektionenSpeichern(AppState& s);
