/*
 * Opens an .xlsx file's zip archive read-only and streams any part to a caller's callback in 64
 * KiB pieces, counting inflated bytes against MaxTeilGroesse. A part is looked up by its exact
 * entry name first, then through a map of lower-cased, slash-normalised names built once on the
 * first miss. Relationships come from running BeziehungsLeser over the part's "_rels/<name>.rels"
 * through XmlLesen, which yields an id-keyed map of type and normalised target.
 */
#include "mappe/xlsxpaket.h"

#include "mappe/xmlleser.h"

#include <QFile>
#include <vector>
#include <zip.h>

namespace {

// The piece of a part inflated at a time.
constexpr zip_uint64_t Stueck = 64 * 1024;

// "xl/worksheets/../sharedStrings.xml" becomes "xl/sharedStrings.xml".
std::string normalisiert(const std::string& pfad) {
    std::vector<std::string> teile;
    std::size_t start = 0;
    // The loop runs while start <= size() so the segment after the last slash is still taken.
    // Empty and "." segments drop, and ".." removes the previous one but never climbs above the
    // root, so "/xl/./a//b" gives "xl/a/b" and "../x" gives "x".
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

// A part name as it compares: ASCII letters in lower case, backslashes as slashes.
std::string loserName(std::string name) {
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        else if (c == '\\')
            c = '/';
    }
    return name;
}

bool beziehungsNamensraum(QStringView uri) {
    return uri == u"http://schemas.openxmlformats.org/package/2006/relationships";
}

class BeziehungsLeser : public XmlHandler {
public:
    XlsxPaket::Beziehungen beziehungen;
    std::string ordner; // the folder targets are relative to

    Weiter token(const QXmlStreamReader& xml) override {
        if (!xml.isStartElement() || xml.name() != u"Relationship" ||
            !beziehungsNamensraum(xml.namespaceUri()))
            return Weiter::Ja;
        const QXmlStreamAttributes& a = xml.attributes();
        // External targets name no part inside the package, so they are not kept.
        if (a.value(QLatin1StringView("TargetMode")) == u"External")
            return Weiter::Ja;
        const QStringView typ = a.value(QLatin1StringView("Type"));
        const QStringView ziel = a.value(QLatin1StringView("Target"));
        const QStringView id = a.value(QLatin1StringView("Id"));
        // Each relationship's kept text is charged to budget_. Once it refuses, the whole
        // relationships part counts as damaged.
        if (!budget_.nehmen(typ.size() + ziel.size() + id.size()))
            return Weiter::Kaputt;
        const std::string z = ziel.toUtf8().toStdString();
        // A target with a leading "/" is taken from the package root, and normalisiert drops the
        // empty first segment. Any other target is resolved against the source part's folder:
        // ordner "xl/" and "worksheets/sheet1.xml" give "xl/worksheets/sheet1.xml".
        const std::string pfad = !z.empty() && z[0] == '/' ? z : ordner + z;
        // Only the Type URI's last segment is stored, and a later Relationship with the same Id
        // overwrites an earlier one.
        beziehungen[id.toUtf8().toStdString()] = {typ.mid(typ.lastIndexOf(u'/') + 1).toUtf8().toStdString(),
                                                  normalisiert(pfad)};
        return Weiter::Ja;
    }

private:
    Textbudget budget_;
};

} // namespace

void XlsxPaket::Schliessen::operator()(zip* z) const {
    // zip_discard closes the archive without writing anything back.
    zip_discard(z);
}

XlsxPaket::~XlsxPaket() = default;

std::unique_ptr<XlsxPaket> XlsxPaket::oeffnen(const QString& pfad) {
    int fehler = 0;
    zip* archiv = zip_open(QFile::encodeName(pfad).constData(), ZIP_RDONLY, &fehler);
    if (!archiv)
        return nullptr;
    std::unique_ptr<XlsxPaket> paket(new XlsxPaket);
    paket->archiv_.reset(archiv);
    return paket;
}

std::int64_t XlsxPaket::eintragSuchen(const std::string& teil) const {
    // The loose map is built lazily, so packages whose names all match exactly never pay for it.
    if (!loseNamen_) {
        loseNamen_.emplace();
        const zip_int64_t anzahl = zip_get_num_entries(archiv_.get(), 0);
        for (zip_int64_t i = 0; i < anzahl; ++i) {
            if (const char* name = zip_get_name(archiv_.get(), zip_uint64_t(i), 0))
                loseNamen_->emplace(loserName(name), std::uint64_t(i)); // the first of equal names counts
        }
    }
    const auto eintrag = loseNamen_->find(loserName(teil));
    return eintrag == loseNamen_->end() ? -1 : std::int64_t(eintrag->second);
}

XlsxPaket::Ergebnis XlsxPaket::lesen(const std::string& teil,
                                     const std::function<bool(QByteArrayView)>& ziel) const {
    // The exact name is tried first, so an entry spelled exactly as asked wins over loose matches.
    zip_int64_t index = zip_name_locate(archiv_.get(), teil.c_str(), 0);
    if (index < 0)
        index = eintragSuchen(teil);
    if (index < 0)
        return Ergebnis::Fehlt;
    // The deleter closes the entry on every return path, including the early ones.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> datei(
        zip_fopen_index(archiv_.get(), zip_uint64_t(index), 0), zip_fclose);
    if (!datei)
        return Ergebnis::Kaputt;
    std::vector<char> puffer(Stueck);
    std::uint64_t gelesen = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(datei.get(), puffer.data(), Stueck);
        if (n < 0)
            return Ergebnis::Kaputt;
        if (n == 0)
            return Ergebnis::Gelesen;
        gelesen += std::uint64_t(n);
        // The limit is checked before the piece is handed on, so ziel never receives the piece
        // that crosses MaxTeilGroesse.
        if (gelesen > MaxTeilGroesse)
            return Ergebnis::Kaputt;
        // When ziel has enough, the rest of the part is not inflated, and the part still counts as
        // read.
        if (!ziel(QByteArrayView(puffer.data(), qsizetype(n))))
            return Ergebnis::Gelesen;
    }
}

std::optional<XlsxPaket::Beziehungen> XlsxPaket::beziehungen(const std::string& teil) const {
    const std::size_t schnitt = teil.rfind('/');
    // "xl/workbook.xml" gives ordner "xl/" and the rels part "xl/_rels/workbook.xml.rels". The
    // package itself ("") gives "_rels/.rels".
    const std::string ordner = schnitt == std::string::npos ? std::string() : teil.substr(0, schnitt + 1);
    const std::string name = schnitt == std::string::npos ? teil : teil.substr(schnitt + 1);
    BeziehungsLeser leser;
    leser.ordner = ordner;
    switch (XmlLesen(*this, ordner + "_rels/" + name + ".rels", leser)) {
    case Ergebnis::Gelesen:
        return leser.beziehungen;
    case Ergebnis::Fehlt:
        // A part without a relationships part simply has none; this is not an error.
        return Beziehungen();
    case Ergebnis::Kaputt:
        break;
    }
    return std::nullopt;
}
