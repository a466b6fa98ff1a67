#pragma once

#include "core/dateischreiben.h"

#include <QString>

// File-system steps of the commands that delete, rename and copy languages and units.

// True when both paths lead to the same entry on disk (the same inode): symbolic links, "." and "..", and
// another letter case on a case-insensitive file system all count. False when either is missing.
bool GleicherEintrag(const QString& a, const QString& b);

// Gives the entry its new name, never replacing another entry: false when `nach` is taken, unless it is
// `von` itself (another letter case on a case-insensitive file system). errno tells why it failed.
bool UmbenennenOhneErsetzen(const QString& von, const QString& nach);

// True when the folder holds nothing at all, hidden entries and sub-folders included.
bool OrdnerLeer(const QString& ordner);

struct LektionsdateienLoeschung {
    bool dateiGeblieben = false; // a write-protected unit file was left
    bool fehler = false;         // a file could not be deleted; the deletion stopped there
};

// Deletes the plain "*.lek" files of a language folder, each once, except the write-protected ones.
LektionsdateienLoeschung LektionsdateienLoeschen(const QString& ordner);

// Copies a unit file byte for byte: written beside the target and renamed over it, so a failed copy never
// leaves half a file under the target's name. A target that its owner can't write is not replaced
// (ZugriffVerweigert), whoever runs the program.
Schreibfehler LektionsdateiKopieren(const QString& quelle, const QString& ziel);
