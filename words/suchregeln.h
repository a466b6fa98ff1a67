#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The word search's decisions that need no window.

// Panel 1 after a search that found `anzahl` words.
QString SuchergebnisStatus(int anzahl);

// The caption: "Word Search", with the language when one is selected.
QString SuchfensterTitel(const QString& sprache, bool spracheGewaehlt);

// Widths of the result grid's five columns for a grid `breite` wide: 1.1, 8, 8, 3.4 and 3.4 parts of 25,
// halves to even (they leave 1.1 parts free).
std::array<int, 5> SuchergebnisSpalten(int breite);

// Where a hit's unit stands in the main window's unit list. Names are compared exactly: on Linux two units
// may differ in letter case only.
struct LektionsWahl {
    enum Art { SchonGewaehlt, Gefunden, NichtGefunden };
    Art art = NichtGefunden;
    int index = -1;
};
// `aktuell` is the list's current index (-1: none); a unit is found only while its file exists in the
// language folder `sprachePfad` (with its trailing separator).
LektionsWahl LektionWaehlen(const QStringList& lektionen, int aktuell, const QString& name,
                            const QString& sprachePfad);
