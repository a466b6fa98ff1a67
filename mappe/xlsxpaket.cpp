#include "mappe/xlsxpaket.h"

#include "mappe/xmlleser.h"

#include <QFile>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

namespace {

std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}
std::uint64_t le64(const unsigned char* p) {
    return std::uint64_t(le32(p)) | std::uint64_t(le32(p + 4)) << 32;
}

// The declared unpacked size of every entry, from the zip's central directory; empty when there is none.
std::map<std::string, std::uint64_t> eintragsGroessen(QFile& datei) {
    std::map<std::string, std::uint64_t> groessen;
    const qint64 laenge = datei.size();
    const qint64 ende = std::min<qint64>(laenge, 22 + 65535);
    if (!datei.seek(laenge - ende))
        return groessen;
    const QByteArray schluss = datei.read(ende);
    const auto* s = reinterpret_cast<const unsigned char*>(schluss.constData());
    qsizetype eocd = -1;
    for (qsizetype i = schluss.size() - 22; i >= 0; --i) {
        if (le32(s + i) == 0x06054b50) {
            eocd = i;
            break;
        }
    }
    if (eocd < 0)
        return groessen;
    const std::uint32_t verzeichnisGroesse = le32(s + eocd + 12);
    const std::uint32_t verzeichnisStart = le32(s + eocd + 16);
    if (qint64(verzeichnisStart) + verzeichnisGroesse > laenge || !datei.seek(verzeichnisStart))
        return groessen;
    const QByteArray verzeichnis = datei.read(verzeichnisGroesse);
    const auto* v = reinterpret_cast<const unsigned char*>(verzeichnis.constData());
    qsizetype pos = 0;
    while (pos + 46 <= verzeichnis.size() && le32(v + pos) == 0x02014b50) {
        std::uint64_t groesse = le32(v + pos + 24);
        const std::uint16_t nameLaenge = le16(v + pos + 28);
        const std::uint16_t extraLaenge = le16(v + pos + 30);
        const std::uint16_t kommentarLaenge = le16(v + pos + 32);
        if (pos + 46 + nameLaenge + extraLaenge > verzeichnis.size())
            break;
        const std::string name(reinterpret_cast<const char*>(v + pos + 46), nameLaenge);
        // A zip64 entry keeps its size in the extra field.
        const unsigned char* extra = v + pos + 46 + nameLaenge;
        for (int e = 0; groesse == 0xffffffffu && e + 4 <= extraLaenge;) {
            const std::uint16_t id = le16(extra + e);
            const std::uint16_t n = le16(extra + e + 2);
            if (id == 0x0001 && n >= 8 && e + 12 <= extraLaenge)
                groesse = le64(extra + e + 4);
            e += 4 + n;
        }
        groessen[name] = groesse;
        pos += 46 + nameLaenge + extraLaenge + kommentarLaenge;
    }
    return groessen;
}

// "xl/worksheets/../sharedStrings.xml" becomes "xl/sharedStrings.xml".
std::string normalisiert(const std::string& pfad) {
    std::vector<std::string> teile;
    std::size_t start = 0;
    while (start <= pfad.size()) {
        std::size_t ende = pfad.find('/', start);
        if (ende == std::string::npos)
            ende = pfad.size();
        const std::string teil = pfad.substr(start, ende - start);
        if (teil == "..") {
            if (!teile.empty())
                teile.pop_back();
        } else if (!teil.empty() && teil != ".") {
            teile.push_back(teil);
        }
        start = ende + 1;
    }
    std::string ergebnis;
    for (const std::string& t : teile)
        ergebnis += (ergebnis.empty() ? "" : "/") + t;
    return ergebnis;
}

class BeziehungsLeser : public XmlHandler {
public:
    std::map<std::string, XlsxPaket::Beziehung> beziehungen;
    std::string ordner; // the folder targets are relative to

    void start_element(const orcus::sax::parser_element& e) {
        if (e.name == "Relationship" && attribut("TargetMode") != "External") {
            std::string typ(attribut("Type"));
            typ = typ.substr(typ.rfind('/') + 1);
            const std::string ziel(attribut("Target"));
            const std::string pfad = !ziel.empty() && ziel[0] == '/' ? ziel : ordner + ziel;
            beziehungen[std::string(attribut("Id"))] = {typ, normalisiert(pfad)};
        }
        attributeVergessen();
    }
};

} // namespace

XlsxPaket::~XlsxPaket() = default;

std::unique_ptr<XlsxPaket> XlsxPaket::oeffnen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return nullptr;
    std::unique_ptr<XlsxPaket> paket(new XlsxPaket);
    paket->groessen_ = eintragsGroessen(datei);
    if (paket->groessen_.empty())
        return nullptr;
    datei.close();
    try {
        paket->strom_ = std::make_unique<orcus::zip_archive_stream_fd>(QFile::encodeName(pfad).constData());
        paket->archiv_ = std::make_unique<orcus::zip_archive>(paket->strom_.get());
        paket->archiv_->load();
    } catch (const std::exception&) {
        return nullptr;
    }
    return paket;
}

bool XlsxPaket::vorhanden(const std::string& teil) const {
    return groessen_.count(teil) > 0;
}

bool XlsxPaket::lesen(const std::string& teil, std::vector<unsigned char>& daten) const {
    const auto g = groessen_.find(teil);
    if (g == groessen_.end() || g->second > MaxTeilGroesse)
        return false;
    try {
        return archiv_->read_file_entry(teil, daten);
    } catch (const std::exception&) {
        return false;
    }
}

std::map<std::string, XlsxPaket::Beziehung> XlsxPaket::beziehungen(const std::string& teil) const {
    const std::size_t schnitt = teil.rfind('/');
    const std::string ordner = schnitt == std::string::npos ? std::string() : teil.substr(0, schnitt + 1);
    const std::string name = schnitt == std::string::npos ? teil : teil.substr(schnitt + 1);
    std::vector<unsigned char> daten;
    if (!lesen(ordner + "_rels/" + name + ".rels", daten))
        return {};
    BeziehungsLeser leser;
    leser.ordner = ordner;
    if (!XmlLesen(daten, leser))
        return {};
    return leser.beziehungen;
}
