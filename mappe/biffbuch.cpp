#include "mappe/biffbuch.h"

#include "base/textkodierung.h"
#include "mappe/bifffolge.h"
#include "mappe/biffsatzleser.h"

#include <cstring>
#include <iconv.h>
#include <map>

namespace {

enum Satztyp : std::uint16_t {
    Bof = 0x0809,
    Eof = 0x000A,
    Continue = 0x003C,
    Filepass = 0x002F,
    Codepage = 0x0042,
    Datemode = 0x0022,
    Boundsheet = 0x0085,
    Sst = 0x00FC,
    Format = 0x041E,
    Xf = 0x00E0,
    Labelsst = 0x00FD,
    Label = 0x0204,
    Rstring = 0x00D6,
    Number = 0x0203,
    Rk = 0x027E,
    Mulrk = 0x00BD,
    Boolerr = 0x0205,
    Formula = 0x0006,
    Formula4 = 0x0406, // the older format's id, which some writers still give a formula cell
    String = 0x0207,
};

// A record with the CONTINUE records that follow it.
BiffFolge folgeSammeln(const BiffSatz& satz, BiffSatzLeser& leser) {
    BiffFolge folge;
    folge.anhaengen(satz.daten);
    BiffSatz weiterer;
    while (leser.folgenderTyp() == Continue && leser.naechster(weiterer))
        folge.anhaengen(weiterer.daten);
    return folge;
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

// The converter of each code page an older workbook may name; the others read as Windows-1252.
struct Wandler {
    int codepage;
    const char* name;
};
constexpr Wandler Wandlerliste[] = {{437, "CP437"},          {737, "CP737"},
                                    {775, "CP775"},          {850, "CP850"},
                                    {852, "CP852"},          {855, "CP855"},
                                    {857, "CP857"},          {858, "CP858"},
                                    {860, "CP860"},          {861, "CP861"},
                                    {862, "CP862"},          {863, "CP863"},
                                    {864, "CP864"},          {865, "CP865"},
                                    {866, "CP866"},          {869, "CP869"},
                                    {874, "CP874"},          {932, "CP932"},
                                    {936, "CP936"},          {949, "CP949"},
                                    {950, "CP950"},          {1250, "CP1250"},
                                    {1251, "CP1251"},        {1253, "CP1253"},
                                    {1254, "CP1254"},        {1255, "CP1255"},
                                    {1256, "CP1256"},        {1257, "CP1257"},
                                    {1258, "CP1258"},        {1361, "JOHAB"},
                                    {10000, "MACINTOSH"},    {0x8000, "MACINTOSH"},
                                    {10007, "MAC-CYRILLIC"}, {10029, "MAC-CENTRALEUROPE"}};

const char* wandlerName(int codepage) {
    for (const Wandler& w : Wandlerliste) {
        if (w.codepage == codepage)
            return w.name;
    }
    return nullptr;
}

// Text of the older format's records, in the workbook's code page. A code page without a converter, or
// bytes it cannot convert, read as Windows-1252.
QString codepageText(const QByteArray& bytes, int codepage) {
    if (codepage == 65001)
        return QString::fromUtf8(bytes);
    const char* name = wandlerName(codepage);
    if (!name)
        return Windows1252Dekodieren(bytes);
    const iconv_t wandler = iconv_open("UTF-8", name);
    if (wandler == iconv_t(-1))
        return Windows1252Dekodieren(bytes);
    // Room for every byte as a character of the longest kind, and for what the flush brings.
    QByteArray utf8(bytes.size() * 4 + 16, Qt::Uninitialized);
    char* ein = const_cast<char*>(bytes.constData());
    std::size_t einRest = std::size_t(bytes.size());
    char* aus = utf8.data();
    std::size_t ausRest = std::size_t(utf8.size());
    // Some converters (Vietnamese, Hebrew) hold the last character back in case a combining mark follows:
    // only the call without input gives it.
    const bool ok = iconv(wandler, &ein, &einRest, &aus, &ausRest) != std::size_t(-1) &&
                    iconv(wandler, nullptr, nullptr, &aus, &ausRest) != std::size_t(-1);
    iconv_close(wandler);
    if (!ok)
        return Windows1252Dekodieren(bytes);
    utf8.truncate(utf8.size() - qsizetype(ausRest));
    return QString::fromUtf8(utf8);
}

} // namespace

// What the workbook's records give before the sheets: kept only while they are read.
struct BiffBuch::Vorrat {
    std::vector<std::uint16_t> zellformate; // the number format id of each cell format
    std::map<std::uint16_t, QString> codes; // the workbook's own number formats
};

bool BiffBuch::lesen(QByteArray strom) {
    *this = BiffBuch();
    strom_ = std::move(strom);
    BiffSatzLeser leser(strom_, 0);
    BiffSatz satz;
    if (!leser.naechster(satz) || satz.typ != Bof || satz.daten.size() < 4 ||
        BiffU16(satz.daten, 2) != 0x0005)
        return false;
    const std::uint16_t version = BiffU16(satz.daten, 0);
    if (version != 0x0500 && version != 0x0600)
        return false;
    biff8_ = version == 0x0600;
    Vorrat vorrat;
    while (leser.naechster(satz)) {
        if (satz.typ == Eof) {
            zahlformateBestimmen(vorrat);
            return true;
        }
        if (!satzLesen(satz, leser, vorrat))
            return false;
    }
    return false; // damaged, or the workbook's records end without their end record
}

bool BiffBuch::satzLesen(const BiffSatz& satz, BiffSatzLeser& leser, Vorrat& vorrat) {
    const QByteArrayView d = satz.daten;
    switch (satz.typ) {
    case Filepass:
        return false; // encrypted
    case Codepage:
        if (d.size() >= 2)
            codepage_ = BiffU16(d, 0);
        return true;
    case Datemode:
        datum1904_ = d.size() >= 2 && BiffU16(d, 0) == 1;
        return true;
    case Xf:
        // A cell refers to its format by a 16-bit index: formats past that are never used. A damaged one
        // shows numbers as General and keeps the place of those after it.
        if (vorrat.zellformate.size() <= 0xFFFF)
            vorrat.zellformate.push_back(d.size() >= 4 ? BiffU16(d, 2) : 0);
        return true;
    case Boundsheet: {
        if (d.size() < 6)
            return false;
        BiffFolge folge = folgeSammeln(satz, leser);
        QString name;
        if (!folge.ueberspringen(6) || !textLesen(folge, 1, name))
            return false;
        if (d[5] == 0) // a worksheet, not a chart, macro or module sheet
            blaetter_.push_back({name, BiffU32(d, 0)});
        return true;
    }
    case Format: {
        // Damage here costs only this number format: it defines nothing, so its cells show numbers as
        // General, or as the built-in format of that id. Other programs read such a file whole, and it
        // loses no word.
        BiffFolge folge = folgeSammeln(satz, leser);
        std::uint16_t id = 0;
        QString code;
        if (folge.u16(id) && textLesen(folge, biff8_ ? 2 : 1, code))
            vorrat.codes[id] = code;
        return true;
    }
    case Sst: {
        BiffFolge folge = folgeSammeln(satz, leser);
        return biff8_ && texteLesen(folge);
    }
    default:
        return true;
    }
}

bool BiffBuch::texteLesen(BiffFolge& folge) {
    std::uint32_t gesamt = 0;
    std::uint32_t anzahl = 0;
    if (!folge.u32(gesamt) || !folge.u32(anzahl))
        return false;
    texte_.clear();
    anfang_.assign(1, 0);
    // The declared count allocates nothing: only the strings the record holds are kept.
    for (std::uint32_t i = 0; i < anzahl && !folge.amEnde(); ++i) {
        if (!folge.unicodeText(2, texte_))
            return false;
        anfang_.push_back(std::uint32_t(texte_.size()));
    }
    return true;
}

void BiffBuch::zahlformateBestimmen(const Vorrat& vorrat) {
    std::map<std::uint16_t, Zahlformat> arten;
    zahlformate_.reserve(vorrat.zellformate.size());
    for (const std::uint16_t id : vorrat.zellformate) {
        auto art = arten.find(id);
        if (art == arten.end()) {
            const auto code = vorrat.codes.find(id);
            art = arten
                      .emplace(id,
                               ZahlformatBestimmen(id, code == vorrat.codes.end() ? QString() : code->second))
                      .first;
        }
        zahlformate_.push_back(art->second);
    }
}

bool BiffBuch::textLesen(BiffFolge& folge, int laengenBytes, QString& ziel) const {
    if (biff8_)
        return folge.unicodeText(laengenBytes, ziel);
    QByteArray bytes;
    if (!folge.byteText(laengenBytes, bytes))
        return false;
    ziel += codepageText(bytes, codepage_);
    return true;
}

QStringList BiffBuch::blattNamen() const {
    QStringList namen;
    for (const Blatt& b : blaetter_)
        namen.append(b.name);
    return namen;
}

Zellwert BiffBuch::zahl(std::uint16_t zellformat, double wert) const {
    const Zahlformat art = zellformat < zahlformate_.size() ? zahlformate_[zellformat] : Zahlformat::Zahl;
    return Zellwert::alsText(art == Zahlformat::Zahl ? ZahlAlsText(wert)
                                                     : DatumAlsText(wert, art, datum1904_));
}

bool BiffBuch::blattLesen(const QString& name, Blattinhalt& inhalt) const {
    const auto blatt =
        std::find_if(blaetter_.begin(), blaetter_.end(), [&](const Blatt& b) { return b.name == name; });
    if (blatt == blaetter_.end())
        return false;
    BiffSatzLeser leser(strom_,
                        qsizetype(std::min<std::uint64_t>(blatt->position, std::uint64_t(strom_.size()))));
    BiffSatz satz;
    if (blatt->position >= std::uint64_t(strom_.size()) || !leser.naechster(satz) || satz.typ != Bof)
        return false;
    inhalt = Blattinhalt();
    int tiefe = 1; // charts embedded in the sheet bring their own records between BOF and EOF
    Formelziel formel;
    while (leser.naechster(satz)) {
        if (satz.typ == Bof) {
            ++tiefe;
        } else if (satz.typ == Eof) {
            if (--tiefe == 0)
                return true;
        } else if (tiefe == 1 && !zelleLesen(satz, leser, inhalt, formel)) {
            return false;
        }
    }
    return false; // damaged, or the sheet ends without its end record
}

bool BiffBuch::zelleLesen(const BiffSatz& satz, BiffSatzLeser& leser, Blattinhalt& inhalt,
                          Formelziel& formel) const {
    const QByteArrayView d = satz.daten;
    const std::uint16_t typ = satz.typ == Formula4 ? std::uint16_t(Formula) : satz.typ;
    switch (typ) {
    case String:
        return formeltextLesen(satz, leser, inhalt, formel);
    case Labelsst:
    case Label:
    case Rstring:
    case Number:
    case Rk:
    case Mulrk:
    case Boolerr:
    case Formula:
        break;
    default:
        return true;
    }
    if (d.size() < 6)
        return false;
    const int zeile = BiffU16(d, 0) + 1;
    const int spalte = BiffU16(d, 2) + 1;
    const std::uint16_t zellformat = BiffU16(d, 4);
    if (typ == Mulrk) {
        // Numbers of the columns from the first on: each with its cell format.
        for (qsizetype i = 6; i + 6 <= d.size(); i += 6) {
            const int s = spalte + int((i - 6) / 6);
            if (Blattinhalt::imBereich(zeile, s))
                inhalt.setzen(zeile, s, zahl(BiffU16(d, i - 2), rkZahl(BiffU32(d, i))));
        }
        return true;
    }
    if (typ == Formula)
        formel = {}; // a text result that follows belongs to this formula, wherever it stands
    if (!Blattinhalt::imBereich(zeile, spalte))
        return true;
    switch (typ) {
    case Labelsst: {
        const std::uint32_t index = d.size() >= 10 ? BiffU32(d, 6) : 0;
        if (d.size() < 10 || std::size_t(index) + 1 >= anfang_.size())
            return false; // a string the workbook does not have
        inhalt.setzen(zeile, spalte,
                      Zellwert::alsText(QString(texte_.constData() + anfang_[index],
                                                qsizetype(anfang_[index + 1] - anfang_[index]))));
        return true;
    }
    case Label:
    case Rstring: {
        BiffFolge folge = folgeSammeln(satz, leser);
        QString text;
        if (!folge.ueberspringen(6) || !textLesen(folge, 2, text))
            return false;
        inhalt.setzen(zeile, spalte, Zellwert::alsText(text));
        return true;
    }
    case Number:
        if (d.size() < 14)
            return false;
        inhalt.setzen(zeile, spalte, zahl(zellformat, zahlBei(d, 6)));
        return true;
    case Rk:
        if (d.size() < 10)
            return false;
        inhalt.setzen(zeile, spalte, zahl(zellformat, rkZahl(BiffU32(d, 6))));
        return true;
    case Boolerr:
        if (d.size() < 8)
            return false;
        inhalt.setzen(zeile, spalte,
                      d[7] ? Zellwert::fehler(fehlerText(std::uint8_t(d[6])))
                           : Zellwert::alsText(WahrheitswertAlsText(d[6] != 0)));
        return true;
    default:
        return formelLesen(d, zeile, spalte, inhalt, formel);
    }
}

bool BiffBuch::formelLesen(QByteArrayView d, int zeile, int spalte, Blattinhalt& inhalt,
                           Formelziel& formel) const {
    // The stored result: a number unless its last two bytes are all ones.
    if (d.size() < 14)
        return false;
    if (BiffU16(d, 12) != 0xFFFF) {
        inhalt.setzen(zeile, spalte, zahl(BiffU16(d, 4), zahlBei(d, 6)));
        return true;
    }
    switch (d[6]) {
    case 0: // a text, in the STRING record that follows
        inhalt.setzen(zeile, spalte, Zellwert::leer());
        formel = {zeile, spalte};
        break;
    case 1:
        inhalt.setzen(zeile, spalte, Zellwert::alsText(WahrheitswertAlsText(d[8] != 0)));
        break;
    case 2:
        inhalt.setzen(zeile, spalte, Zellwert::fehler(fehlerText(std::uint8_t(d[8]))));
        break;
    default: // an empty text
        inhalt.setzen(zeile, spalte, Zellwert::alsText(QString()));
        break;
    }
    return true;
}

bool BiffBuch::formeltextLesen(const BiffSatz& satz, BiffSatzLeser& leser, Blattinhalt& inhalt,
                               Formelziel& formel) const {
    if (formel.zeile == 0)
        return true; // no formula in the read area waits for it
    BiffFolge folge = folgeSammeln(satz, leser);
    QString text;
    if (!textLesen(folge, 2, text))
        return false;
    inhalt.setzen(formel.zeile, formel.spalte, Zellwert::alsText(text));
    formel = {};
    return true;
}
