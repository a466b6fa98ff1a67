#pragma once

#include "mappe/mappenleser.h"

#include <memory>
#include <string>
#include <vector>

class XlsxPaket;

// Reads an .xlsx package: its zip archive with libzip, its XML with QXmlStreamReader driving handlers of
// our own, each part streamed as it is inflated. Only the chosen worksheet is parsed, and only its rows up to
// 65536: a row past them is passed over, a long run of them ends the sheet. Shared strings and number
// formats are looked up for the cells read. Formula cells give the result the file stores; nothing is
// computed. Whatever the file holds, the memory it takes is bounded.
class XlsxLeser : public MappenLeser {
public:
    // More rows past the read area than these, one after another, end the reading of a sheet.
    static constexpr int MaxZeilenAusserhalb = 1000;

    ~XlsxLeser() override;
    // Null when the file is no workbook package, or its workbook part or relationships are damaged.
    static std::unique_ptr<XlsxLeser> oeffnen(const QString& pfad);

private:
    QStringList namen() const override;
    bool inhaltLesen(const QString& name, Blattinhalt& inhalt) override;

    XlsxLeser() = default;
    struct Blatt {
        QString name;
        std::string teil;
    };

    QString pfad_;
    std::unique_ptr<XlsxPaket> paket_;
    std::vector<Blatt> blaetter_;
    std::string texteTeil_;   // shared strings, "" when none
    std::string formateTeil_; // styles, "" when none
    bool datum1904_ = false;
};
