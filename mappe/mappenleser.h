#pragma once

#include "mappe/blattinhalt.h"

#include <QString>
#include <QStringList>
#include <memory>

// A workbook opened for reading: its worksheets by name, and the read area of one of them. Memory that
// cannot be had while reading is a workbook that cannot be read: the reader answers as for a damaged one.
class MappenLeser {
public:
    // A workbook names a sheet by a 16-bit index: sheets past that many are not listed, however many entries
    // a file holds.
    static constexpr std::size_t MaxBlaetter = 0xFFFF;

    virtual ~MappenLeser() = default;

    // The worksheets in the workbook's order (chart sheets are no worksheets); none without the memory.
    QStringList blattNamen() const;
    // Reads columns 1-5 of rows 1-65536 of the named worksheet (exact name); false when there is no such
    // sheet or it cannot be read. Reading stops at row 65536, however long the sheet.
    bool blattLesen(const QString& name, Blattinhalt& inhalt);

private:
    virtual QStringList namen() const = 0;
    virtual bool inhaltLesen(const QString& name, Blattinhalt& inhalt) = 0;
};
