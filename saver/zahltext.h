#pragma once

#include <QString>
#include <optional>

// Numbers and booleans held as text (settings, fields of the unit files). A text that does not convert,
// or whose number lies outside the range, gives no value: settings then keep what they had, and a unit
// file counts as damaged.
std::optional<qint64> GanzzahlAusText(const QString& text, qint64 kleinste,
                                      qint64 groesste);        // halves to even
std::optional<bool> WahrheitswertAusText(const QString& text); // "-1" / "0", any other number, True / False
QString WahrheitswertText(bool wert);
