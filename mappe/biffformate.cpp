#include "mappe/biffformate.h"

#include "mappe/bifffolge.h"
#include "mappe/biffsatzleser.h"
#include "mappe/codepagetext.h"

namespace {

enum Satztyp : std::uint16_t {
    Codepage = 0x0042,
    Datemode = 0x0022,
    Format = 0x041E,
    Format2 = 0x001E, // BIFF2 and BIFF3
    Xf = 0x00E0,
    Xf2 = 0x0043,
    Xf3 = 0x0243,
    Xf4 = 0x0443,
};

// A cell format of the older versions whose record is damaged names no number format: no place is kept
// that far.
constexpr std::uint16_t KeinPlatz = 0xFFFF;

} // namespace

BiffFormate::BiffFormate(int version, int codepage, bool datum1904)
    : version_(version)
    , codepage_(codepage)
    , datum1904_(datum1904) {}

bool BiffFormate::nehmen(const BiffSatz& satz, BiffSatzLeser& leser) {
    const QByteArrayView d = satz.daten;
    switch (satz.typ) {
    case Codepage:
        if (d.size() >= 2)
            codepage_ = BiffU16(d, 0);
        return true;
    case Datemode:
        datum1904_ = d.size() >= 2 && BiffU16(d, 0) == 1;
        return true;
    case Format:
    case Format2:
        formatNehmen(satz, leser);
        return true;
    case Xf:
    case Xf2:
    case Xf3:
    case Xf4:
        zellformatNehmen(satz);
        return true;
    default:
        return false;
    }
}

void BiffFormate::formatNehmen(const BiffSatz& satz, BiffSatzLeser& leser) {
    // Damage here costs only this number format: it defines nothing, so its cells show numbers as General,
    // or as the built-in format of that id. Other programs read such a file whole, and it loses no word.
    BiffFolge folge = BiffFolgeSammeln(satz, leser);
    QString code;
    if (ohneIds()) {
        // The place counts also for a damaged record, so that those after it keep theirs. A cell format
        // names a place in one byte.
        const int platz = formatplaetze_++;
        if (platz <= 0xFF && (satz.typ == Format2 || folge.ueberspringen(2)) && text(folge, 1, code))
            codes_[std::uint16_t(platz)] = code;
        return;
    }
    std::uint16_t id = 0;
    if (satz.typ == Format && folge.u16(id) && text(folge, version_ == 8 ? 2 : 1, code))
        codes_[id] = code;
}

void BiffFormate::zellformatNehmen(const BiffSatz& satz) {
    // A cell refers to its format by a 16-bit index: formats past that are never used. A damaged one shows
    // numbers as General and keeps the place of those after it.
    if (formatIds_.size() >= KeinZellformat)
        return;
    const QByteArrayView d = satz.daten;
    switch (version_) {
    case 2:
        if (satz.typ == Xf2)
            formatIds_.push_back(d.size() >= 3 ? std::uint8_t(d[2]) & 0x3F : KeinPlatz);
        break;
    case 3:
    case 4:
        if (satz.typ == (version_ == 3 ? Xf3 : Xf4))
            formatIds_.push_back(d.size() >= 2 ? std::uint8_t(d[1]) : KeinPlatz);
        break;
    default:
        if (satz.typ == Xf)
            formatIds_.push_back(d.size() >= 4 ? BiffU16(d, 2) : 0);
        break;
    }
}

Zahlformat BiffFormate::art(std::uint16_t id) const {
    const auto code = codes_.find(id);
    // A place without a record defines nothing: no place has a built-in meaning.
    if (ohneIds())
        return code == codes_.end() ? Zahlformat::Zahl : ZahlformatBestimmen(0, code->second);
    return ZahlformatBestimmen(id, code == codes_.end() ? QString() : code->second);
}

void BiffFormate::abschliessen() {
    std::map<std::uint16_t, Zahlformat> arten;
    nachZellformat_.clear();
    nachZellformat_.reserve(formatIds_.size());
    for (const std::uint16_t id : formatIds_) {
        auto gefunden = arten.find(id);
        if (gefunden == arten.end())
            gefunden = arten.emplace(id, art(id)).first;
        nachZellformat_.push_back(gefunden->second);
    }
    nachZahlformat_.clear();
    if (version_ == 2) {
        for (std::uint16_t platz = 0; platz <= 0x3F; ++platz)
            nachZahlformat_.push_back(art(platz));
    }
    formatIds_ = {};
    codes_ = {};
}

bool BiffFormate::text(BiffFolge& folge, int laengenBytes, QString& ziel) const {
    if (version_ == 8)
        return folge.unicodeText(laengenBytes, ziel);
    QByteArray bytes;
    if (!folge.byteText(laengenBytes, bytes))
        return false;
    ziel += CodepageText(bytes, codepage_);
    return true;
}

Zellwert BiffFormate::zahl(BiffZellformat format, double wert) const {
    Zahlformat art = Zahlformat::Zahl;
    if (format.xf < nachZellformat_.size())
        art = nachZellformat_[format.xf];
    else if (format.zahlformat >= 0 && std::size_t(format.zahlformat) < nachZahlformat_.size())
        art = nachZahlformat_[std::size_t(format.zahlformat)];
    return Zellwert::alsText(art == Zahlformat::Zahl ? ZahlAlsText(wert)
                                                     : DatumAlsText(wert, art, datum1904_));
}
