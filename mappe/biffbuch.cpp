#include "mappe/biffbuch.h"

#include "mappe/bifffolge.h"
#include "mappe/biffsatzleser.h"
#include "mappe/mappenleser.h"
#include "mappe/sortiertewerte.h"

#include <cstring>
#include <functional>

namespace {

enum Satztyp : std::uint16_t {
    Bof = 0x0809,
    Bof2 = 0x0009,
    Bof3 = 0x0209,
    Bof4 = 0x0409,
    Eof = 0x000A,
    Filepass = 0x002F,
    Boundsheet = 0x0085,
    Bundleheader = 0x008F, // BIFF4 workbook: the name of the sheet whose part follows
    Sst = 0x00FC,
    Labelsst = 0x00FD,
    Label = 0x0204,
    Rstring = 0x00D6,
    Number = 0x0203,
    Rk = 0x027E,
    Mulrk = 0x00BD,
    Boolerr = 0x0205,
    Formula = 0x0006,  // also BIFF2's, whose cell has attributes
    Formula3 = 0x0206, // the older versions' ids, which some writers still give a formula cell
    Formula4 = 0x0406,
    String = 0x0207,
    // BIFF2's cell records, with three bytes of cell attributes in place of a cell format's index
    Integer2 = 0x0002,
    Number2 = 0x0003,
    Label2 = 0x0004,
    Boolerr2 = 0x0005,
    String2 = 0x0007,
    Ixfe = 0x0044, // the cell format of the cells after it whose attributes name 63
};

// What a BOF record says follows it.
enum Teilart : std::uint16_t {
    Mappe = 0x0005,
    Arbeitsblatt = 0x0010,
    Buendel = 0x0100, // a BIFF4 workbook
};

bool istBof(std::uint16_t typ) {
    return typ == Bof || typ == Bof2 || typ == Bof3 || typ == Bof4;
}

// Walks the records of a part from after its BOF to its EOF and hands those of the part itself to `satz`:
// charts embedded in a sheet bring their own records between BOF and EOF. False when the part is damaged,
// ends without its EOF, or `satz` answers false.
bool teilGehen(BiffSatzLeser& leser, const std::function<bool(const BiffSatz&)>& satz) {
    BiffSatz s;
    int tiefe = 1;
    while (leser.naechster(s)) {
        if (istBof(s.typ)) {
            ++tiefe;
        } else if (s.typ == Eof) {
            if (--tiefe == 0)
                return true;
        } else if (tiefe == 1 && !satz(s)) {
            return false;
        }
    }
    return false;
}

double zahlBei(QByteArrayView d, qsizetype i) {
    const std::uint64_t bits = std::uint64_t(BiffU32(d, i)) | std::uint64_t(BiffU32(d, i + 4)) << 32;
    double wert = 0;
    std::memcpy(&wert, &bits, sizeof wert);
    return wert;
}

// A number packed into 30 bits: an integer or the upper bits of a double, either of them times 100.
double rkZahl(std::uint32_t rk) {
    double wert = 0;
    if (rk & 2) {
        wert = double(std::int32_t(rk) >> 2);
    } else {
        const std::uint64_t bits = std::uint64_t(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&wert, &bits, sizeof wert);
    }
    return (rk & 1) ? wert / 100 : wert;
}

QString fehlerText(std::uint8_t code) {
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    default:
        return QStringLiteral("#N/A");
    }
}

} // namespace

// The reading of one sheet's cells. A cell of a shared string waits for its text until the sheet's records
// are read: then one walk through the table takes the strings the read area needs, and only those.
struct BiffBuch::Lauf {
    const BiffFormate& formate;
    Blattinhalt& inhalt;
    Formelziel formel;
    std::uint16_t ixfe = BiffFormate::KeinZellformat; // until an IXFE record names one
    // By cell (Blattinhalt::stelle): the shared string's index, -1 for none.
    std::vector<std::int64_t> geteilt;

    // Within the read area.
    void setzen(int zeile, int spalte, Zellwert wert) {
        if (const std::size_t z = Blattinhalt::stelle(zeile, spalte); z < geteilt.size())
            geteilt[z] = -1;
        inhalt.setzen(zeile, spalte, std::move(wert));
    }
    void geteilterText(int zeile, int spalte, std::uint32_t index) {
        const std::size_t z = Blattinhalt::stelle(zeile, spalte);
        if (z >= geteilt.size())
            geteilt.resize(Blattinhalt::stelle(zeile, Blattinhalt::MaxSpalten) + 1, -1);
        geteilt[z] = index;
    }
};

bool BiffBuch::lesen(QByteArray strom) {
    *this = BiffBuch();
    strom_ = std::move(strom);
    BiffSatzLeser leser(strom_, 0);
    BiffSatz satz;
    if (!leser.naechster(satz) || !istBof(satz.typ) || satz.daten.size() < 4)
        return false;
    const std::uint16_t art = BiffU16(satz.daten, 2);
    if (satz.typ == Bof) {
        const std::uint16_t version = BiffU16(satz.daten, 0);
        if (art != Mappe || (version != 0x0500 && version != 0x0600))
            return false;
        version_ = version == 0x0600 ? 8 : 5;
        formate_ = BiffFormate(version_);
        return mappeLesen(leser);
    }
    version_ = satz.typ == Bof2 ? 2 : satz.typ == Bof3 ? 3 : 4;
    formate_ = BiffFormate(version_);
    if (satz.typ == Bof4 && art == Buendel)
        return buendelLesen(leser);
    // A worksheet alone: its part is the stream, and it names no sheet.
    if (art != Arbeitsblatt)
        return false;
    blattAufnehmen(QStringLiteral("Sheet1"), 0);
    return true;
}

void BiffBuch::blattAufnehmen(QString name, qsizetype position) {
    if (blaetter_.size() < MappenLeser::MaxBlaetter)
        blaetter_.push_back({std::move(name), std::uint32_t(position)});
}

bool BiffBuch::mappeLesen(BiffSatzLeser& leser) {
    BiffSatz satz;
    while (leser.naechster(satz)) {
        if (satz.typ == Eof) {
            formate_.abschliessen();
            return true;
        }
        if (!satzLesen(satz, leser))
            return false;
    }
    return false; // damaged, or the workbook's records end without their end record
}

// A BIFF4 workbook: the workbook's records, among them the header of each sheet and that sheet's part after
// it. Only the code page and date system count of the workbook's own records: each sheet's part has its
// formats.
bool BiffBuch::buendelLesen(BiffSatzLeser& leser) {
    BiffSatz satz;
    QString name;
    bool benannt = false;
    while (leser.naechster(satz)) {
        if (satz.typ == Eof)
            return true;
        if (satz.typ == Filepass)
            return false;
        if (istBof(satz.typ)) {
            const qsizetype position = leser.position() - 4 - satz.daten.size();
            if (benannt && satz.daten.size() >= 4 && BiffU16(satz.daten, 2) == Arbeitsblatt)
                blattAufnehmen(name, position);
            benannt = false;
            if (!teilGehen(leser, [](const BiffSatz&) { return true; }))
                return false;
        } else if (satz.typ == Bundleheader) {
            BiffFolge folge = BiffFolgeSammeln(satz, leser);
            name.clear();
            if (!folge.ueberspringen(4) || !formate_.text(folge, 1, name))
                return false;
            benannt = true;
        } else {
            formate_.nehmen(satz, leser);
        }
    }
    return false;
}

bool BiffBuch::satzLesen(const BiffSatz& satz, BiffSatzLeser& leser) {
    const QByteArrayView d = satz.daten;
    switch (satz.typ) {
    case Filepass:
        return false; // encrypted
    case Boundsheet: {
        if (d.size() < 6)
            return false;
        BiffFolge folge = BiffFolgeSammeln(satz, leser);
        QString name;
        if (!folge.ueberspringen(6) || !formate_.text(folge, 1, name))
            return false;
        if (d[5] == 0) // a worksheet, not a chart, macro or module sheet
            blattAufnehmen(name, BiffU32(d, 0));
        return true;
    }
    case Sst: {
        // Read whole to know the table sound and how many strings it holds; a sheet reads the texts.
        texteAb_ = leser.position() - 4 - d.size();
        BiffFolge folge = BiffFolgeSammeln(satz, leser);
        std::vector<QString> keine;
        return version_ == 8 && texteLesen(folge, {}, keine, texteAnzahl_);
    }
    default:
        formate_.nehmen(satz, leser);
        return true;
    }
}

// Walks the shared strings as far as the declared count and the records go: how many the table holds, and
// the texts of those asked for (sorted, distinct), as far as it holds them. False when a string is damaged.
bool BiffBuch::texteLesen(BiffFolge& folge, const std::vector<std::int64_t>& gebraucht,
                          std::vector<QString>& texte, std::uint32_t& gehalten) const {
    std::uint32_t gesamt = 0;
    std::uint32_t anzahl = 0;
    if (!folge.u32(gesamt) || !folge.u32(anzahl))
        return false;
    texte.assign(gebraucht.size(), QString());
    std::size_t naechster = 0;
    QString text;
    for (gehalten = 0; gehalten < anzahl && !folge.amEnde(); ++gehalten) {
        text.resize(0); // keeps its room for the next
        if (!folge.unicodeText(2, text))
            return false;
        if (naechster < gebraucht.size() && gebraucht[naechster] == gehalten)
            texte[naechster++] = text;
    }
    return true;
}

bool BiffBuch::texteEinsetzen(Lauf& lauf) const {
    std::vector<std::int64_t> indizes;
    for (const std::int64_t index : lauf.geteilt) {
        if (index >= 0)
            indizes.push_back(index);
    }
    if (indizes.empty())
        return true;
    const std::vector<std::int64_t> gebraucht = SortiertEindeutig(std::move(indizes));
    BiffSatzLeser leser(strom_, texteAb_);
    BiffSatz satz;
    std::vector<QString> texte;
    std::uint32_t gehalten = 0;
    if (!leser.naechster(satz))
        return false;
    BiffFolge folge = BiffFolgeSammeln(satz, leser);
    if (!texteLesen(folge, gebraucht, texte, gehalten))
        return false;
    for (std::size_t z = 0; z < lauf.geteilt.size(); ++z) {
        if (lauf.geteilt[z] >= 0)
            lauf.inhalt.setzenAn(z, Zellwert::alsText(texte[StelleIn(gebraucht, lauf.geteilt[z])]));
    }
    return true;
}

QStringList BiffBuch::blattNamen() const {
    QStringList namen;
    for (const Blatt& b : blaetter_)
        namen.append(b.name);
    return namen;
}

bool BiffBuch::blattLesen(const QString& name, Blattinhalt& inhalt) const {
    const auto blatt =
        std::find_if(blaetter_.begin(), blaetter_.end(), [&](const Blatt& b) { return b.name == name; });
    if (blatt == blaetter_.end())
        return false;
    // The sheet's part from its BOF on; a position past the stream's end makes the reader damaged.
    const auto amAnfang = [](BiffSatzLeser& leser) {
        BiffSatz bof;
        return leser.naechster(bof) && istBof(bof.typ);
    };
    inhalt = Blattinhalt();
    BiffFormate eigene(version_, formate_.codepage(), formate_.datum1904());
    if (version_ <= 4) {
        // The formats of the older versions are the sheet's own, and stand before its cells.
        BiffSatzLeser leser(strom_, qsizetype(blatt->position));
        const bool gelesen = amAnfang(leser) && teilGehen(leser, [&](const BiffSatz& satz) {
                                 eigene.nehmen(satz, leser);
                                 return satz.typ != Filepass;
                             });
        if (!gelesen)
            return false;
        eigene.abschliessen();
    }
    Lauf lauf{version_ <= 4 ? eigene : formate_, inhalt, {}, BiffFormate::KeinZellformat, {}};
    BiffSatzLeser leser(strom_, qsizetype(blatt->position));
    return amAnfang(leser) &&
           teilGehen(leser, [&](const BiffSatz& satz) { return zelleLesen(satz, leser, lauf); }) &&
           texteEinsetzen(lauf);
}

bool BiffBuch::zelleLesen(const BiffSatz& satz, BiffSatzLeser& leser, Lauf& lauf) const {
    const QByteArrayView d = satz.daten;
    const std::uint16_t typ =
        satz.typ == Formula3 || satz.typ == Formula4 ? std::uint16_t(Formula) : satz.typ;
    switch (typ) {
    case String:
    case String2:
        return formeltextLesen(satz, leser, lauf);
    case Ixfe:
        if (d.size() >= 2)
            lauf.ixfe = BiffU16(d, 0);
        return true;
    case Labelsst:
    case Label:
    case Rstring:
    case Number:
    case Rk:
    case Mulrk:
    case Boolerr:
    case Formula:
    case Integer2:
    case Number2:
    case Label2:
    case Boolerr2:
        break;
    default:
        return true;
    }
    const bool attribute = (typ >= Integer2 && typ <= Boolerr2) || (satz.typ == Formula && version_ == 2);
    const qsizetype w = attribute ? 7 : 6; // where the cell's value starts
    if (d.size() < w)
        return false;
    const int zeile = BiffU16(d, 0) + 1;
    const int spalte = BiffU16(d, 2) + 1;
    BiffZellformat format{BiffU16(d, 4)};
    if (attribute) {
        const std::uint16_t xf = std::uint8_t(d[4]) & 0x3F;
        format = {xf == 0x3F ? lauf.ixfe : xf, std::uint8_t(d[5]) & 0x3F};
    }
    if (typ == Mulrk) {
        // Numbers of the columns from the first on: each with its cell format.
        for (qsizetype i = 6; i + 6 <= d.size(); i += 6) {
            const int s = spalte + int((i - 6) / 6);
            if (Blattinhalt::imBereich(zeile, s))
                lauf.setzen(zeile, s, lauf.formate.zahl({BiffU16(d, i - 2)}, rkZahl(BiffU32(d, i))));
        }
        return true;
    }
    if (typ == Formula)
        lauf.formel = {}; // a text result that follows belongs to this formula, wherever it stands
    if (!Blattinhalt::imBereich(zeile, spalte))
        return true;
    switch (typ) {
    case Labelsst: {
        const std::uint32_t index = d.size() >= 10 ? BiffU32(d, 6) : 0;
        if (d.size() < 10 || index >= texteAnzahl_)
            return false; // a string the workbook does not have
        lauf.geteilterText(zeile, spalte, index);
        return true;
    }
    case Label:
    case Label2:
    case Rstring: {
        BiffFolge folge = BiffFolgeSammeln(satz, leser);
        QString text;
        if (!folge.ueberspringen(std::uint64_t(w)) || !lauf.formate.text(folge, typ == Label2 ? 1 : 2, text))
            return false;
        lauf.setzen(zeile, spalte, Zellwert::alsText(text));
        return true;
    }
    case Number:
    case Number2:
        if (d.size() < w + 8)
            return false;
        lauf.setzen(zeile, spalte, lauf.formate.zahl(format, zahlBei(d, w)));
        return true;
    case Integer2:
        if (d.size() < w + 2)
            return false;
        lauf.setzen(zeile, spalte, lauf.formate.zahl(format, BiffU16(d, w)));
        return true;
    case Rk:
        if (d.size() < 10)
            return false;
        lauf.setzen(zeile, spalte, lauf.formate.zahl(format, rkZahl(BiffU32(d, 6))));
        return true;
    case Boolerr:
    case Boolerr2:
        if (d.size() < w + 2)
            return false;
        lauf.setzen(zeile, spalte,
                    d[w + 1] ? Zellwert::fehler(fehlerText(std::uint8_t(d[w])))
                             : Zellwert::alsText(WahrheitswertAlsText(d[w] != 0)));
        return true;
    default:
        return formelLesen(d.sliced(w), zeile, spalte, format, lauf);
    }
}

bool BiffBuch::formelLesen(QByteArrayView ergebnis, int zeile, int spalte, BiffZellformat format,
                           Lauf& lauf) const {
    // The stored result: a number unless its last two bytes are all ones.
    const QByteArrayView e = ergebnis;
    if (e.size() < 8)
        return false;
    if (BiffU16(e, 6) != 0xFFFF) {
        lauf.setzen(zeile, spalte, lauf.formate.zahl(format, zahlBei(e, 0)));
        return true;
    }
    switch (e[0]) {
    case 0: // a text, in the STRING record that follows
        lauf.setzen(zeile, spalte, Zellwert::leer());
        lauf.formel = {zeile, spalte};
        break;
    case 1:
        lauf.setzen(zeile, spalte, Zellwert::alsText(WahrheitswertAlsText(e[2] != 0)));
        break;
    case 2:
        lauf.setzen(zeile, spalte, Zellwert::fehler(fehlerText(std::uint8_t(e[2]))));
        break;
    default: // an empty text
        lauf.setzen(zeile, spalte, Zellwert::alsText(QString()));
        break;
    }
    return true;
}

bool BiffBuch::formeltextLesen(const BiffSatz& satz, BiffSatzLeser& leser, Lauf& lauf) const {
    Formelziel& formel = lauf.formel;
    if (formel.zeile == 0)
        return true; // no formula in the read area waits for it
    BiffFolge folge = BiffFolgeSammeln(satz, leser);
    QString text;
    if (!lauf.formate.text(folge, satz.typ == String2 ? 1 : 2, text))
        return false;
    lauf.setzen(formel.zeile, formel.spalte, Zellwert::alsText(text));
    formel = {};
    return true;
}
