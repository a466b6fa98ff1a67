#pragma once

#include <QString>

// The rules a workbook sets for a worksheet name: 1 to 31 characters, none of : \ / ? * [ ] or a control
// character, no apostrophe at either end, and not "History", which spreadsheet programs keep for themselves.
bool BlattnameGueltig(const QString& name);
