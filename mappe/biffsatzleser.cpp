/*
 * Steps through a BIFF stream record by record: each record is a 4-byte header, a 16-bit type then
 * a 16-bit length, followed by that many data bytes. Once damaged, every later call fails.
 */
#include "mappe/biffsatzleser.h"

BiffSatzLeser::BiffSatzLeser(QByteArrayView strom, qsizetype ab)
    : strom_(strom)
    , position_(ab) {
    if (ab < 0 || ab > strom.size())
        kaputt_ = true;
}

bool BiffSatzLeser::naechster(BiffSatz& satz) {
    if (kaputt_ || position_ >= strom_.size())
        return false;
    if (strom_.size() - position_ < 4) {
        kaputt_ = true;
        return false;
    }
    const qsizetype laenge = BiffU16(strom_, position_ + 2);
    // A record whose length runs past the end leaves satz untouched and the position where it was.
    if (strom_.size() - position_ - 4 < laenge) {
        kaputt_ = true;
        return false;
    }
    satz.typ = BiffU16(strom_, position_);
    satz.daten = strom_.sliced(position_ + 4, laenge);
    position_ += 4 + laenge;
    return true;
}

int BiffSatzLeser::folgenderTyp() const {
    if (kaputt_ || strom_.size() - position_ < 4)
        return -1;
    return BiffU16(strom_, position_);
}
