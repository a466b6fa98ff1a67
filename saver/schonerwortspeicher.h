#pragma once

#include "saver/schonereinstellungen.h"
#include "saver/schonervokabel.h"

#include <QStringList>
#include <vector>

// Every word of every unit of every language under the main program's user folder, read once at start.
// Unit files are only read; languages and units are taken in name order, so the limits always keep the
// same words.
class SchonerWortspeicher {
public:
    static constexpr int MaxSprachen = 300;
    static constexpr int MaxLektionen = 550;
    static constexpr qsizetype MaxVokabeln = 10000;
    // No text is taken longer than this: the rest of a longer field is skipped, the word kept, so that
    // a damaged or hostile file cannot flood the display.
    static constexpr qsizetype MaxFeldlaenge = 4096;

    // Finds the user folder, reads the screensaver settings into e, then all words.
    void Initialisieren(SchonerEinstellungen& e);

    // Every unit of every language under SchonerPfad, appended in listing order until the table is full.
    void WoerterLesen();
    bool Voll() const;
    QStringList SprachenAuflisten() const;
    QStringList LektionenAuflisten(const QString& sprache) const;
    // Appends the words of one unit file; a damaged word ends this file, the words before it stay. The
    // scores are counted from today, or from the day given as a whole day number.
    void SchonerLektionLaden(const QString& pfad);
    void SchonerLektionLaden(const QString& pfad, int heute);

    QString SchonerPfad;
    bool KeineDaten = true;
    std::vector<SchonerVokabel> SchonerVokabeln;
};

// The user folder as the main program stored it: absolute, or relative to its program folder.
// Empty when either setting is missing.
QString SchonerPfadAus(const QString& userPath, const QString& exePath, bool beideVorhanden);
