#pragma once

#include <QList>
#include <QStringList>

// The rules of the multi-unit selection, on the texts of its two lists and their selected rows.

// At most this many units go into one quiz.
inline constexpr int MaxGewaehlteLektionen = 150;

struct Hinzufuegen {
    QStringList gewaehlt;
    bool abgewiesen = false; // a unit found the list full: the limit message is due, once
};

// Appends the selected available units (all with alle) to the chosen ones in the available list's order.
// A unit already chosen is skipped without notice, also when the list is full.
Hinzufuegen LektionenHinzufuegen(const QStringList& vorhanden, const QList<int>& markiert,
                                 const QStringList& gewaehlt, bool alle);

// The chosen units without the selected ones (none with alle), in their order.
QStringList LektionenEntfernen(const QStringList& gewaehlt, const QList<int>& markiert, bool alle);

// The enabled state of the four move buttons.
struct Verschiebeknoepfe {
    bool alleHin = false; // cmdAlleHin
    bool hin = false;     // Hinzufügen
    bool alleEnt = false; // cmdAlleEnt
    bool ent = false;     // Entfernen
    bool operator==(const Verschiebeknoepfe&) const = default;
};
Verschiebeknoepfe VerschiebeknoepfeBestimmen(int vorhanden, bool vorhandenMarkiert, int gewaehlt,
                                             bool gewaehltMarkiert);

// The message of Continue for a chosen list of that length; empty when the units may be loaded.
QString WeiterHindernis(int gewaehlt);
