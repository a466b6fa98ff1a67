#include "mappe/xlsxleser.h"

#include "mappe/sortiertewerte.h"
#include "mappe/xlsxpaket.h"
#include "mappe/xmlleser.h"
#include "mappe/zahlformatleser.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <limits>
#include <system_error>

namespace {

using Weiter = XmlHandler::Weiter;
using Ergebnis = XlsxPaket::Ergebnis;

// The most characters a cell holds; what a file puts beyond is cut off.
constexpr qsizetype MaxZellText = 32767;
constexpr std::int64_t KeineGrenze = std::numeric_limits<std::int64_t>::max();

void anhaengen(QString& puffer, QStringView text) {
    puffer.append(text.left(std::max<qsizetype>(0, MaxZellText - puffer.size())));
}

// The workbook part: its worksheets, and its own date system. Only the workbook's own workbookPr counts:
// extensions (x14:workbookPr in extLst) carry another that says nothing about dates.
class MappenHandler : public XmlHandler {
public:
    struct Eintrag {
        QString name;
        std::string beziehung;
    };
    std::vector<Eintrag> blaetter;
    bool datum1904 = false;

    Weiter token(const QXmlStreamReader& xml) override {
        if (xml.isEndElement()) {
            if (tiefe_-- == 2)
                inBlaettern_ = false;
            return Weiter::Ja;
        }
        if (!xml.isStartElement() || ++tiefe_ > 3 || !HauptNamensraum(xml.namespaceUri()))
            return Weiter::Ja;
        const QXmlStreamAttributes& a = xml.attributes();
        if (tiefe_ == 2 && xml.name() == u"workbookPr") {
            const QStringView wert = a.value(QLatin1StringView("date1904")).trimmed();
            datum1904 = wert == u"1" || wert == u"true";
        } else if (tiefe_ == 2 && xml.name() == u"sheets") {
            inBlaettern_ = true;
        } else if (tiefe_ == 3 && inBlaettern_ && xml.name() == u"sheet" &&
                   blaetter.size() < MappenLeser::MaxBlaetter) {
            const QStringView name = a.value(QLatin1StringView("name"));
            QStringView id;
            for (const QXmlStreamAttribute& at : a) {
                if (at.name() == u"id" && beziehungsNamensraum(at.namespaceUri()))
                    id = at.value();
            }
            if (!budget_.nehmen(name.size() + id.size()))
                return Weiter::Kaputt;
            blaetter.push_back({MappenText(name.toString()), id.toUtf8().toStdString()});
        }
        return Weiter::Ja;
    }

private:
    static bool beziehungsNamensraum(QStringView uri) {
        return uri == u"http://schemas.openxmlformats.org/officeDocument/2006/relationships" ||
               uri == u"http://purl.oclc.org/ooxml/officeDocument/relationships";
    }
    int tiefe_ = 0;
    bool inBlaettern_ = false;
    Textbudget budget_;
};

// The text of a string item: its <t> runs, without the phonetic guides (<rPh>) above them. An element
// ends at the depth it began at, so its end is known by its depth alone.
class TextLauf {
public:
    void beginnen(QStringView name, int tiefe) {
        if (name == u"rPh" && lautschrift_ == 0)
            lautschrift_ = tiefe;
        else if (name == u"t" && lautschrift_ == 0)
            text_ = tiefe;
    }
    void beenden(int tiefe) {
        if (tiefe == lautschrift_)
            lautschrift_ = 0;
        else if (tiefe == text_)
            text_ = 0;
    }
    bool sammelt() const { return text_ != 0; }

private:
    int text_ = 0;        // depth of the <t> being read, 0 outside
    int lautschrift_ = 0; // depth of the outermost <rPh>, 0 outside
};

// "AB12" gives column 28 and row 12, each at most one past the read area; a missing part stays 0.
void zellbezug(QStringView bezug, int& spalte, int& zeile) {
    qsizetype i = 0;
    int s = 0;
    for (; i < bezug.size() && bezug[i] >= u'A' && bezug[i] <= u'Z'; ++i)
        s = std::min(s * 26 + (bezug[i].unicode() - u'A' + 1), Blattinhalt::MaxSpalten + 1);
    spalte = s;
    zeile = int(std::max<std::int64_t>(0, XmlZahl(bezug.mid(i), Blattinhalt::MaxZeilen + 1)));
}

// The cells of a worksheet's read area. Texts from the shared strings and numbers that wait for their
// number format are kept by cell, so that however often a file repeats a cell, it is kept once.
class BlattHandler : public XmlHandler {
public:
    struct Zahl {
        std::int64_t format = -1; // -1: nothing waits
        double wert = 0;
        Zahlformat eigene = Zahlformat::Zahl; // a date cell's kind where its format shows a plain number
    };
    std::vector<std::int64_t> texte; // by cell (Blattinhalt::stelle): the shared-string index, -1 for none
    std::vector<Zahl> zahlen;        // by cell

    BlattHandler(Blattinhalt& inhalt, Textbudget& budget, bool datum1904)
        : inhalt_(inhalt)
        , budget_(budget)
        , datum1904_(datum1904) {}

    Weiter token(const QXmlStreamReader& xml) override {
        switch (xml.tokenType()) {
        case QXmlStreamReader::StartElement:
            ++tiefe_;
            return HauptNamensraum(xml.namespaceUri()) ? anfang(xml) : Weiter::Ja;
        case QXmlStreamReader::EndElement:
            return ende(tiefe_--);
        case QXmlStreamReader::Characters:
            // An inline string is its <is> text alone: a stray <v> beside it counts not, nor text elsewhere.
            if (typ_ == Typ::Inline ? text_.sammelt() : imWert_)
                anhaengen(puffer_, xml.text());
            return Weiter::Ja;
        default:
            return Weiter::Ja;
        }
    }

private:
    enum class Typ { Zahl, Geteilt, Inline, Text, Wahrheitswert, Fehler, Datum };

    Weiter anfang(const QXmlStreamReader& xml) {
        const QStringView name = xml.name();
        if (inZelle_) {
            if (name == u"v" && wertTiefe_ == 0) {
                wertTiefe_ = tiefe_;
                imWert_ = true;
            }
            text_.beginnen(name, tiefe_);
        } else if (tiefe_ == 4 && inZeile_ && name == u"c") {
            return zelleBeginnen(xml.attributes());
        } else if (tiefe_ == 3 && inDaten_ && name == u"row") {
            inZeile_ = true;
            const std::int64_t r =
                XmlZahl(xml.attributes().value(QLatin1StringView("r")), Blattinhalt::MaxZeilen + 1);
            zeile_ = r > 0 ? int(r) : std::min(zeile_ + 1, Blattinhalt::MaxZeilen + 1);
            spalte_ = 0;
            // A row past the read area is passed over: a writer that does not sort its rows may put rows
            // in range after it. A long run of them is a sheet longer than the read area, whose rest is
            // not read.
            ausserhalb_ = zeile_ > Blattinhalt::MaxZeilen ? ausserhalb_ + 1 : 0;
            if (ausserhalb_ > XlsxLeser::MaxZeilenAusserhalb)
                return Weiter::Genug;
        } else if (tiefe_ == 2 && name == u"sheetData") {
            inDaten_ = true;
        }
        return Weiter::Ja;
    }

    // An element ends at the depth it began at: the depth alone says which one ends.
    Weiter ende(int tiefe) {
        if (inZelle_) {
            if (tiefe == 4) {
                inZelle_ = false;
                return zelleBeenden();
            }
            if (tiefe == wertTiefe_) {
                wertTiefe_ = 0;
                imWert_ = false;
            }
            text_.beenden(tiefe);
        } else if (tiefe == 3) {
            inZeile_ = false;
        } else if (tiefe == 2 && inDaten_) {
            return Weiter::Genug;
        }
        return Weiter::Ja;
    }

    Weiter zelleBeginnen(const QXmlStreamAttributes& a) {
        // One pass over the attributes: a cell is the most frequent element of a workbook.
        QStringView r;
        QStringView t;
        QStringView s;
        for (const QXmlStreamAttribute& attribut : a) {
            const QStringView name = attribut.qualifiedName();
            if (name.size() != 1)
                continue;
            if (name[0] == u'r')
                r = attribut.value();
            else if (name[0] == u't')
                t = attribut.value();
            else if (name[0] == u's')
                s = attribut.value();
        }
        int spalte = 0;
        int zeile = 0;
        zellbezug(r, spalte, zeile);
        zelleSpalte_ = spalte > 0 ? spalte : std::min(spalte_ + 1, Blattinhalt::MaxSpalten + 1);
        zelleZeile_ = zeile > 0 ? zeile : std::max(zeile_, 1);
        spalte_ = zelleSpalte_;
        typ_ = t == u"s"           ? Typ::Geteilt
               : t == u"inlineStr" ? Typ::Inline
               : t == u"str"       ? Typ::Text
               : t == u"b"         ? Typ::Wahrheitswert
               : t == u"e"         ? Typ::Fehler
               : t == u"d"         ? Typ::Datum
                                   : Typ::Zahl;
        format_ = std::max<std::int64_t>(0, XmlZahl(s, KeineGrenze));
        puffer_.resize(0); // keeps its room for the next
        inZelle_ = true;
        imWert_ = false;
        wertTiefe_ = 0;
        text_ = TextLauf();
        return Weiter::Ja;
    }

    // Makes room for the waiting values up to the cell's row.
    std::size_t warteplatz() {
        const std::size_t z = Blattinhalt::stelle(zelleZeile_, zelleSpalte_);
        if (z >= texte.size()) {
            texte.resize(Blattinhalt::stelle(zelleZeile_, Blattinhalt::MaxSpalten) + 1, -1);
            zahlen.resize(texte.size());
        }
        return z;
    }

    Weiter zelleBeenden() {
        if (!Blattinhalt::imBereich(zelleZeile_, zelleSpalte_))
            return Weiter::Ja;
        switch (typ_) {
        case Typ::Geteilt: {
            if (puffer_.isEmpty())
                return Weiter::Ja;
            const std::int64_t index = XmlZahl(puffer_, KeineGrenze);
            if (index < 0)
                return Weiter::Kaputt;
            const std::size_t z = warteplatz();
            zahlen[z] = {};
            texte[z] = index;
            return Weiter::Ja;
        }
        case Typ::Inline:
        case Typ::Text:
            return setzen(Zellwert::alsText(MappenText(puffer_)));
        case Typ::Wahrheitswert:
            return setzen(Zellwert::alsText(WahrheitswertAlsText(puffer_ == u"1" || puffer_ == u"true")));
        case Typ::Fehler:
            return setzen(Zellwert::fehler(MappenText(puffer_)));
        case Typ::Datum:
            return datumBeenden();
        case Typ::Zahl:
            break;
        }
        if (puffer_.isEmpty())
            return Weiter::Ja;
        bool ok = false;
        const double zahl = puffer_.toDouble(&ok);
        if (!ok)
            return setzen(Zellwert::alsText(MappenText(puffer_)));
        return warten({format_, zahl});
    }

    // A date stored as its ISO text reads as a date number in a date format would: its own format decides
    // how it shows, unless that shows a plain number.
    Weiter datumBeenden() {
        const std::optional<IsoDatum> datum = IsoDatumLesen(puffer_, datum1904_);
        if (!datum)
            return setzen(Zellwert::alsText(MappenText(puffer_).replace(u'T', u' ')));
        return warten({format_, datum->serial, datum->art});
    }

    // A number waits for its cell format, format 0 as well: the first cell format may show dates.
    Weiter warten(Zahl zahl) {
        const std::size_t z = warteplatz();
        texte[z] = -1;
        zahlen[z] = zahl;
        return Weiter::Ja;
    }

    Weiter setzen(Zellwert wert) {
        if (!budget_.nehmen(wert.text.size()))
            return Weiter::Kaputt;
        const std::size_t z = Blattinhalt::stelle(zelleZeile_, zelleSpalte_);
        if (z < texte.size()) {
            texte[z] = -1;
            zahlen[z] = {};
        }
        inhalt_.setzen(zelleZeile_, zelleSpalte_, std::move(wert));
        return Weiter::Ja;
    }

    Blattinhalt& inhalt_;
    Textbudget& budget_;
    const bool datum1904_;
    int tiefe_ = 0;
    bool inDaten_ = false;
    bool inZeile_ = false;
    bool inZelle_ = false;
    bool imWert_ = false;
    int wertTiefe_ = 0;
    int zeile_ = 0;
    int spalte_ = 0;
    int ausserhalb_ = 0; // rows past the read area, one after another
    int zelleZeile_ = 0;
    int zelleSpalte_ = 0;
    Typ typ_ = Typ::Zahl;
    std::int64_t format_ = 0;
    QString puffer_;
    TextLauf text_;
};

// The shared strings the read cells refer to (sorted, distinct), and nothing else; stops after the last
// of them. A string item inside another, or outside the table, makes the table damaged.
class TexteHandler : public XmlHandler {
public:
    std::vector<QString> texte; // for each index asked for

    TexteHandler(const std::vector<std::int64_t>& gebraucht, Textbudget& budget)
        : texte(gebraucht.size())
        , gebraucht_(gebraucht)
        , budget_(budget) {}

    bool vollstaendig() const { return naechster_ == gebraucht_.size(); }

    Weiter token(const QXmlStreamReader& xml) override {
        if (xml.isStartElement()) {
            ++tiefe_;
            if (!HauptNamensraum(xml.namespaceUri()))
                return Weiter::Ja;
            if (xml.name() == u"si") {
                if (tiefe_ != 2)
                    return Weiter::Kaputt;
                if (vollstaendig())
                    return Weiter::Genug;
                ++index_;
                imEintrag_ = true;
                sammeln_ = index_ == gebraucht_[naechster_];
                puffer_.resize(0); // keeps its room for the next
                text_ = TextLauf();
            } else if (imEintrag_) {
                text_.beginnen(xml.name(), tiefe_);
            }
        } else if (xml.isEndElement()) {
            const int tiefe = tiefe_--;
            if (!imEintrag_)
                return Weiter::Ja;
            if (tiefe != 2) {
                text_.beenden(tiefe);
                return Weiter::Ja;
            }
            imEintrag_ = false;
            if (!sammeln_)
                return Weiter::Ja;
            if (!budget_.nehmen(puffer_.size()))
                return Weiter::Kaputt;
            texte[naechster_++] = MappenText(puffer_);
            return vollstaendig() ? Weiter::Genug : Weiter::Ja;
        } else if (xml.isCharacters() && sammeln_ && text_.sammelt()) {
            anhaengen(puffer_, xml.text());
        }
        return Weiter::Ja;
    }

private:
    const std::vector<std::int64_t>& gebraucht_;
    Textbudget& budget_;
    std::size_t naechster_ = 0;
    std::int64_t index_ = -1;
    int tiefe_ = 0;
    bool imEintrag_ = false;
    bool sammeln_ = false;
    QString puffer_;
    TextLauf text_;
};

// The shared strings from the first on, while the sheet is still read: up to the index `grenze` (the highest
// the read cells need, once known), or as far as the table is sound and the budget lasts.
class VorabTexteHandler : public XmlHandler {
public:
    std::vector<QString> texte;

    explicit VorabTexteHandler(const std::atomic<std::int64_t>& grenze)
        : grenze_(grenze) {}

    Weiter token(const QXmlStreamReader& xml) override {
        if (xml.isStartElement()) {
            ++tiefe_;
            if (!HauptNamensraum(xml.namespaceUri()))
                return Weiter::Ja;
            if (xml.name() == u"si") {
                if (tiefe_ != 2 || std::int64_t(texte.size()) > grenze_.load(std::memory_order_relaxed))
                    return Weiter::Genug;
                imEintrag_ = true;
                puffer_.resize(0);
                text_ = TextLauf();
            } else if (imEintrag_) {
                text_.beginnen(xml.name(), tiefe_);
            }
        } else if (xml.isEndElement()) {
            const int tiefe = tiefe_--;
            if (!imEintrag_)
                return Weiter::Ja;
            if (tiefe != 2) {
                text_.beenden(tiefe);
                return Weiter::Ja;
            }
            imEintrag_ = false;
            if (!budget_.nehmen(puffer_.size()))
                return Weiter::Genug;
            texte.push_back(MappenText(puffer_));
        } else if (xml.isCharacters() && imEintrag_ && text_.sammelt()) {
            anhaengen(puffer_, xml.text());
        }
        return Weiter::Ja;
    }

private:
    const std::atomic<std::int64_t>& grenze_;
    Textbudget budget_;
    int tiefe_ = 0;
    bool imEintrag_ = false;
    QString puffer_;
    TextLauf text_;
};

// Reads the shared strings of a package opened anew (a zip archive serves one thread at a time).
std::vector<QString> texteVorab(const QString& pfad, const std::string& teil,
                                const std::atomic<std::int64_t>& grenze) {
    const auto paket = XlsxPaket::oeffnen(pfad);
    VorabTexteHandler handler(grenze);
    if (paket)
        XmlLesen(*paket, teil, handler);
    return std::move(handler.texte);
}

// The strings the read cells need, when those read beside the sheet fell short (a table that breaks off
// early, or one past the budget): read again, keeping only those.
bool texteEinsetzen(const XlsxPaket& paket, const std::string& teil, const std::vector<std::int64_t>& zellen,
                    Textbudget& budget, Blattinhalt& inhalt) {
    std::vector<std::int64_t> indizes;
    for (const std::int64_t index : zellen) {
        if (index >= 0)
            indizes.push_back(index);
    }
    const std::vector<std::int64_t> gebraucht = SortiertEindeutig(std::move(indizes));
    TexteHandler texte(gebraucht, budget);
    // A reference to a string the table does not have makes the workbook damaged.
    if (teil.empty() || XmlLesen(paket, teil, texte) != Ergebnis::Gelesen || !texte.vollstaendig())
        return false;
    for (std::size_t z = 0; z < zellen.size(); ++z) {
        if (zellen[z] >= 0)
            inhalt.setzenAn(z, Zellwert::alsText(texte.texte[StelleIn(gebraucht, zellen[z])]));
    }
    return true;
}

// The numbers that wait for their number format, as the format shows them.
bool zahlenEinsetzen(const XlsxPaket& paket, const std::string& teil, bool datum1904,
                     const std::vector<BlattHandler::Zahl>& zellen, Textbudget& budget, Blattinhalt& inhalt) {
    std::vector<std::int64_t> formate;
    for (const BlattHandler::Zahl& zahl : zellen) {
        if (zahl.format >= 0)
            formate.push_back(zahl.format);
    }
    if (formate.empty())
        return true;
    const std::vector<std::int64_t> gebraucht = SortiertEindeutig(std::move(formate));
    const std::optional<std::vector<Zahlformat>> arten = ZahlformateLesen(paket, teil, gebraucht, budget);
    if (!arten)
        return false;
    for (std::size_t z = 0; z < zellen.size(); ++z) {
        const BlattHandler::Zahl& zahl = zellen[z];
        if (zahl.format < 0)
            continue;
        Zahlformat art = (*arten)[StelleIn(gebraucht, zahl.format)];
        if (art == Zahlformat::Zahl)
            art = zahl.eigene;
        inhalt.setzenAn(z,
                        Zellwert::alsText(art == Zahlformat::Zahl ? ZahlAlsText(zahl.wert)
                                                                  : DatumAlsText(zahl.wert, art, datum1904)));
    }
    return true;
}

} // namespace

XlsxLeser::~XlsxLeser() = default;

std::unique_ptr<XlsxLeser> XlsxLeser::oeffnen(const QString& pfad) {
    std::unique_ptr<XlsxLeser> leser(new XlsxLeser);
    leser->pfad_ = pfad;
    leser->paket_ = XlsxPaket::oeffnen(pfad);
    if (!leser->paket_)
        return nullptr;
    const auto paket = leser->paket_->beziehungen({});
    if (!paket)
        return nullptr;
    std::string mappe = "xl/workbook.xml";
    for (const auto& [id, b] : *paket) {
        if (b.typ == "officeDocument")
            mappe = b.ziel;
    }
    MappenHandler handler;
    const auto beziehungen = leser->paket_->beziehungen(mappe);
    if (XmlLesen(*leser->paket_, mappe, handler) != Ergebnis::Gelesen || !beziehungen)
        return nullptr;
    leser->datum1904_ = handler.datum1904;
    for (const auto& [id, b] : *beziehungen) {
        if (b.typ == "sharedStrings")
            leser->texteTeil_ = b.ziel;
        else if (b.typ == "styles")
            leser->formateTeil_ = b.ziel;
    }
    for (MappenHandler::Eintrag& e : handler.blaetter) {
        const auto b = beziehungen->find(e.beziehung);
        if (b != beziehungen->end() && b->second.typ == "worksheet")
            leser->blaetter_.push_back({std::move(e.name), b->second.ziel});
    }
    return leser;
}

QStringList XlsxLeser::namen() const {
    QStringList liste;
    for (const Blatt& b : blaetter_)
        liste.append(b.name);
    return liste;
}

bool XlsxLeser::inhaltLesen(const QString& name, Blattinhalt& inhalt) {
    const auto blatt =
        std::find_if(blaetter_.begin(), blaetter_.end(), [&](const Blatt& b) { return b.name == name; });
    if (blatt == blaetter_.end())
        return false;
    inhalt = Blattinhalt();
    // The shared strings are read beside the sheet: most sheets need most of them, and the two parts take
    // about the same time to parse.
    std::atomic<std::int64_t> grenze = KeineGrenze;
    std::future<std::vector<QString>> vorab;
    if (!texteTeil_.empty()) {
        try {
            vorab = std::async(std::launch::async, texteVorab, pfad_, texteTeil_, std::cref(grenze));
        } catch (const std::system_error&) {
            // No thread to be had: the strings are read after the sheet.
        }
    }
    Textbudget budget;
    BlattHandler zellen(inhalt, budget, datum1904_);
    bool gelesen = false;
    try {
        gelesen = XmlLesen(*paket_, blatt->teil, zellen) == Ergebnis::Gelesen;
    } catch (...) {
        grenze =
            -1; // the strings are not needed: the thread ends at the next one, before the failure goes on
        throw;
    }
    std::int64_t hoechster = -1;
    for (const std::int64_t index : zellen.texte)
        hoechster = std::max(hoechster, index);
    grenze = gelesen ? hoechster : -1;
    // What failed on the thread (memory that could not be had) fails here.
    std::vector<QString> texte = vorab.valid() ? vorab.get() : std::vector<QString>();
    if (!gelesen)
        return false;
    if (hoechster < std::int64_t(texte.size())) {
        for (std::size_t z = 0; z < zellen.texte.size(); ++z) {
            if (zellen.texte[z] >= 0)
                inhalt.setzenAn(z, Zellwert::alsText(texte[std::size_t(zellen.texte[z])]));
        }
    } else if (!texteEinsetzen(*paket_, texteTeil_, zellen.texte, budget, inhalt)) {
        return false;
    }
    return zahlenEinsetzen(*paket_, formateTeil_, datum1904_, zellen.zahlen, budget, inhalt);
}
