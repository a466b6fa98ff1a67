/*
 * Pure list logic of the multi-unit dialog: adding and removing units by row, the enabled state of
 * the move buttons, and the check before continuing. Each function returns new lists rather than
 * changing its inputs, so the dialog applies the results itself.
 */
#include "quiz/multiunitauswahl.h"

#include <QSet>
#include <algorithm>

Hinzufuegen LektionenHinzufuegen(const QStringList& vorhanden, const QList<int>& markiert,
                                 const QStringList& gewaehlt, bool alle) {
    Hinzufuegen e{gewaehlt, false};
    // Names already chosen, so a unit is added once even when it is selected twice or appears
    // twice in vorhanden.
    QSet<QString> schon(gewaehlt.cbegin(), gewaehlt.cend());
    const auto nehmen = [&](const QString& name) {
        if (schon.contains(name))
            return;
        if (e.gewaehlt.size() < MaxGewaehlteLektionen) {
            e.gewaehlt.append(name);
            schon.insert(name);
        } else {
            e.abgewiesen = true;
        }
    };
    if (alle) {
        for (const QString& name : vorhanden)
            nehmen(name);
        return e;
    }
    QList<int> reihe = markiert;
    // Sorted and made unique, so units are appended in the available list's order and each row
    // counts once, whatever order the selection reports.
    std::sort(reihe.begin(), reihe.end());
    reihe.erase(std::unique(reihe.begin(), reihe.end()), reihe.end());
    for (const int i : reihe) {
        // Rows outside the available list are skipped.
        if (i >= 0 && i < vorhanden.size())
            nehmen(vorhanden.at(i));
    }
    return e;
}

QStringList LektionenEntfernen(const QStringList& gewaehlt, const QList<int>& markiert, bool alle) {
    if (alle)
        return {};
    // The rows to drop, as a set; an index past the list matches nothing.
    const QSet<int> weg(markiert.cbegin(), markiert.cend());
    QStringList bleibt;
    for (int i = 0; i < gewaehlt.size(); ++i) {
        if (!weg.contains(i))
            bleibt.append(gewaehlt.at(i));
    }
    return bleibt;
}

Verschiebeknoepfe VerschiebeknoepfeBestimmen(int vorhanden, bool vorhandenMarkiert, int gewaehlt,
                                             bool gewaehltMarkiert) {
    Verschiebeknoepfe k;
    if (vorhanden > 0) {
        // Add-all stays enabled only while more units are available than chosen. For example, 10
        // available and 10 chosen disable it, even if the two lists differ.
        k.alleHin = vorhanden > gewaehlt;
        k.hin = vorhandenMarkiert;
    }
    if (gewaehlt > 0) {
        k.alleEnt = true;
        k.ent = gewaehltMarkiert;
    }
    return k;
}

QString WeiterHindernis(int gewaehlt) {
    if (gewaehlt < 1)
        return QStringLiteral("There must be at least one unit selected!");
    if (gewaehlt > MaxGewaehlteLektionen)
        return QStringLiteral("You have selected too much units. Minimize your selection.");
    return {};
}
