#pragma once

#include "mappe/blattinhalt.h"

#include <QString>
#include <QStringList>
#include <memory>

// A workbook opened for reading: its worksheets by name, and the read area of one of them.
class MappenLeser {
public:
    virtual ~MappenLeser() = default;

    // The worksheets in the workbook's order (chart sheets are no worksheets).
    virtual QStringList blattNamen() const = 0;
    // Reads columns 1-5 of rows 1-65536 of the named worksheet (exact name); false when there is no such
    // sheet or it cannot be read. Reading stops at row 65536, however long the sheet.
    virtual bool blattLesen(const QString& name, Blattinhalt& inhalt) = 0;
};

// Opens a workbook by what the file holds, whatever its name: an .xlsx package or an .xls file. Null when
// the file is neither, or is damaged, truncated or encrypted.
std::unique_ptr<MappenLeser> MappeOeffnen(const QString& pfad);
