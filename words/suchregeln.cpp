/*
 * Window-free helpers of the word search: the status text, the caption, the grid's column widths
 * and the lookup of a hit's unit.
 */
#include "words/suchregeln.h"

#include "base/dateitest.h"
#include "core/rundung.h"

QString SuchergebnisStatus(int anzahl) {
    if (anzahl > 1)
        return QString::number(anzahl) + QStringLiteral(" words found. Start new search?");
    if (anzahl == 1)
        return QStringLiteral("One word found. Start new search?");
    return QStringLiteral("No word found. Start new search?");
}

QString SuchfensterTitel(const QString& sprache, bool spracheGewaehlt) {
    const QString titel = QStringLiteral("Word Search");
    return spracheGewaehlt ? titel + QStringLiteral(" - ") + sprache : titel;
}

std::array<int, 5> SuchergebnisSpalten(int breite) {
    // Example: breite 2500 gives 110, 800, 800, 340 and 340, together 2390.
    const std::array<double, 5> teile{1.1, 8, 8, 3.4, 3.4};
    std::array<int, 5> spalten{};
    for (std::size_t i = 0; i < teile.size(); ++i)
        spalten[i] = int(RundeGerade(double(breite) * teile[i] / 25));
    return spalten;
}

LektionsWahl LektionWaehlen(const QStringList& lektionen, int aktuell, const QString& name,
                            const QString& sprachePfad) {
    // The current entry wins without a check of its file. Any other match needs its unit file to
    // exist, and among duplicates the first existing one is taken. No match gives NichtGefunden
    // with index -1.
    if (aktuell >= 0 && aktuell < lektionen.size() && lektionen.at(aktuell) == name)
        return {LektionsWahl::SchonGewaehlt, int(aktuell)};
    for (int i = 0; i < lektionen.size(); ++i) {
        if (lektionen.at(i) == name && Existiert(sprachePfad + name + QStringLiteral(".lek")))
            return {LektionsWahl::Gefunden, i};
    }
    return {};
}
