#pragma once

#include <QString>

// True when the file or folder exists (hidden ones too); a last component with * or ? matches any entry.
// False for "" and for the root alone, and on any error.
bool Existiert(const QString& pfad);
