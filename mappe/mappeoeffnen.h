#pragma once

#include "mappe/mappenleser.h"

#include <QString>
#include <memory>

// Opens a workbook by what the file holds, whatever its name: an .xlsx package or an .xls file. Null when
// the file is neither, or is damaged, truncated or encrypted, or the memory to open it cannot be had.
std::unique_ptr<MappenLeser> MappeOeffnen(const QString& pfad);
