#pragma once

#include <QString>

class AppState;

// The four boxes of the search window that decide which words match.
struct Suchoptionen {
    bool fremdwort = true;   // search the foreign word
    bool deutschwort = true; // search the meaning
    bool anmerkung = false;  // search the annotation
    bool wortanfang = true;  // a field matches only when it begins with the text
};

// Appends the matching words of one unit file to the hit table (SuchTreffer), reading the file from disk
// without touching the loaded word table. A word matches when the text occurs in the first chosen field
// that holds it, case ignored and both taken in their compatibility composed form (NFKC); it yields one hit,
// its words as stored. The caller empties the table before a search.
//
// A missing, unreadable or unsupported file adds nothing; a damaged line ends the file quietly, the hits
// before it stay. The 101st hit stops the whole search: SuchAbbruchZuViele, the message, and the search
// status "Enter search text"; later calls of the same search return at once.
void LektionDurchsuchen(AppState& s, const QString& pfad, const QString& suchtext, const QString& lektion,
                        const Suchoptionen& optionen);
