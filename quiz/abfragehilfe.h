#pragma once

#include <QString>

// What the answer-help box shows and how.
struct AbfrageHilfeAnzeige {
    QString text;
    bool maske = false; // the mask: left-aligned, size 14, regular, black; otherwise a centred note,
                        // size 10, bold, in the colour of the application workspace
    int schriftgroesse = 10;
    bool fett = true;
    bool zentriert = true;
    qint32 farbe = qint32(0x8000000Cu); // system colour of the application workspace, or 0 (black)

    bool operator==(const AbfrageHilfeAnzeige&) const = default;
};

inline constexpr QChar MaskenZeichen = QChar(0x00AC);

// The expected text with every letter hidden and its punctuation kept: "to go (away)" -> "¬¬ ¬¬ (¬¬¬¬)".
QString AbfrageMaske(const QString& erwartet);

// The mask with every solution word uncovered that the answer already holds, and how many places were
// uncovered.
QString AbfrageMaskeAufdecken(const QString& erwartet, const QString& antwort, int* aufgedeckt = nullptr);

// The answer help for the current word: the note "< Requuest help deactivated >" when the help is off,
// "< Enter a word >" while no word of the answer is right (or there is no current word), else the mask.
AbfrageHilfeAnzeige AbfrageHilfeBerechnen(const QString& erwartet, const QString& antwort, bool hilfeAn,
                                          bool hatWort = true);
