#pragma once

#include "mappe/mappenleser.h"

#include <memory>

// Reads an .xls workbook (the binary format) through FreeXL's cell access. FreeXL gives dates and times as
// ISO text already; it does not read formula results, so a formula cell of an .xls file reads as empty,
// and it reads boolean and error cells as the numbers they are stored as.
class XlsLeser : public MappenLeser {
public:
    ~XlsLeser() override;
    // Null when FreeXL cannot open the file, or the file is encrypted.
    static std::unique_ptr<XlsLeser> oeffnen(const QString& pfad);

    QStringList blattNamen() const override;
    bool blattLesen(const QString& name, Blattinhalt& inhalt) override;

private:
    XlsLeser() = default;
    const void* handle_ = nullptr;
    QStringList namen_;
};
