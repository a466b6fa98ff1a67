#pragma once

#include "mappe/biffsatzleser.h"

#include <QByteArrayView>
#include <QString>
#include <cstdint>

// The data of a record and of the CONTINUE records after it, read as one sequence. A text whose
// characters run on into the next part finds a new flag byte there (8-bit or 16-bit characters); every
// other field simply runs on. Each read is checked against what the parts hold. The parts are taken from
// the stream as the reads reach them: however many CONTINUE records follow, the sequence keeps one.
class BiffFolge {
public:
    // The record's data, and a reader at the record after it.
    BiffFolge(QByteArrayView daten, const BiffSatzLeser& danach)
        : teil_(daten)
        , leser_(danach) {}

    bool amEnde();

    bool u8(std::uint8_t& wert);
    bool u16(std::uint16_t& wert);
    bool u32(std::uint32_t& wert);
    bool ueberspringen(std::uint64_t anzahl);

    // A text of the 8-bit and 16-bit kind with its character count in 1 or 2 bytes, its formatting runs and
    // phonetic data skipped; its characters are appended to ziel.
    bool unicodeText(int laengenBytes, QString& ziel);
    // The bytes of a text in the workbook's code page, with its length in 1 or 2 bytes.
    bool byteText(int laengenBytes, QByteArray& ziel);

private:
    bool zeichen(std::uint32_t anzahl, bool breit, QString& ziel);
    // Takes the next CONTINUE record as the part; false when none follows.
    bool naechsterTeil();
    // Moves to the next part with data left; false when none is left.
    bool weiter();

    QByteArrayView teil_;
    qsizetype position_ = 0;
    BiffSatzLeser leser_; // at the record after the part
    bool ende_ = false;   // no part follows
};

// A record with the CONTINUE records that follow it; `leser` moves on past them.
BiffFolge BiffFolgeSammeln(const BiffSatz& satz, BiffSatzLeser& leser);
