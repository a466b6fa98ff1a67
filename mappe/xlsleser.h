#pragma once

#include "mappe/biffbuch.h"
#include "mappe/mappenleser.h"

#include <memory>

// Reads an .xls workbook: libgsf opens the compound document and hands over its workbook stream, which
// BiffBuch reads record by record. The oldest files (BIFF2 to BIFF4) are that stream alone.
class XlsLeser : public MappenLeser {
public:
    // The most a workbook stream may hold, as for a part of an .xlsx package.
    static constexpr qint64 MaxStrom = qint64(512) << 20;

    // Null when the file is neither a compound document with a workbook stream nor a bare BIFF2 to BIFF4
    // stream, or the workbook is damaged or encrypted.
    static std::unique_ptr<XlsLeser> oeffnen(const QString& pfad);
    // Whether a file that begins so is a bare BIFF2 to BIFF4 stream.
    static bool istBiffStrom(QByteArrayView anfang);

private:
    QStringList namen() const override;
    bool inhaltLesen(const QString& name, Blattinhalt& inhalt) override;

    XlsLeser() = default;
    BiffBuch buch_;
};
