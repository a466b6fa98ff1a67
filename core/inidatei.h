#pragma once

#include <QString>

// Reads one value of an INI file: section and key names match without regard to case, the first match
// wins, a value is trimmed and unquoted, at most 254 characters come back. A missing key, an empty value, a
// missing or an unreadable file reads as the default.
QString ReadIniValue(const QString& datei, const QString& abschnitt, const QString& schluessel,
                     const QString& vorgabe);

// Writes one value (key and value trimmed of blanks), replacing the key's first occurrence or adding it at
// the end of its section, or adding the section. Creates the file. False when it cannot be written.
bool WriteIniValue(const QString& datei, const QString& abschnitt, const QString& schluessel,
                   const QString& wert);
