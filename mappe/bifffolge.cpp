/*
 * Reads a record's data and the CONTINUE records after it as one byte sequence. Each read goes
 * through weiter, which takes the next CONTINUE record as the part once the current one is used
 * up, so a number may straddle two parts. Texts are the exception: zeichen reads a new flag byte
 * at each part, so 8-bit and 16-bit stretches may alternate within one string. BiffFolgeSammeln
 * builds the sequence and moves the caller's reader past its CONTINUE records.
 */
#include "mappe/bifffolge.h"

namespace {

constexpr std::uint16_t Continue = 0x003C;

} // namespace

bool BiffFolge::naechsterTeil() {
    BiffSatz satz;
    // The type is checked before reading, so a following record of another kind stays unread.
    // After the first failure, ende_ keeps any later part from being taken.
    if (ende_ || leser_.folgenderTyp() != Continue || !leser_.naechster(satz)) {
        ende_ = true;
        return false;
    }
    teil_ = satz.daten;
    position_ = 0;
    return true;
}

bool BiffFolge::weiter() {
    // This loops because a CONTINUE record may carry no data, and the one after it must then be
    // tried.
    while (position_ >= teil_.size()) {
        if (!naechsterTeil())
            return false;
    }
    return true;
}

bool BiffFolge::amEnde() {
    return !weiter();
}

bool BiffFolge::u8(std::uint8_t& wert) {
    if (!weiter())
        return false;
    wert = std::uint8_t(teil_[position_++]);
    return true;
}

bool BiffFolge::u16(std::uint16_t& wert) {
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    if (!u8(a) || !u8(b))
        return false;
    // Little-endian: bytes 0x34 then 0x12 give 0x1234.
    wert = std::uint16_t(a | b << 8);
    return true;
}

bool BiffFolge::u32(std::uint32_t& wert) {
    std::uint16_t a = 0;
    std::uint16_t b = 0;
    if (!u16(a) || !u16(b))
        return false;
    wert = std::uint32_t(a) | std::uint32_t(b) << 16;
    return true;
}

bool BiffFolge::ueberspringen(std::uint64_t anzahl) {
    while (anzahl > 0) {
        if (!weiter())
            return false;
        const auto schritt = std::min<std::uint64_t>(anzahl, std::uint64_t(teil_.size() - position_));
        position_ += qsizetype(schritt);
        anzahl -= schritt;
    }
    return true;
}

bool BiffFolge::zeichen(std::uint32_t anzahl, bool breit, QString& ziel) {
    while (anzahl > 0) {
        if (position_ >= teil_.size()) {
            // The characters run on into the next part, which starts with their flag byte again.
            if (!naechsterTeil() || teil_.isEmpty())
                return false;
            breit = teil_[0] & 1;
            position_ = 1;
        }
        const qsizetype bytes = teil_.size() - position_;
        // Only whole characters are taken: 16-bit characters with 5 bytes left give 2, and the odd
        // byte leaves the next pass with none.
        const qsizetype menge = std::min<qsizetype>(anzahl, breit ? bytes / 2 : bytes);
        if (menge == 0)
            return false; // half a character at the end of a part
        const auto* p = reinterpret_cast<const std::uint8_t*>(teil_.data() + position_);
        const qsizetype alt = ziel.size();
        ziel.resize(alt + menge);
        char16_t* z = reinterpret_cast<char16_t*>(ziel.data()) + alt;
        if (breit) {
            for (qsizetype i = 0; i < menge; ++i)
                z[i] = char16_t(p[2 * i] | p[2 * i + 1] << 8);
        } else {
            for (qsizetype i = 0; i < menge; ++i)
                z[i] = p[i];
        }
        position_ += breit ? 2 * menge : menge;
        anzahl -= std::uint32_t(menge);
    }
    return true;
}

bool BiffFolge::unicodeText(int laengenBytes, QString& ziel) {
    std::uint16_t anzahl = 0;
    std::uint8_t kurz = 0;
    std::uint8_t flags = 0;
    if (!(laengenBytes == 1 ? u8(kurz) : u16(anzahl)) || !u8(flags))
        return false;
    if (laengenBytes == 1)
        anzahl = kurz;
    // After the characters come 4 bytes per formatting run and then the phonetic data: 3 runs and
    // 10 phonetic bytes are skipped as 22 bytes.
    std::uint16_t laeufe = 0;
    std::uint32_t lautschrift = 0;
    if ((flags & 0x08) && !u16(laeufe))
        return false;
    if ((flags & 0x04) && !u32(lautschrift))
        return false;
    // The characters start in this part even when it is used up: the flag byte of a new part comes first.
    return zeichen(anzahl, flags & 1, ziel) && ueberspringen(std::uint64_t(laeufe) * 4 + lautschrift);
}

bool BiffFolge::byteText(int laengenBytes, QByteArray& ziel) {
    std::uint16_t anzahl = 0;
    std::uint8_t kurz = 0;
    if (!(laengenBytes == 1 ? u8(kurz) : u16(anzahl)))
        return false;
    if (laengenBytes == 1)
        anzahl = kurz;
    ziel.clear();
    while (ziel.size() < anzahl) {
        if (!weiter())
            return false;
        // This takes at most what the current part still holds, so a text spread over parts is
        // gathered piece by piece.
        const qsizetype menge = std::min<qsizetype>(anzahl - ziel.size(), teil_.size() - position_);
        ziel.append(teil_.sliced(position_, menge));
        position_ += menge;
    }
    return true;
}

BiffFolge BiffFolgeSammeln(const BiffSatz& satz, BiffSatzLeser& leser) {
    // The sequence keeps its own copy of the reader, which stands at the record after satz, and
    // fetches its parts through that copy.
    BiffFolge folge(satz.daten, leser);
    // The sequence reads its parts from where the record ends; the walk goes on past them.
    BiffSatz weiterer;
    while (leser.folgenderTyp() == Continue)
        leser.naechster(weiterer); // a damaged record ends the walk: no type follows then
    return folge;
}
