#pragma once

#include <QString>

// A folder remembered in the settings is stored relative to the program folder when it lies inside it,
// so that it follows the program when the program moves. Whole path components are compared, with case.
// Inside: the rest without a leading separator ("" for the program folder itself), *relativ true.
// Elsewhere: the path unchanged, *relativ false.
QString RelativerPfad(const QString& programmPfad, const QString& pfad, bool* relativ = nullptr);

// The reverse, for every reader of such a setting: absolute texts stay, others are joined to the program
// folder ("" gives the program folder). The result has no trailing separator.
QString PfadAusEinstellung(const QString& programmPfad, const QString& text);
