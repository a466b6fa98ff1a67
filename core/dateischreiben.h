#pragma once

#include <QByteArray>
#include <QString>

// The classes of write failure the save messages tell apart.
enum class Schreibfehler { Keiner, DatentraegerVoll, ZugriffVerweigert, Sonstiger };

// The class of a failed write from the system's error number.
Schreibfehler SchreibfehlerAusErrno(int fehlernummer);

// Writes the whole file beside the target and renames it over the target, so that a failure at any
// point leaves the old file as it was.
Schreibfehler DateiSicherSchreiben(const QString& pfad, const QByteArray& daten);

// DateiSicherSchreiben, but with `sichern` the file as it was is first kept by SicherungAnlegen; a failed
// copy writes nothing and is a Sonstiger failure.
Schreibfehler DateiErsetzen(const QString& pfad, const QByteArray& daten, bool sichern);

// Keeps the file as it is as "<pfad>.bak", replacing an older copy. False when the copy failed.
bool SicherungAnlegen(const QString& pfad);
QString SicherungPfad(const QString& pfad);
