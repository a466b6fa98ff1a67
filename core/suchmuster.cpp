#include "core/suchmuster.h"

#include "base/textkodierung.h"

#include <algorithm>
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

// The characters of bytes 0x80 to 0xFF as a field in Windows-1252 gives them.
const std::array<char16_t, 128>& windows1252() {
    static const std::array<char16_t, 128> zeichen = [] {
        std::array<char16_t, 128> z{};
        for (int b = 0; b < 128; ++b) {
            const char byte = char(0x80 + b);
            const QString text = Windows1252Dekodieren(QByteArrayView(&byte, 1));
            z[std::size_t(b)] = text.size() == 1 ? text.at(0).unicode() : u'\0';
        }
        return z;
    }();
    return zeichen;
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
    : text_(text)
    , amAnfang_(amAnfang) {
    const std::vector<Faltpaar>& paare = faltpaare();
    const std::array<char16_t, 128>& cp1252 = windows1252();
    std::array<char16_t, 64> bekannt{};
    int anzahl = 0;
    for (qsizetype i = 0; i < text_.size(); ++i) {
        const QChar c = text_.at(i);
        // Characters beyond the plane stay unchecked: the decoded comparison decides.
        if (c.isSurrogate())
            continue;
        const char16_t gefaltet = char16_t(QChar::toCaseFolded(c.unicode()));
        const auto gleich = std::find(bekannt.begin(), bekannt.begin() + anzahl, gefaltet);
        quint64 bit = 0;
        if (gleich != bekannt.begin() + anzahl) {
            bit = quint64(1) << (gleich - bekannt.begin());
        } else if (anzahl < 64) {
            bit = quint64(1) << anzahl;
            bekannt[std::size_t(anzahl++)] = gefaltet;
            const auto [von, bis] = std::equal_range(
                paare.begin(), paare.end(), Faltpaar{gefaltet, 0},
                [](const Faltpaar& a, const Faltpaar& b) { return a.gefaltet < b.gefaltet; });
            for (auto p = von; p != bis; ++p)
                masken_[ersterUtf8Byte(p->zeichen)] |= bit;
            for (std::size_t b = 0; b < cp1252.size(); ++b) {
                if (char16_t(QChar::toCaseFolded(cp1252[b])) == gefaltet)
                    masken_[0x80 + b] |= bit;
            }
            alle_ |= bit;
        }
        if (i == 0)
            erstes_ = bit;
    }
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
    return gefunden == alle_;
}

bool Suchmuster::passt(QStringView feld) const {
    if (amAnfang_)
        return feld.startsWith(text_, Qt::CaseInsensitive);
    return feld.contains(text_, Qt::CaseInsensitive);
}
