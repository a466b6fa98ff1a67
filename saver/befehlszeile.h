#pragma once

#include <QString>

// What the screensaver host asks for on the command line.
enum class Startart { Kennwort, Vorschau, Vollbild, Einstellungen };

// The command line without double quotes, trimmed, its first two characters upper-cased.
QString SchalterAus(const QString& befehlszeile);

Startart StartartAus(const QString& schalter);

// The host window's number in a command line such as "/p 1234" or "/p 0x4a0001f": the first pass over
// the text, dropping one leading character per pass, that finds a number other than 0 gives it.
// 0 when there is none; -1 when the number is too large for any window.
qint64 FensterHandleLesen(QString& text);
