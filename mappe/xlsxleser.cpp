#include "mappe/xlsxleser.h"

#include "mappe/xlsxpaket.h"
#include "mappe/xmlleser.h"

#include <charconv>
#include <map>
#include <unordered_map>

namespace {

using orcus::sax::parser_element;

struct MappenEintrag {
    std::string name;
    std::string beziehung;
};

class MappenHandler : public XmlHandler {
public:
    std::vector<MappenEintrag> blaetter;
    bool datum1904 = false;

    void start_element(const parser_element& e) {
        if (e.name == "sheet")
            blaetter.push_back({std::string(attribut("name")), std::string(attribut("id", true))});
        else if (e.name == "workbookPr")
            datum1904 = attribut("date1904") == "1" || attribut("date1904") == "true";
        attributeVergessen();
    }
};

// The text of a string item: its <t> runs, without the phonetic guides (<rPh>) above them.
class TextLauf {
public:
    void beginnen(std::string_view name) {
        if (name == "rPh")
            ++imLautschrift_;
        else if (name == "t")
            imText_ = imLautschrift_ == 0;
    }
    void beenden(std::string_view name) {
        if (name == "rPh")
            --imLautschrift_;
        else if (name == "t")
            imText_ = false;
    }
    bool sammelt() const { return imText_; }

private:
    bool imText_ = false;
    int imLautschrift_ = 0;
};

// A cell whose text waits for the shared strings, or whose number waits for its number format.
struct OffeneZelle {
    int zeile = 0;
    int spalte = 0;
    long long index = 0; // string index, or cell format index
    double zahl = 0;
};

// "AB12" gives column 28 and row 12; a missing part stays 0.
void zellbezug(std::string_view bezug, int& spalte, int& zeile) {
    std::size_t i = 0;
    long long s = 0;
    for (; i < bezug.size() && bezug[i] >= 'A' && bezug[i] <= 'Z' && s < 100000; ++i)
        s = s * 26 + (bezug[i] - 'A' + 1);
    spalte = int(s);
    zeile = int(std::min<long long>(XmlZahl(bezug.substr(i), 0), Blattinhalt::MaxZeilen + 1));
}

class BlattHandler : public XmlHandler {
public:
    Blattinhalt& inhalt;
    std::vector<OffeneZelle> texte;
    std::vector<OffeneZelle> zahlen;

    explicit BlattHandler(Blattinhalt& i)
        : inhalt(i) {}

    void start_element(const parser_element& e) {
        if (e.name == "row") {
            zeile_ = int(std::min<long long>(XmlZahl(attribut("r"), zeile_ + 1), Blattinhalt::MaxZeilen + 1));
            spalte_ = 0;
            if (zeile_ > Blattinhalt::MaxZeilen)
                throw XmlGenug{};
        } else if (e.name == "c") {
            zelleBeginnen();
        } else if (e.name == "v") {
            imWert_ = true;
        }
        text_.beginnen(e.name);
        attributeVergessen();
    }
    void end_element(const parser_element& e) {
        text_.beenden(e.name);
        if (e.name == "v")
            imWert_ = false;
        else if (e.name == "c")
            zelleBeenden();
    }
    void characters(std::string_view text, bool) {
        if (imWert_ || text_.sammelt())
            puffer_.append(text);
    }

private:
    void zelleBeginnen() {
        int spalte = 0;
        int zeile = 0;
        zellbezug(attribut("r"), spalte, zeile);
        zelleSpalte_ = spalte > 0 ? spalte : spalte_ + 1;
        zelleZeile_ = zeile > 0 ? zeile : std::max(zeile_, 1);
        spalte_ = zelleSpalte_;
        if (zelleZeile_ > Blattinhalt::MaxZeilen)
            throw XmlGenug{};
        typ_ = attribut("t");
        format_ = XmlZahl(attribut("s"), 0);
        puffer_.clear();
    }
    void zelleBeenden() {
        if (!Blattinhalt::imBereich(zelleZeile_, zelleSpalte_))
            return;
        const int z = zelleZeile_;
        const int s = zelleSpalte_;
        if (typ_ == "s") {
            if (!puffer_.empty())
                texte.push_back({z, s, XmlZahl(puffer_, -1), 0});
        } else if (typ_ == "inlineStr" || typ_ == "str") {
            inhalt.setzen(z, s, Zellwert::alsText(MappenText(puffer_)));
        } else if (typ_ == "b") {
            inhalt.setzen(z, s, Zellwert::alsText(WahrheitswertAlsText(puffer_ == "1" || puffer_ == "true")));
        } else if (typ_ == "e") {
            inhalt.setzen(z, s, Zellwert::fehler(MappenText(puffer_)));
        } else if (typ_ == "d") {
            QString text = MappenText(puffer_);
            inhalt.setzen(z, s, Zellwert::alsText(text.replace(u'T', u' ')));
        } else if (!puffer_.empty()) {
            double zahl = 0;
            const auto [ende, fehler] =
                std::from_chars(puffer_.data(), puffer_.data() + puffer_.size(), zahl);
            if (fehler != std::errc() || ende != puffer_.data() + puffer_.size())
                inhalt.setzen(z, s, Zellwert::alsText(MappenText(puffer_)));
            else if (format_ > 0)
                zahlen.push_back({z, s, format_, zahl});
            else
                inhalt.setzen(z, s, Zellwert::alsText(ZahlAlsText(zahl)));
        }
    }

    int zeile_ = 0;
    int spalte_ = 0;
    int zelleZeile_ = 0;
    int zelleSpalte_ = 0;
    std::string typ_;
    long long format_ = 0;
    std::string puffer_;
    bool imWert_ = false;
    TextLauf text_;
};

// Keeps only the shared strings the read cells refer to, and stops after the last of them.
class TexteHandler : public XmlHandler {
public:
    std::vector<char> gebraucht;
    std::unordered_map<long long, QString> texte;

    void start_element(const parser_element& e) {
        if (e.name == "si") {
            ++index_;
            puffer_.clear();
        }
        text_.beginnen(e.name);
        attributeVergessen();
    }
    void end_element(const parser_element& e) {
        text_.beenden(e.name);
        if (e.name == "si") {
            if (gebraucht[std::size_t(index_)])
                texte[index_] = MappenText(puffer_);
            if (index_ + 1 >= qsizetype(gebraucht.size()))
                throw XmlGenug{};
        }
    }
    void characters(std::string_view text, bool) {
        if (text_.sammelt())
            puffer_.append(text);
    }

private:
    long long index_ = -1;
    std::string puffer_;
    TextLauf text_;
};

class FormateHandler : public XmlHandler {
public:
    std::map<long long, QString> codes;
    std::vector<long long> zellformate; // number format id of each cell format

    void start_element(const parser_element& e) {
        if (e.name == "numFmt")
            codes[XmlZahl(attribut("numFmtId"), -1)] = MappenText(attribut("formatCode"));
        else if (e.name == "cellXfs")
            inZellformaten_ = true;
        else if (e.name == "xf" && inZellformaten_)
            zellformate.push_back(XmlZahl(attribut("numFmtId"), 0));
        attributeVergessen();
    }
    void end_element(const parser_element& e) {
        if (e.name == "cellXfs")
            inZellformaten_ = false;
    }

private:
    bool inZellformaten_ = false;
};

} // namespace

XlsxLeser::~XlsxLeser() = default;

std::unique_ptr<XlsxLeser> XlsxLeser::oeffnen(const QString& pfad) {
    std::unique_ptr<XlsxLeser> leser(new XlsxLeser);
    leser->paket_ = XlsxPaket::oeffnen(pfad);
    if (!leser->paket_)
        return nullptr;
    std::string mappe = "xl/workbook.xml";
    for (const auto& [id, b] : leser->paket_->beziehungen({})) {
        if (b.typ == "officeDocument")
            mappe = b.ziel;
    }
    std::vector<unsigned char> daten;
    MappenHandler handler;
    if (!leser->paket_->lesen(mappe, daten) || !XmlLesen(daten, handler))
        return nullptr;
    leser->datum1904_ = handler.datum1904;
    const auto beziehungen = leser->paket_->beziehungen(mappe);
    for (const auto& [id, b] : beziehungen) {
        if (b.typ == "sharedStrings")
            leser->texteTeil_ = b.ziel;
        else if (b.typ == "styles")
            leser->formateTeil_ = b.ziel;
    }
    for (const MappenEintrag& e : handler.blaetter) {
        const auto b = beziehungen.find(e.beziehung);
        if (b != beziehungen.end() && b->second.typ == "worksheet")
            leser->blaetter_.push_back({MappenText(e.name), b->second.ziel});
    }
    return leser;
}

QStringList XlsxLeser::blattNamen() const {
    QStringList namen;
    for (const Blatt& b : blaetter_)
        namen.append(b.name);
    return namen;
}

bool XlsxLeser::blattLesen(const QString& name, Blattinhalt& inhalt) {
    const auto blatt =
        std::find_if(blaetter_.begin(), blaetter_.end(), [&](const Blatt& b) { return b.name == name; });
    std::vector<unsigned char> daten;
    if (blatt == blaetter_.end() || !paket_->lesen(blatt->teil, daten))
        return false;
    inhalt = Blattinhalt();
    BlattHandler zellen(inhalt);
    if (!XmlLesen(daten, zellen))
        return false;
    daten = {};

    if (!zellen.texte.empty()) {
        TexteHandler texte;
        long long hoechster = 0;
        for (const OffeneZelle& z : zellen.texte)
            hoechster = std::max(hoechster, z.index);
        texte.gebraucht.assign(std::size_t(hoechster + 1), 0);
        for (const OffeneZelle& z : zellen.texte)
            if (z.index >= 0)
                texte.gebraucht[std::size_t(z.index)] = 1;
        if (!paket_->lesen(texteTeil_, daten) || !XmlLesen(daten, texte))
            return false;
        for (const OffeneZelle& z : zellen.texte) {
            const auto t = texte.texte.find(z.index);
            if (t == texte.texte.end())
                return false; // a reference to a string the workbook does not have
            inhalt.setzen(z.zeile, z.spalte, Zellwert::alsText(t->second));
        }
    }
    if (!zellen.zahlen.empty()) {
        FormateHandler formate;
        daten = {};
        if (!formateTeil_.empty() && paket_->lesen(formateTeil_, daten))
            XmlLesen(daten, formate);
        for (const OffeneZelle& z : zellen.zahlen) {
            const long long id = std::size_t(z.index) < formate.zellformate.size()
                                     ? formate.zellformate[std::size_t(z.index)]
                                     : 0;
            const auto code = formate.codes.find(id);
            const Zahlformat art =
                ZahlformatBestimmen(int(id), code == formate.codes.end() ? QString() : code->second);
            inhalt.setzen(z.zeile, z.spalte,
                          Zellwert::alsText(art == Zahlformat::Zahl ? ZahlAlsText(z.zahl)
                                                                    : DatumAlsText(z.zahl, art, datum1904_)));
        }
    }
    return true;
}
