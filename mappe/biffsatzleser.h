#pragma once

#include <QByteArrayView>
#include <cstdint>

// One record of a BIFF stream: its type and its data.
struct BiffSatz {
    std::uint16_t typ = 0;
    QByteArrayView daten;
};

// Walks the records of a BIFF stream from a position on. Every record is checked against the stream's
// end: a record that runs past it ends the walk as damaged.
class BiffSatzLeser {
public:
    BiffSatzLeser(QByteArrayView strom, qsizetype ab);

    // The next record; false at the end of the stream, and at a damaged record (then kaputt()).
    bool naechster(BiffSatz& satz);
    bool kaputt() const { return kaputt_; }
    // The type of the record that follows, without moving on; -1 when none follows.
    int folgenderTyp() const;
    // Where the next record starts.
    qsizetype position() const { return position_; }

private:
    QByteArrayView strom_;
    qsizetype position_ = 0;
    bool kaputt_ = false;
};

// Little-endian numbers at a position of a record's data; the caller has checked the length.
inline std::uint16_t BiffU16(QByteArrayView d, qsizetype i) {
    return std::uint16_t(std::uint8_t(d[i]) | std::uint8_t(d[i + 1]) << 8);
}
inline std::uint32_t BiffU32(QByteArrayView d, qsizetype i) {
    return std::uint32_t(BiffU16(d, i)) | std::uint32_t(BiffU16(d, i + 2)) << 16;
}
