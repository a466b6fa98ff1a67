#pragma once

#include "core/dateischreiben.h"

#include <QString>

// Copies the folder `quelle`, with its files and sub-folders, into the folder `zielOrdner` under its own
// name. An existing copy is updated: its files are replaced, files only in it stay. Each file goes to a
// temporary name beside its target and is renamed over it, so an interruption leaves every file of the
// backup whole. A file of the existing copy that its owner can't write is not replaced
// (ZugriffVerweigert), whoever runs the program. Symbolic links are copied as links, never followed.
// The disk is synced once, at the end.
Schreibfehler OrdnerSichern(const QString& quelle, const QString& zielOrdner);

// True when the copy of `quelle` in `zielOrdner` would be `quelle` itself or lie inside it.
bool SicherungInSichSelbst(const QString& quelle, const QString& zielOrdner);
