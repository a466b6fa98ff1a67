#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstring>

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

// A number as the records hold it: 8 bytes of a double.
inline QByteArray zahl(double wert) {
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &wert, 8);
    return b;
}

// The records of a worksheet of the oldest versions (BIFF2, BIFF3, BIFF4) as each version writes them.
struct Alt {
    int version;

    std::uint16_t labelTyp() const { return version == 2 ? 0x0004 : 0x0204; }
    std::uint16_t numberTyp() const { return version == 2 ? 0x0003 : 0x0203; }
    std::uint16_t formulaTyp() const { return version == 2 ? 0x0006 : version == 3 ? 0x0206 : 0x0406; }
    std::uint16_t xfTyp() const { return version == 2 ? 0x0043 : version == 3 ? 0x0243 : 0x0443; }
    std::uint16_t bofTyp() const { return version == 2 ? 0x0009 : version == 3 ? 0x0209 : 0x0409; }
    // A text's length: one byte in BIFF2, two in the others.
    QByteArray laenge(int n) const { return version == 2 ? QByteArray(1, char(n)) : u16(std::uint32_t(n)); }

    // The start of a cell record: BIFF2 gives three bytes of attributes (the cell format's index, the
    // number format's place, the rest) where the others give the cell format's index.
    QByteArray zelle(int zeile, int spalte, int xf = 0, int zahlformat = 0) const {
        const QByteArray ort = u16(std::uint32_t(zeile)) + u16(std::uint32_t(spalte));
        return version == 2 ? ort + char(xf) + char(zahlformat) + '\0' : ort + u16(std::uint32_t(xf));
    }
    // A text whose length may claim more bytes than it has.
    QByteArray text(int zeile, int spalte, const QByteArray& bytes, int mehrAngegeben = 0) const {
        return satz(labelTyp(), zelle(zeile, spalte) + laenge(int(bytes.size()) + mehrAngegeben) + bytes);
    }
    QByteArray zahl(int zeile, int spalte, double wert, int xf = 0) const {
        return satz(numberTyp(), zelle(zeile, spalte, xf) + biffbau::zahl(wert));
    }
    // BIFF2's INTEGER, the others' RK of a whole number.
    QByteArray ganzzahl(int zeile, int spalte, int wert) const {
        return version == 2 ? satz(0x0002, zelle(zeile, spalte) + u16(std::uint32_t(wert)))
                            : satz(0x027E, zelle(zeile, spalte) + u32(std::uint32_t(wert) << 2 | 2));
    }
    QByteArray wahrheitswertOderFehler(int zeile, int spalte, int wert, bool fehler) const {
        return satz(version == 2 ? 0x0005 : 0x0205, zelle(zeile, spalte) + char(wert) + char(fehler));
    }
    // A formula with its stored result (8 bytes) and a token array of three bytes.
    QByteArray formel(int zeile, int spalte, const QByteArray& ergebnis, int xf = 0) const {
        const QByteArray token("\x1e\x03\x00", 3);
        const QByteArray danach = version == 2   ? QByteArray("\0\x03", 2)
                                  : version == 3 ? u16(0) + u16(3)
                                                 : u16(0) + u32(0) + u16(3);
        return satz(formulaTyp(), zelle(zeile, spalte, xf) + ergebnis + danach + token);
    }
    QByteArray formeltext(const QByteArray& bytes, int mehrAngegeben = 0) const {
        return satz(version == 2 ? 0x0007 : 0x0207, laenge(int(bytes.size()) + mehrAngegeben) + bytes);
    }
    // The number format at the next place: BIFF4 puts two bytes before its code, whose length may claim
    // more than it has.
    QByteArray format(const QByteArray& code, int mehrAngegeben = 0) const {
        const QByteArray text = char(code.size() + mehrAngegeben) + code;
        return version == 4 ? satz(0x041E, u16(0) + text) : satz(0x001E, text);
    }
    // A cell format of the number format at `platz`.
    QByteArray zellformat(int platz) const {
        return satz(xfTyp(), version == 2 ? QByteArray(2, '\0') + char(platz) + '\0'
                                          : '\0' + QByteArray(1, char(platz)) + QByteArray(10, '\0'));
    }
    QByteArray bof(int art = 0x0010) const {
        const QByteArray daten = u16(std::uint32_t(version) << 8) + u16(std::uint32_t(art));
        return satz(bofTyp(), version == 2 ? daten : daten + u16(0));
    }
    // A worksheet: its BOF, the records, its EOF.
    QByteArray blatt(const QByteArray& saetze) const { return bof() + saetze + satz(0x000A, {}); }
};

} // namespace biffbau
