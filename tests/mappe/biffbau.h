#pragma once

#include <QByteArray>
#include <cstdint>

// A workbook stream put together record by record, without its compound document.
namespace biffbau {

inline QByteArray u16(std::uint32_t wert) {
    QByteArray b;
    b += char(wert & 0xff);
    b += char((wert >> 8) & 0xff);
    return b;
}

inline QByteArray u32(std::uint32_t wert) {
    return u16(wert & 0xffff) + u16(wert >> 16);
}

inline QByteArray satz(std::uint16_t typ, const QByteArray& daten) {
    return u16(typ) + u16(std::uint32_t(daten.size())) + daten;
}

} // namespace biffbau
