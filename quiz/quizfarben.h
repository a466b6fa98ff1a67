/*
 * Named colour constants for the quiz windows, kept as plain integers so they can go wherever a
 * stored colour value is expected.
 */
#pragma once

#include <QtGlobal>

// Colours of the quiz windows, as stored colour values (&HBBGGRR).
namespace QuizFarbe {
inline constexpr qint32 Richtig = 0x8000;
inline constexpr qint32 Falsch = 0xC0;
inline constexpr qint32 InfoZeile = 0x800000;
inline constexpr qint32 Abgefragt = 0x80C0FF;
inline constexpr qint32 Ueberschrift = 0xFBCDB5;
inline constexpr qint32 AnzahlAbfragen = 0xB16138;
inline constexpr qint32 Antworthilfe = 0xFFE3D5;
// Written unsigned and cast, because the value is too large for a signed 32-bit literal; the
// result is negative.
inline constexpr qint32 Arbeitsflaeche = qint32(0x8000000Cu);
inline constexpr qint32 Weiss = 0xFFFFFF;
inline constexpr qint32 Fussleiste = 0xE0E0E0;
// Same value as Abgefragt.
inline constexpr qint32 Linie1 = 0x80C0FF;
inline constexpr qint32 Linie2 = 0x80FF;
} // namespace QuizFarbe
