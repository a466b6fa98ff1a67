#pragma once

#include "mappe/zellwert.h"

#include <QString>
#include <cstdint>
#include <map>
#include <vector>

class BiffFolge;
class BiffSatzLeser;
struct BiffSatz;

// The format of a cell as its record names it: the index of its cell format (XF); in BIFF2 also the number
// format its cell attributes name, which counts where there is no such cell format.
struct BiffZellformat {
    std::uint16_t xf = 0;
    int zahlformat = -1; // -1: the record names none
};

// What the records that describe formats say: the code page of the texts, the date system, and how each
// cell format shows a number. BIFF5 and BIFF8 give them once for the workbook, BIFF2 to BIFF4 in each
// sheet, where the number formats have no id: a cell format names one by the place of its record.
class BiffFormate {
public:
    // The index that names no cell format: no workbook has that many.
    static constexpr std::uint16_t KeinZellformat = 0xFFFF;

    // The version: 2, 3, 4, 5 or 8; the code page and date system until a record says otherwise.
    explicit BiffFormate(int version = 8, int codepage = 1252, bool datum1904 = false);

    // Takes a record that describes formats (number format, cell format, code page, date system), with its
    // CONTINUE records from `leser`; false for any other record.
    bool nehmen(const BiffSatz& satz, BiffSatzLeser& leser);
    // Decides how each cell format shows a number, once the last record is taken.
    void abschliessen();

    int version() const { return version_; }
    int codepage() const { return codepage_; }
    bool datum1904() const { return datum1904_; }

    // A text with its length in 1 or 2 bytes, appended to ziel: in BIFF8 of 8-bit or 16-bit characters, in
    // the older versions bytes in the code page.
    bool text(BiffFolge& folge, int laengenBytes, QString& ziel) const;
    // A number as the cell's format shows it; a format the records do not define shows it as General.
    Zellwert zahl(BiffZellformat format, double wert) const;

private:
    bool ohneIds() const { return version_ <= 4; }
    void formatNehmen(const BiffSatz& satz, BiffSatzLeser& leser);
    void zellformatNehmen(const BiffSatz& satz);
    Zahlformat art(std::uint16_t id) const;

    int version_;
    int codepage_;
    bool datum1904_;
    // Kept only while the records are taken:
    std::vector<std::uint16_t> formatIds_;   // the number format of each cell format, by id or place
    std::map<std::uint16_t, QString> codes_; // the workbook's own number formats, by id or place
    int formatplaetze_ = 0;                  // the number format records so far (BIFF2 to BIFF4)
    // Then:
    std::vector<Zahlformat> nachZellformat_;
    std::vector<Zahlformat> nachZahlformat_; // BIFF2: by the place a cell's attributes name
};
