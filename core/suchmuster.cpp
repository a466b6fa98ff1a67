#include "core/suchmuster.h"

#include "base/textkodierung.h"

#include <QList>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Every character of the Basic Multilingual Plane beside its folded form, sorted by the folded form: the
// characters that fold alike stand together. Made once per run.
struct Faltpaar {
    char16_t gefaltet;
    char16_t zeichen;
    bool operator<(const Faltpaar& b) const {
        return gefaltet != b.gefaltet ? gefaltet < b.gefaltet : zeichen < b.zeichen;
    }
};

const std::vector<Faltpaar>& faltpaare() {
    static const std::vector<Faltpaar> paare = [] {
        std::vector<Faltpaar> p;
        p.reserve(0x10000);
        for (char32_t c = 0; c < 0x10000; ++c) {
            if (QChar::isSurrogate(c))
                continue;
            p.push_back({char16_t(QChar::toCaseFolded(c)), char16_t(c)});
        }
        std::sort(p.begin(), p.end());
        return p;
    }();
    return paare;
}

// What a character brings along into a text's decomposed form: the characters of its full compatibility
// decomposition (NFKD), each case folded, the first one first. Made once per run for the plane, with the
// other way round beside it: for each of those, the characters of the plane that bring it along.
struct Zerlegungen {
    std::vector<quint32> anfang; // the keys of c are schluessel[anfang[c]] to schluessel[anfang[c + 1] - 1]
    std::vector<char32_t> schluessel;
    std::vector<bool> ersterIstMarke; // the decomposition begins with a mark the canonical order may move
    std::vector<std::pair<char32_t, char16_t>> traeger; // sorted by the key
    std::vector<char32_t> ausserhalb; // sorted: the keys characters beyond the plane bring along

    std::pair<const char32_t*, const char32_t*> von(char16_t c) const {
        return {schluessel.data() + anfang[c], schluessel.data() + anfang[std::size_t(c) + 1]};
    }
};

// Appends the keys of c, the first one first, each once; answers whether the first is a mark.
bool schluesselAnhaengen(char32_t c, std::vector<char32_t>& ziel) {
    if (QChar::decompositionTag(c) == QChar::NoDecomposition) {
        ziel.push_back(QChar::toCaseFolded(c));
        return QChar::combiningClass(c) != 0;
    }
    const qsizetype von = qsizetype(ziel.size());
    const QList<uint> zerlegt = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD).toUcs4();
    for (const uint y : zerlegt) {
        const char32_t k = QChar::toCaseFolded(char32_t(y));
        if (std::find(ziel.begin() + von, ziel.end(), k) == ziel.end())
            ziel.push_back(k);
    }
    return !zerlegt.isEmpty() && QChar::combiningClass(char32_t(zerlegt.first())) != 0;
}

const Zerlegungen& zerlegungen() {
    static const Zerlegungen z = [] {
        Zerlegungen z;
        z.anfang.reserve(0x10001);
        z.schluessel.reserve(0x12000);
        z.ersterIstMarke.resize(0x10000);
        z.traeger.reserve(0x12000);
        for (char32_t c = 0; c < 0x10000; ++c) {
            z.anfang.push_back(quint32(z.schluessel.size()));
            if (QChar::isSurrogate(c))
                continue;
            const std::size_t von = z.schluessel.size();
            z.ersterIstMarke[c] = schluesselAnhaengen(c, z.schluessel);
            for (std::size_t i = von; i < z.schluessel.size(); ++i)
                z.traeger.emplace_back(z.schluessel[i], char16_t(c));
        }
        z.anfang.push_back(quint32(z.schluessel.size()));
        std::sort(z.traeger.begin(), z.traeger.end());
        for (char32_t c = 0x10000; c <= 0x10FFFF; ++c) {
            if (QChar::decompositionTag(c) != QChar::NoDecomposition)
                schluesselAnhaengen(c, z.ausserhalb);
        }
        std::sort(z.ausserhalb.begin(), z.ausserhalb.end());
        z.ausserhalb.erase(std::unique(z.ausserhalb.begin(), z.ausserhalb.end()), z.ausserhalb.end());
        return z;
    }();
    return z;
}

// For each character of the plane, the byte (0x80 to 0xFF) that gives it in Windows-1252, else 0.
const std::vector<quint8>& windows1252Bytes() {
    static const std::vector<quint8> bytes = [] {
        std::vector<quint8> b(0x10000);
        for (int byte = 0x80; byte < 0x100; ++byte) {
            const char roh = char(byte);
            const QString text = Windows1252Dekodieren(QByteArrayView(&roh, 1));
            if (text.size() == 1)
                b[text.at(0).unicode()] = quint8(byte);
        }
        return b;
    }();
    return bytes;
}

unsigned char ersterUtf8Byte(char16_t c) {
    if (c < 0x80)
        return static_cast<unsigned char>(c);
    if (c < 0x800)
        return static_cast<unsigned char>(0xC0 | (c >> 6));
    return static_cast<unsigned char>(0xE0 | (c >> 12));
}

} // namespace

Suchmuster::Suchmuster(const QString& text, bool amAnfang)
    : text_(text.normalized(QString::NormalizationForm_KC))
    , amAnfang_(amAnfang) {
    const std::vector<Faltpaar>& paare = faltpaare();
    const Zerlegungen& z = zerlegungen();
    bool ersteUnbekannt = text_.isEmpty();
    std::vector<char32_t> gemeinsam;
    for (qsizetype i = 0; i < text_.size(); ++i) {
        const QChar c = text_.at(i);
        // Characters beyond the plane stay unchecked: the decoded comparison decides.
        if (c.isSurrogate()) {
            ersteUnbekannt = ersteUnbekannt || i == 0;
            continue;
        }
        // A field's character matches c when it folds as c does; what every such character brings along,
        // the field must hold.
        const auto [von, bis] = std::equal_range(
            paare.begin(), paare.end(), Faltpaar{char16_t(QChar::toCaseFolded(c.unicode())), 0},
            [](const Faltpaar& a, const Faltpaar& b) { return a.gefaltet < b.gefaltet; });
        const auto [erster, letzter] = z.von(von->zeichen);
        gemeinsam.assign(erster, letzter);
        for (auto p = von + 1; p != bis; ++p) {
            // Not a structured binding: clang before 16 can't capture one.
            const auto teil = z.von(p->zeichen);
            std::erase_if(gemeinsam, [teil](char32_t k) {
                return std::find(teil.first, teil.second, k) == teil.second;
            });
        }
        for (const char32_t k : gemeinsam)
            alle_ |= bitFuer(k);
        if (i != 0)
            continue;
        // The field begins with what its first character's decomposition begins with, unless that is a
        // mark the canonical order may move behind the next.
        for (auto p = von; p != bis && !ersteUnbekannt; ++p) {
            const quint64 bit = z.ersterIstMarke[p->zeichen] ? 0 : bitFuer(*z.von(p->zeichen).first);
            ersteUnbekannt = bit == 0;
            erstes_ |= bit;
        }
    }
    if (ersteUnbekannt)
        erstes_ = 0;
}

quint64 Suchmuster::bitFuer(char32_t schluessel) {
    const auto gleich = std::find(bekannt_.begin(), bekannt_.begin() + anzahl_, schluessel);
    if (gleich != bekannt_.begin() + anzahl_)
        return quint64(1) << (gleich - bekannt_.begin());
    if (anzahl_ == int(bekannt_.size()))
        return 0;
    const quint64 bit = quint64(1) << anzahl_;
    bekannt_[std::size_t(anzahl_++)] = schluessel;

    const Zerlegungen& z = zerlegungen();
    const std::vector<quint8>& cp1252 = windows1252Bytes();
    const auto [von, bis] =
        std::equal_range(z.traeger.begin(), z.traeger.end(), std::pair<char32_t, char16_t>{schluessel, 0},
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto p = von; p != bis; ++p) {
        masken_[ersterUtf8Byte(p->second)] |= bit;
        if (const quint8 byte = cp1252[p->second])
            masken_[byte] |= bit;
    }
    // A character beyond the plane shows by its first byte, 0xF0 to 0xF4.
    if (schluessel > 0xFFFF || std::binary_search(z.ausserhalb.begin(), z.ausserhalb.end(), schluessel)) {
        for (int byte = 0xF0; byte <= 0xF4; ++byte)
            masken_[std::size_t(byte)] |= bit;
    }
    return bit;
}

bool Suchmuster::moeglich(QByteArrayView feld) const {
    if (amAnfang_) {
        if (text_.isEmpty() || erstes_ == 0)
            return true;
        if (feld.isEmpty())
            return false;
        const auto erstes = static_cast<unsigned char>(feld[0]);
        // A byte order mark in front (EF BB BF) may be dropped by the decoding: let the comparison decide.
        return erstes == 0xEF || (masken_[erstes] & erstes_) != 0;
    }
    quint64 gefunden = 0;
    for (const char b : feld)
        gefunden |= masken_[static_cast<unsigned char>(b)];
    return (gefunden & alle_) == alle_;
}

bool Suchmuster::passt(const QString& feld) const {
    const QString gleichgestellt = feld.normalized(QString::NormalizationForm_KC);
    if (amAnfang_)
        return gleichgestellt.startsWith(text_, Qt::CaseInsensitive);
    return gleichgestellt.contains(text_, Qt::CaseInsensitive);
}
