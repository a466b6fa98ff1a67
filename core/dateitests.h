#pragma once

#include "base/dateitest.h"

#include <QString>

class AppState;

// Attribute bits as the files' owners know them; only read-only has a meaning here.
enum Dateiattribut { Normal = 0, Schreibgeschuetzt = 1, Versteckt = 2, System = 4, Archiv = 32 };

// A file is write-protected when its owner has no write permission (root is asked the same).
// A folder carries the protection as its own mark, so the files inside stay writable.
bool IstSchreibgeschuetzt(const QString& pfad);

// Sets the attributes to exactly the given bits; 1 also when the path does not exist. On failure says
// "The attribute couldn't be set!" and answers 0.
int DateiattributSetzen(AppState& st, const QString& pfad, int attribute);

// False for names the file system cannot take or would hide: / \ : * ? " < > |, a leading "." and control
// characters. "" is true: callers test for emptiness themselves.
bool NameGueltig(const QString& name);
