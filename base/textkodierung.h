#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Record files are written as UTF-8; files brought from Windows are read as Windows-1252.
bool IstGueltigesUtf8(QByteArrayView daten);
QString Windows1252Dekodieren(QByteArrayView daten);

enum class Kodierung { Ascii, Utf8, Windows1252 };
// Plain ASCII, else valid UTF-8, else Windows-1252.
Kodierung KodierungErkennen(QByteArrayView daten);

// UTF-8 when the bytes are valid UTF-8, else Windows-1252.
QString TextDekodieren(QByteArrayView daten);

// Checks and decodes UTF-8 in one pass into ziel, which has room for daten.size() units. Answers the
// units written, or -1 when the bytes are not valid UTF-8 (as IstGueltigesUtf8 judges them; ziel then
// holds a part). nichtAscii, when given, tells whether any character was beyond ASCII.
qsizetype Utf8Dekodieren(QByteArrayView daten, char16_t* ziel, bool* nichtAscii = nullptr);
