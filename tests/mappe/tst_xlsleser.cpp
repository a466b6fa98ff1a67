#include "biffbau.h"
#include "formatfaelle.h"
#include "mappe/biffbuch.h"
#include "mappe/mappeoeffnen.h"
#include "mappentest.h"
#include "speicherkind.h"
#include "testausgang.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTest>

namespace {

QString text(const Blattinhalt& b, int zeile, int spalte) {
    return b.zelle(zeile, spalte).text;
}

// A cell as "text" or "!error" or "" (empty), to compare whole rows at once.
QString zeigen(const Zellwert& z) {
    return z.art == Zellwert::Art::Fehler ? u'!' + z.text : z.text;
}

QStringList zeile(const Blattinhalt& b, int z) {
    QStringList zellen;
    for (int s = 1; s <= Blattinhalt::MaxSpalten; ++s)
        zellen.append(zeigen(b.zelle(z, s)));
    return zellen;
}

bool lesen(const QString& pfad, const QString& blatt, Blattinhalt& b) {
    const auto leser = MappeOeffnen(pfad);
    return leser && leser->blattLesen(blatt, b);
}

// How reading a file ended in a child process: 0 every sheet read, 1 not opened, 2 a sheet not read; -1 the
// child died (a crash, or an allocation past the limit). The child may take `grenze` bytes more than the test
// holds.
int liestImKind(const QString& pfad, rlim_t grenze = rlim_t(1) << 30) {
    const QByteArray antwort = imKind(
        [&pfad]() -> QByteArray {
            const auto leser = MappeOeffnen(pfad);
            if (!leser)
                return "1";
            for (const QString& name : leser->blattNamen()) {
                Blattinhalt b;
                if (!leser->blattLesen(name, b))
                    return "2";
            }
            return "0";
        },
        grenze);
    return antwort == "0" || antwort == "1" || antwort == "2" ? antwort.toInt() : -1;
}

using biffbau::Alt;
using biffbau::satz;
using biffbau::u16;
using biffbau::u32;
using biffbau::zahl;

// The start of a cell record: row and column from 0, the cell format.
QByteArray zelle(int zeile, int spalte, int zellformat = 0) {
    return u16(std::uint32_t(zeile)) + u16(std::uint32_t(spalte)) + u16(std::uint32_t(zellformat));
}

// A text of the newer format in 8-bit characters, with its character count in `laengenBytes` bytes.
QByteArray text8(const QByteArray& zeichen, int laengenBytes = 2, int mehrAngegeben = 0) {
    const std::uint32_t anzahl = std::uint32_t(zeichen.size() + mehrAngegeben);
    return (laengenBytes == 1 ? QByteArray(1, char(anzahl)) : u16(anzahl)) + '\0' + zeichen;
}

// A text of the newer format in 16-bit characters, its character count in two bytes.
QByteArray text16(const QString& zeichen) {
    QByteArray b = u16(std::uint32_t(zeichen.size())) + '\x01';
    for (const QChar c : zeichen)
        b += u16(c.unicode());
    return b;
}

// One workbook of one sheet: the workbook's records given (code page, formats, cell formats), the sheet's
// entry by its name as the record holds it, and the sheet's cell records.
QByteArray biffStrom(bool biff8, const QByteArray& mappensaetze, const QByteArray& blattname,
                     const QByteArray& zellsaetze) {
    const QByteArray bof = u16(biff8 ? 0x0600 : 0x0500);
    const QByteArray anfang =
        satz(0x0809, bof + u16(0x0005) + QByteArray(biff8 ? 12 : 4, '\0')) + mappensaetze;
    const QByteArray ende = satz(0x000A, {});
    const qsizetype position = anfang.size() + 4 + 6 + blattname.size() + ende.size();
    const QByteArray eintrag = satz(0x0085, u32(std::uint32_t(position)) + u16(0) + blattname);
    return anfang + eintrag + ende + satz(0x0809, bof + u16(0x0010) + QByteArray(biff8 ? 12 : 4, '\0')) +
           zellsaetze + ende;
}

// Every sheet of a workbook stream as "name: cell | cell | ..." of its first row, or of every row it has;
// "nicht gelesen" when the stream or a sheet cannot be read.
QStringList biffLesen(const QByteArray& strom, bool jedeZeile = false) {
    BiffBuch buch;
    if (!buch.lesen(strom))
        return {QStringLiteral("nicht gelesen")};
    QStringList blaetter;
    for (const QString& name : buch.blattNamen()) {
        Blattinhalt b;
        if (!buch.blattLesen(name, b))
            return {QStringLiteral("nicht gelesen")};
        for (int z = 1; z <= (jedeZeile ? b.zeilen() : 1); ++z)
            blaetter.append(name + QStringLiteral(": ") + zeile(b, z).join(QStringLiteral(" | ")));
    }
    return blaetter;
}

// A cell format record of the number format `format`.
QByteArray zellformatSatz(int format) {
    return satz(0x00E0, u16(0) + u16(std::uint32_t(format)) + QByteArray(16, '\0'));
}

// A number format (164 unless given) with its code; its length field may claim more characters than the
// record holds.
QByteArray formatSatz(bool biff8, const QByteArray& code, int mehrAngegeben = 0, std::uint16_t id = 164) {
    return satz(0x041E,
                u16(id) + (biff8 ? text8(code, 2, mehrAngegeben) : char(code.size() + mehrAngegeben) + code));
}

// The sheet name "Blatt" as the sheet's entry holds it.
QByteArray nameDesBlatts(bool biff8) {
    return biff8 ? text8("Blatt", 1) : char(5) + QByteArray("Blatt");
}

// A formula in row 1 with its stored result (8 bytes), under the record id `typ`.
QByteArray formelSatz(std::uint16_t typ, int spalte, int zellformat, const QByteArray& ergebnis) {
    return satz(typ, zelle(0, spalte, zellformat) + ergebnis + u16(0) + u32(0) + u16(0));
}

// A formula result that is no number: 0 a text in the STRING record after it, 1 a boolean, 2 an error.
QByteArray formelErgebnis(char art, char wert = 0) {
    QByteArray e(8, '\0');
    e[0] = art;
    e[2] = wert;
    e[6] = e[7] = '\xff';
    return e;
}

// A BIFF4 workbook: its records, where the first sheet's header is and the sheets' names, then each sheet's
// header and part, then its EOF.
QByteArray buendel(const QByteArray& mappensaetze, const QList<std::pair<QByteArray, QByteArray>>& blaetter) {
    QByteArray namen;
    for (const auto& [name, teil] : blaetter)
        namen += satz(0x0085, char(name.size()) + name);
    QByteArray strom = satz(0x0409, u16(0x0400) + u16(0x0100) + u16(0)) + mappensaetze;
    strom += satz(0x008E, u32(std::uint32_t(strom.size() + 8 + namen.size()))) + namen;
    for (const auto& [name, teil] : blaetter)
        strom += satz(0x008F, u32(std::uint32_t(teil.size())) + char(name.size()) + name) + teil;
    return strom + satz(0x000A, {});
}

bool schreiben(const QString& pfad, const QByteArray& daten) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
}

} // namespace

class TstXlsLeser : public QObject {
    Q_OBJECT

private slots:
    void jederSatz_data();
    void jederSatz();
    void beschaedigt_data();
    void beschaedigt();
    void codepage_data();
    void codepage();
    void zahlformat_data();
    void zahlformat();
    void formatIds_data();
    void formatIds();
    void formel_data();
    void formel();
    void xlwtZellen_data();
    void xlwtZellen();
    void ssconvertWieXlsx_data();
    void ssconvertWieXlsx();
    void aeltesteFassungen_data();
    void aeltesteFassungen();
    void biff2Zellattribute_data();
    void biff2Zellattribute();
    void aeltesteBeschaedigt_data();
    void aeltesteBeschaedigt();
    void biff4Mappe_data();
    void biff4Mappe();
    void geteilteTexte_data();
    void geteilteTexte();
    void satzflut_data();
    void satzflut();

private:
    TestEnv env_;
};

// A sheet made record by record holds every kind of cell record; each gives the word the cell shows.
void TstXlsLeser::jederSatz_data() {
    QTest::addColumn<QString>("variante");
    QTest::addColumn<QStringList>("zeile1");
    QTest::addColumn<QStringList>("zeile3");
    QTest::addColumn<QStringList>("zeile5");
    const QStringList zeile1{"house", "la casa", "", "", ""};
    const QStringList zeile3{"1", "2024-03-05", "-7", "", ""};
    // formula results: text, number, error, empty text; then a 16-bit shared string
    const QStringList zeile5{"CHAT", "3", "!#N/A", "", u"слово"_qs};
    QTest::newRow("every record") << "gut" << zeile1 << zeile3 << zeile5;
    QTest::newRow("1904 date system")
        << "datum1904" << zeile1 << QStringList{"1", "2028-03-06", "-7", "", ""} << zeile5;
    QTest::newRow("shared string cut by CONTINUE, 8-bit then 16-bit characters")
        << "sst-fortgesetzt" << QStringList{"abcdéf", "xyz", "", "", ""} << zeile3
        << QStringList{"CHAT", "3", "!#N/A", "", "xyz"};
    QTest::newRow("more strings declared than held") << "sst-anzahl-riesig" << zeile1 << zeile3 << zeile5;
    QTest::newRow("CONTINUE records where none belongs")
        << "continue-verstreut" << zeile1 << zeile3 << zeile5;
    QTest::newRow("charts nested in the sheet") << "verschachtelt" << zeile1 << zeile3 << zeile5;
    QTest::newRow("formula text result missing")
        << "formel-ohne-text" << zeile1 << zeile3 << QStringList{"", "3", "!#N/A", "", u"слово"_qs};
}

void TstXlsLeser::jederSatz() {
    QFETCH(QString, variante);
    QFETCH(QStringList, zeile1);
    QFETCH(QStringList, zeile3);
    QFETCH(QStringList, zeile5);
    const QString pfad = env_.pfad(variante + QStringLiteral(".xls"));
    bool ok = false;
    mappentest::skript({QStringLiteral("biff"), pfad, variante}, &ok);
    QVERIFY(ok);
    Blattinhalt b;
    QVERIFY(lesen(pfad, QStringLiteral("Blatt"), b));
    QCOMPARE(zeile(b, 1), zeile1);
    QCOMPARE(zeile(b, 2), (QStringList{"Wörter", "5", "2.5", "12.34", ""}));
    QCOMPARE(zeile(b, 3), zeile3);
    // booleans, an error cell, a formula's boolean result
    QCOMPARE(zeile(b, 4), (QStringList{"TRUE", "!#DIV/0!", "FALSE", "", ""}));
    QCOMPARE(zeile(b, 5), zeile5);
}

// Damaged and hostile files give a sheet or fail as damaged, within bounded memory.
void TstXlsLeser::beschaedigt_data() {
    QTest::addColumn<QString>("variante");
    QTest::addColumn<int>("ergebnis"); // as liestImKind answers
    QTest::newRow("shared string index out of range") << "labelsst-ausserhalb" << 2;
    QTest::newRow("record longer than the stream") << "satz-zu-lang" << 2;
    QTest::newRow("sheet position past the stream") << "blatt-hinter-ende" << 2;
    QTest::newRow("stream cut in the shared strings") << "abgeschnitten" << 1;
    QTest::newRow("shared string longer than its records") << "sst-zeichen-fehlen" << 1;
    QTest::newRow("16-bit characters cut in half, empty CONTINUE") << "continue-ohne-flag" << 1;
    QTest::newRow("encrypted") << "verschluesselt" << 1;
    QTest::newRow("stream declared 4 GiB") << "strom-riesig" << 1;
    QTest::newRow("stream declared 400 MiB in a small file") << "strom-groesser-als-datei" << 1;
}

void TstXlsLeser::beschaedigt() {
    QFETCH(QString, variante);
    QFETCH(int, ergebnis);
    const QString pfad = env_.pfad(variante + QStringLiteral(".xls"));
    bool ok = false;
    mappentest::skript({QStringLiteral("biff"), pfad, variante}, &ok);
    QVERIFY(ok);
    QCOMPARE(liestImKind(pfad), ergebnis);
}

// Texts of the older format in each code page the reader converts: the last character of a cell or a sheet
// name stays, also where the converter holds a character back for a combining mark that might follow.
void TstXlsLeser::codepage_data() {
    QTest::addColumn<int>("codepage");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const struct {
        int codepage;
        const char* bytes; // in hexadecimal
        const char* text;
    } zeilen[] = {
        {437, "43616682", "Café"},
        {737, "a2a69aa6aa", "λογος"},
        {775, "d8d073d6", "žąsų"},
        {850, "4f6c82", "Olé"},
        {852, "9da264ab", "Łódź"},
        {855, "d2b7e1", "мир"},
        {857, "47816e659f", "Güneş"},
        {858, "3520d5", "5 €"},
        {860, "4d618784", "Maçã"},
        {861, "42a38c", "Búð"},
        {862, "998c858d", "שלום"},
        {863, "43616682", "Café"},
        {864, "b0b1b2", "٠١٢"},
        {865, "426c86629172209d", "Blåbær Ø"},
        {866, "e1abaea2ae", "слово"},
        {869, "e5a2d8e9ed", "λόγος"},
        {874, "e4b7c2", "ไทย"},
        {932, "93fa967b8cea", "日本語"},
        {936, "d6d0cec4", "中文"},
        {949, "c7d1b1b9beee", "한국어"},
        {950, "c163c5e9", "繁體"},
        {1250, "a3f3649f", "Łódź"},
        {1251, "f1ebeee2ee", "слово"},
        {1252, "436166e9", "Café"},
        {1253, "ebfce3eff2", "λόγος"},
        {1254, "47fc6e65fe", "Güneş"},
        {1255, "f9ece5ed", "שלום"},
        {1256, "d3e1c7e3", "سلام"},
        {1257, "fee073f8", "žąsų"},
        {1258, "5669eaf274", "Việt"}, // ê and a combining dot below become one letter
        {1258, "496d706c696564", "Implied"},
        {1361, "d0658a82b4e1", "한국어"},
        {10000, "4361668e", "Café"},
        {0x8000, "4361668e", "Café"},
        {10007, "f1ebeee2ee", "слово"},
        {10029, "fc976490", "Łódź"},
        {65001, "4772c3bcc39f65", "Grüße"},
        {720, "436166e9", "Café"}, // no converter: as Windows-1252
    };
    for (const auto& z : zeilen)
        QTest::addRow("%d %s", z.codepage, z.text)
            << z.codepage << QByteArray::fromHex(z.bytes) << QString::fromUtf8(z.text);
}

void TstXlsLeser::codepage() {
    QFETCH(int, codepage);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QByteArray strom =
        biffStrom(false, satz(0x0042, u16(std::uint32_t(codepage))), char(bytes.size()) + bytes,
                  satz(0x0204, zelle(0, 0) + u16(std::uint32_t(bytes.size())) + bytes) +
                      satz(0x0204, zelle(0, 1) + u16(7) + "Implied"));
    QCOMPARE(biffLesen(strom),
             QStringList{text + QStringLiteral(": ") + text + QStringLiteral(" | Implied |  |  | ")});
}

// A number format decides whether a number reads as a date; damage in a record that only describes formats
// costs only that format, and every cell is read.
void TstXlsLeser::zahlformat_data() {
    QTest::addColumn<bool>("biff8");
    QTest::addColumn<QByteArray>("format164");
    QTest::addColumn<QByteArray>("zellformat2");
    QTest::addColumn<QString>("a1"); // the number in cell format 1, which shows it by format 164
    QTest::addColumn<QString>("b1"); // the number in cell format 2
    const QString zahl = QStringLiteral("12345.678");
    for (const bool biff8 : {true, false}) {
        const char* art = biff8 ? "BIFF8" : "BIFF5";
        for (const char* code : {"0.00E+00", "0.000E+00", "##0.0E+0", "0.0e-0"})
            QTest::addRow("%s scientific %s", art, code)
                << biff8 << formatSatz(biff8, code) << zellformatSatz(164) << zahl << zahl;
        QTest::addRow("%s date", art)
            << biff8 << formatSatz(biff8, "yyyy-mm-dd") << zellformatSatz(164) << "1933-10-18"
            << "1933-10-18";
        QTest::addRow("%s format text one character longer than its record", art)
            << biff8 << formatSatz(biff8, "yyyy-mm-dd", 1) << zellformatSatz(164) << zahl << zahl;
        QTest::addRow("%s format record without its text", art)
            << biff8 << satz(0x041E, u16(164)) << zellformatSatz(164) << zahl << zahl;
        QTest::addRow("%s format record empty", art)
            << biff8 << satz(0x041E, {}) << zellformatSatz(164) << zahl << zahl;
        QTest::addRow("%s damaged format record of a built-in date id", art)
            << biff8 << formatSatz(biff8, "0.00", 1, 14) << zellformatSatz(14) << zahl << "1933-10-18";
        QTest::addRow("%s cell format record too short", art)
            << biff8 << formatSatz(biff8, "yyyy-mm-dd") << satz(0x00E0, u16(0)) << "1933-10-18" << zahl;
    }
}

void TstXlsLeser::zahlformat() {
    QFETCH(bool, biff8);
    QFETCH(QByteArray, format164);
    QFETCH(QByteArray, zellformat2);
    QFETCH(QString, a1);
    QFETCH(QString, b1);
    // Cell formats: 0 General, 1 format 164, 2 the row's, 3 a sound date format after the others.
    const QByteArray code165 = "dd.mm.yyyy";
    const QByteArray format165 =
        satz(0x041E, u16(165) + (biff8 ? text8(code165) : char(code165.size()) + code165));
    const QByteArray mappe =
        format164 + format165 + zellformatSatz(0) + zellformatSatz(164) + zellformat2 + zellformatSatz(165);
    const QByteArray wort = biff8 ? text8("Wort") : u16(4) + "Wort";
    const QByteArray zellen = satz(0x0203, zelle(0, 0, 1) + zahl(12345.678)) +
                              satz(0x0203, zelle(0, 1, 2) + zahl(12345.678)) +
                              satz(0x0203, zelle(0, 2, 3) + zahl(45356)) + satz(0x0204, zelle(0, 3) + wort) +
                              satz(0x027E, zelle(0, 4) + u32((7 << 2) | 2));
    QCOMPARE(biffLesen(biffStrom(biff8, mappe, nameDesBlatts(biff8), zellen)),
             QStringList{QStringLiteral("Blatt: %1 | %2 | 2024-03-05 | Wort | 7").arg(a1, b1)});
}

void TstXlsLeser::formatIds_data() {
    formatfaelle::zeilen();
}

void TstXlsLeser::formatIds() {
    QFETCH(int, id);
    QFETCH(QString, code);
    QFETCH(double, wert);
    QFETCH(QString, text);
    const QByteArray format =
        code.isEmpty() ? QByteArray() : satz(0x041E, u16(std::uint32_t(id)) + text16(code));
    const QByteArray strom = biffStrom(true, format + zellformatSatz(0) + zellformatSatz(id),
                                       nameDesBlatts(true), satz(0x0203, zelle(0, 0, 1) + zahl(wert)));
    QCOMPARE(biffLesen(strom), QStringList{QStringLiteral("Blatt: %1 |  |  |  | ").arg(text)});
}

// Formula cells give their stored results also under the older format's record id, which some writers give
// them in either format: a number, a date, a text from the STRING record after it, a boolean, an error.
void TstXlsLeser::formel_data() {
    QTest::addColumn<bool>("biff8");
    QTest::addColumn<int>("typ");
    QTest::newRow("FORMULA") << true << 0x0006;
    QTest::newRow("FORMULA under the older id") << true << 0x0406;
    QTest::newRow("FORMULA under the older id, older format") << false << 0x0406;
}

void TstXlsLeser::formel() {
    QFETCH(bool, biff8);
    QFETCH(int, typ);
    const auto t = std::uint16_t(typ);
    const QByteArray zellen =
        formelSatz(t, 0, 0, zahl(3)) + formelSatz(t, 1, 1, zahl(39815)) +
        formelSatz(t, 2, 0, formelErgebnis(0)) + satz(0x0207, biff8 ? text8("Wort") : u16(4) + "Wort") +
        formelSatz(t, 3, 0, formelErgebnis(1, 1)) + formelSatz(t, 4, 0, formelErgebnis(2, 0x2A));
    QCOMPARE(
        biffLesen(biffStrom(biff8, zellformatSatz(0) + zellformatSatz(14), nameDesBlatts(biff8), zellen)),
        QStringList{QStringLiteral("Blatt: 3 | 2009-01-02 | Wort | TRUE | !#N/A")});
}

// Cells xlwt writes: texts of every script, numbers, booleans, error cells, dates in both date systems, and
// strings long enough to run over the shared-string record into its continuations.
void TstXlsLeser::xlwtZellen_data() {
    QTest::addColumn<bool>("system1904");
    QTest::addColumn<QString>("datum");
    QTest::newRow("1900 date system") << false << "2016-05-23";
    QTest::newRow("1904 date system") << true << "2016-05-23";
}

void TstXlsLeser::xlwtZellen() {
    QFETCH(bool, system1904);
    QFETCH(QString, datum);
    const QString lang8 = QString(6000, u'é') + QStringLiteral("Ende");
    const QString lang16 = QString(7000, u'Ж') + QStringLiteral("конец");
    QJsonArray zeilen{
        QJsonArray{1, "English", "Foreign", "Note"},
        QJsonArray{2, "crème brûlée", u"слово"_qs, u"日本語"_qs},
        QJsonArray{3, 3, 2.5, -0.125, true, false},
        QJsonArray{4, QJsonObject{{"fehler", "#DIV/0!"}}, QJsonObject{{"fehler", "#N/A"}},
                   QJsonObject{{"datum", "2016-05-23"}}},
        QJsonArray{5, lang8, lang16, "after the long ones"},
    };
    for (int i = 6; i <= 400; ++i)
        zeilen.append(QJsonArray{i, QStringLiteral("Wort %1").arg(i), QStringLiteral("слово %1").arg(i)});
    const QJsonObject auftrag{
        {"datum1904", system1904},
        {"blaetter", QJsonArray{QJsonObject{{"name", u"Wörter"_qs}, {"zeilen", zeilen}}}}};
    const QString pfad = env_.pfad(QStringLiteral("xlwt.xls"));
    QVERIFY(mappentest::machen(QStringLiteral("xlswlt"), pfad, auftrag));
    auto leser = MappeOeffnen(pfad);
    QVERIFY(leser);
    QCOMPARE(leser->blattNamen(), QStringList{u"Wörter"_qs});
    Blattinhalt b;
    QVERIFY(leser->blattLesen(u"Wörter"_qs, b));
    QCOMPARE(zeile(b, 1), (QStringList{"English", "Foreign", "Note", "", ""}));
    QCOMPARE(zeile(b, 2), (QStringList{"crème brûlée", u"слово"_qs, u"日本語"_qs, "", ""}));
    QCOMPARE(zeile(b, 3), (QStringList{"3", "2.5", "-0.125", "TRUE", "FALSE"}));
    QCOMPARE(zeile(b, 4), (QStringList{"!#DIV/0!", "!#N/A", datum, "", ""}));
    QCOMPARE(text(b, 5, 1), lang8);
    QCOMPARE(text(b, 5, 2), lang16);
    QCOMPARE(text(b, 5, 3), QStringLiteral("after the long ones"));
    for (int i = 6; i <= 400; ++i) {
        QCOMPARE(text(b, i, 1), QStringLiteral("Wort %1").arg(i));
        QCOMPARE(text(b, i, 2), QStringLiteral("слово %1").arg(i));
    }
    QCOMPARE(b.zeilen(), 400);
}

// One workbook written by ssconvert as .xls and as .xlsx imports the same words: formulas give their stored
// results, booleans and errors read alike, dates in either date system.
void TstXlsLeser::ssconvertWieXlsx_data() {
    QTest::addColumn<QString>("endung");
    QTest::addColumn<bool>("system1904");
    QTest::addColumn<QString>("datum");
    QTest::newRow("BIFF8, 1900") << ".xls" << false << "2012-05-22";
    QTest::newRow("BIFF8, 1904") << ".xls" << true << "2016-05-23";
    QTest::newRow("older format, 1900") << ".xls5" << false << "2012-05-22";
    QTest::newRow("older format, 1904") << ".xls5" << true << "2016-05-23";
}

void TstXlsLeser::ssconvertWieXlsx() {
    QFETCH(QString, endung);
    QFETCH(bool, system1904);
    QFETCH(QString, datum);
    const bool biff8 = endung == QStringLiteral(".xls");
    const QString lang = QString(9000, biff8 ? u'Ж' : u'é') + QStringLiteral("end");
    const QJsonArray zeilen{
        QJsonArray{1, "English", "Foreign", "Note"},
        QJsonArray{2, "cat", "=UPPER(\"chat\")", "=LOWER(\"CATS\")"},
        QJsonArray{3, "five", "=LEN(\"cats\")+1", "=1=1", QJsonObject{{"wahr", true}},
                   QJsonObject{{"wahr", false}}},
        QJsonArray{4, "nothing", "=1/0", "=NA()"},
        QJsonArray{5, "day", QJsonObject{{"datum", 41051}}, 2.5},
        QJsonArray{6, biff8 ? u"слово"_qs : u"crème"_qs, lang, "x"},
    };
    const QJsonObject auftrag{{"datum1904", system1904},
                              {"blaetter", QJsonArray{QJsonObject{{"name", "Vokabeln"}, {"zeilen", zeilen}},
                                                      QJsonObject{{"name", "Zwei"}}}}};
    const QString xls = env_.pfad(QStringLiteral("ssconvert") + endung);
    const QString xlsx = env_.pfad(QStringLiteral("ssconvert.xlsx"));
    bool ok = false;
    QTemporaryFile json;
    QVERIFY(json.open());
    json.write(QJsonDocument(auftrag).toJson());
    json.close();
    QProcess p;
    p.start(mappentest::python(),
            {QStringLiteral(MORV_MAPPEN_SKRIPT), QStringLiteral("ssconvert"), xls, json.fileName()});
    QVERIFY(p.waitForFinished(120000));
    if (p.exitCode() == 3)
        MORV_NICHT_INSTALLIERT("ssconvert (gnumeric) is not installed");
    QCOMPARE(p.exitCode(), 0);
    mappentest::skript({QStringLiteral("ssconvert"), xlsx, json.fileName()}, &ok);
    QVERIFY(ok);

    auto leser = MappeOeffnen(xls);
    QVERIFY(leser);
    QCOMPARE(leser->blattNamen(), (QStringList{"Vokabeln", "Zwei"}));
    Blattinhalt b;
    QVERIFY(leser->blattLesen(QStringLiteral("Vokabeln"), b));
    QCOMPARE(zeile(b, 2), (QStringList{"cat", "CHAT", "cats", "", ""}));
    QCOMPARE(zeile(b, 3), (QStringList{"five", "5", "TRUE", "TRUE", "FALSE"}));
    QCOMPARE(zeile(b, 4), (QStringList{"nothing", "!#DIV/0!", "!#N/A", "", ""}));
    QCOMPARE(zeile(b, 5), (QStringList{"day", datum, "2.5", "", ""}));
    QCOMPARE(text(b, 6, 2), lang);

    Blattinhalt x;
    QVERIFY(lesen(xlsx, QStringLiteral("Vokabeln"), x));
    QCOMPARE(b.zeilen(), x.zeilen());
    for (int z = 1; z <= x.zeilen(); ++z)
        QCOMPARE(zeile(b, z), zeile(x, z));
}

// A worksheet of each of the oldest versions, a bare record stream, reads as its records say: texts in the
// code page it names, numbers, whole numbers, booleans and errors, formulas with their stored results, and
// dates and times under the number formats and cell formats of that version, in either date system.
void TstXlsLeser::aeltesteFassungen_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("system1904");
    for (const int version : {2, 3, 4}) {
        QTest::addRow("BIFF%d", version) << version << false;
        QTest::addRow("BIFF%d, 1904 date system", version) << version << true;
    }
}

void TstXlsLeser::aeltesteFassungen() {
    QFETCH(int, version);
    QFETCH(bool, system1904);
    const Alt a{version};
    // Number formats 0 General, 1 a plain number, 2 a date, 3 a date and time; cell format 1 the date,
    // 2 the date and time, 3 the plain number.
    const QByteArray formate = a.format("General") + a.format("0.00") + a.format("m/d/yy") +
                               a.format("m/d/yy h:mm") + a.zellformat(0) + a.zellformat(2) + a.zellformat(3) +
                               a.zellformat(1);
    const QByteArray saetze =
        satz(0x0042, u16(1251)) + satz(0x0022, u16(system1904 ? 1 : 0)) + formate +
        a.text(0, 0, QByteArray::fromHex("f1ebeee2ee")) + a.text(0, 1, "Wort") + a.zahl(0, 2, 2.5) +
        a.ganzzahl(0, 3, 7) + a.wahrheitswertOderFehler(0, 4, 1, false) +
        a.wahrheitswertOderFehler(1, 0, 0x07, true) + a.formel(1, 1, zahl(3)) +
        a.formel(1, 2, formelErgebnis(0)) + a.formeltext("CHAT") + a.formel(1, 3, formelErgebnis(1, 0)) +
        a.formel(1, 4, formelErgebnis(2, 0x2A)) + a.zahl(2, 0, 45356, 1) + a.zahl(2, 1, 45356.5, 2) +
        a.zahl(2, 2, 12345.678, 3) + a.formel(2, 3, zahl(45356), 1) +
        (version == 2 ? a.ganzzahl(2, 4, 65535) : satz(0x027E, a.zelle(2, 4) + u32(1234 << 2 | 3)));
    const QString pfad = env_.pfad(QStringLiteral("alt.xls"));
    QVERIFY(schreiben(pfad, a.blatt(saetze)));
    const auto leser = MappeOeffnen(pfad);
    QVERIFY(leser);
    QCOMPARE(leser->blattNamen(), QStringList{QStringLiteral("Sheet1")});
    Blattinhalt b;
    QVERIFY(leser->blattLesen(QStringLiteral("Sheet1"), b));
    QCOMPARE(zeile(b, 1), (QStringList{u"слово"_qs, "Wort", "2.5", "7", "TRUE"}));
    QCOMPARE(zeile(b, 2), (QStringList{"!#DIV/0!", "3", "CHAT", "FALSE", "!#N/A"}));
    const QString tag = system1904 ? QStringLiteral("2028-03-06") : QStringLiteral("2024-03-05");
    QCOMPARE(zeile(b, 3), (QStringList{tag, tag + QStringLiteral(" 12:00:00"), "12345.678", tag,
                                       version == 2 ? "65535" : "12.34"}));
    QCOMPARE(b.zeilen(), 3);
}

// A BIFF2 cell names its cell format in its attributes, 63 for the one the IXFE record before it gives, and
// also the place of its number format, which counts where the file has no such cell format.
void TstXlsLeser::biff2Zellattribute_data() {
    QTest::addColumn<QByteArray>("saetze");
    QTest::addColumn<QString>("a1");
    const Alt a{2};
    const QByteArray formate = a.format("General") + a.format("d-mmm-yy");
    const QByteArray zellformate = a.zellformat(0) + a.zellformat(1);
    const auto zahlZelle = [&a](int xf, int platz) {
        return satz(0x0003, a.zelle(0, 0, xf, platz) + zahl(45356));
    };
    QTest::newRow("no cell formats: the attributes' number format")
        << QByteArray(formate + zahlZelle(0, 1)) << "2024-03-05";
    QTest::newRow("the cell format before the attributes' number format")
        << QByteArray(formate + zellformate + zahlZelle(0, 1)) << "45356";
    QTest::newRow("the cell format named")
        << QByteArray(formate + zellformate + zahlZelle(1, 0)) << "2024-03-05";
    QTest::newRow("63: the cell format of the IXFE record")
        << QByteArray(formate + zellformate + satz(0x0044, u16(1)) + zahlZelle(63, 0)) << "2024-03-05";
    QTest::newRow("63 without an IXFE record: the attributes' number format")
        << QByteArray(formate + zellformate + zahlZelle(63, 1)) << "2024-03-05";
    QTest::newRow("a cell format past those defined: the attributes' number format")
        << QByteArray(formate + zellformate + zahlZelle(9, 1)) << "2024-03-05";
    QTest::newRow("a number format past those defined: General")
        << QByteArray(formate + zahlZelle(0, 5)) << "45356";
    QTest::newRow("a place without a record has no built-in meaning")
        << QByteArray(zahlZelle(0, 14)) << "45356";
}

void TstXlsLeser::biff2Zellattribute() {
    QFETCH(QByteArray, saetze);
    QFETCH(QString, a1);
    QCOMPARE(biffLesen(Alt{2}.blatt(saetze)), QStringList{QStringLiteral("Sheet1: %1 |  |  |  | ").arg(a1)});
}

// Damaged files of the oldest versions give the sheet, fail as damaged or are not opened, in the little
// memory a small file needs; damage in a record that only describes formats costs only that format.
void TstXlsLeser::aeltesteBeschaedigt_data() {
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<int>("ergebnis"); // as liestImKind answers
    for (const int version : {2, 3, 4}) {
        const Alt a{version};
        const QByteArray wort = a.text(0, 0, "Wort");
        const auto zeile = [version](const char* was) {
            return QByteArray("BIFF") + char('0' + version) + ", " + was;
        };
        QTest::newRow(zeile("sound")) << a.blatt(wort) << 0;
        QTest::newRow(zeile("text longer than its record")) << a.blatt(a.text(0, 0, "Wort", 1)) << 2;
        QTest::newRow(zeile("number cut short"))
            << a.blatt(satz(a.numberTyp(), a.zelle(0, 0) + zahl(1).left(7))) << 2;
        QTest::newRow(zeile("formula result cut short"))
            << a.blatt(satz(a.formulaTyp(), a.zelle(0, 0) + zahl(1).left(7))) << 2;
        QTest::newRow(zeile("cell record without its position")) << a.blatt(satz(a.numberTyp(), u16(0))) << 2;
        QTest::newRow(zeile("stream ends without EOF")) << QByteArray(a.bof() + wort) << 2;
        QTest::newRow(zeile("record longer than the stream")) << QByteArray(a.bof() + wort.chopped(2)) << 2;
        QTest::newRow(zeile("encrypted")) << a.blatt(satz(0x002F, u32(0)) + wort) << 2;
        QTest::newRow(zeile("a chart, no worksheet"))
            << QByteArray(a.bof(0x0020) + wort + satz(0x000A, {})) << 1;
        QTest::newRow(zeile("a macro sheet, no worksheet"))
            << QByteArray(a.bof(0x0040) + wort + satz(0x000A, {})) << 1;
        QTest::newRow(zeile("BOF too short")) << QByteArray(satz(a.bofTyp(), u16(0)) + wort) << 1;
        QTest::newRow(zeile("format record longer than its data")) << a.blatt(a.format("0", 50) + wort) << 0;
        QTest::newRow(zeile("cell format record empty")) << a.blatt(satz(a.xfTyp(), {}) + wort) << 0;
        QTest::newRow(zeile("formula text without its STRING record"))
            << a.blatt(a.formel(0, 0, formelErgebnis(0)) + wort) << 0;
        QTest::newRow(zeile("STRING record longer than its data"))
            << a.blatt(a.formel(0, 1, formelErgebnis(0)) + a.formeltext("Wort", 1) + wort) << 2;
    }
    QTest::newRow("a million empty cell formats and number formats")
        << Alt{3}.blatt(satz(0x0243, {}).repeated(1000000) + satz(0x001E, {}).repeated(1000000) +
                        Alt{3}.text(0, 0, "Wort"))
        << 0;
}

void TstXlsLeser::aeltesteBeschaedigt() {
    QFETCH(QByteArray, datei);
    QFETCH(int, ergebnis);
    const QString pfad = env_.pfad(QStringLiteral("alt.xls"));
    QVERIFY(schreiben(pfad, datei));
    QCOMPARE(liestImKind(pfad, rlim_t(64) << 20), ergebnis);
}

// A BIFF4 workbook reads its worksheets by the names of their headers, each with its own formats and with
// the workbook's code page and date system; a damaged one fails as the import's message says, never more.
void TstXlsLeser::biff4Mappe_data() {
    QTest::addColumn<QByteArray>("strom");
    QTest::addColumn<QStringList>("blaetter"); // as biffLesen gives every row
    QTest::addColumn<int>("ergebnis");         // as liestImKind answers
    const Alt a{4};
    // The first sheet's cell format 1 shows a date, the second's a date and time.
    const QByteArray erstes =
        a.blatt(a.format("General") + a.format("m/d/yy") + a.zellformat(0) + a.zellformat(1) +
                a.zahl(0, 0, 45356, 1) + a.text(0, 1, QByteArray::fromHex("f1ebeee2ee")));
    const QByteArray zweites =
        a.blatt(a.format("General") + a.format("0.00") + a.format("m/d/yy h:mm") + a.zellformat(0) +
                a.zellformat(2) + a.zellformat(1) + a.zahl(0, 0, 45356.5, 1) + a.zahl(0, 1, 45356, 2));
    const QByteArray mappe = satz(0x0042, u16(1251));
    const QByteArray name = QByteArray::fromHex("cbe8f1f2"); // "Лист" in the code page
    const QString eins = u"Лист: 2024-03-05 | слово |  |  | "_qs;
    const QString zwei = QStringLiteral("Zwei: 2024-03-05 12:00:00 | 45356 |  |  | ");
    const QStringList nicht{QStringLiteral("nicht gelesen")};
    QTest::newRow("two sheets") << buendel(mappe, {{name, erstes}, {"Zwei", zweites}})
                                << QStringList{eins, zwei} << 0;
    QTest::newRow("1904 date system") << buendel(mappe + satz(0x0022, u16(1)), {{name, erstes}})
                                      << QStringList{u"Лист: 2028-03-06 | слово |  |  | "_qs} << 0;
    QByteArray diagramm = erstes;
    diagramm.replace(6, 2, u16(0x0020));
    QTest::newRow("a chart is no worksheet")
        << buendel(mappe, {{"Chart", diagramm}, {"Zwei", zweites}}) << QStringList{zwei} << 0;
    QTest::newRow("the workbook's own formats count not")
        << buendel(mappe + a.format("m/d/yy") + a.zellformat(0), {{"Zwei", zweites}}) << QStringList{zwei}
        << 0;
    QTest::newRow("no sheets") << buendel(mappe, {}) << QStringList{} << 0;
    QTest::newRow("a part without a header is passed over")
        << QByteArray(buendel(mappe, {{"Zwei", zweites}}).chopped(4) + erstes + satz(0x000A, {}))
        << QStringList{zwei} << 0;
    QTest::newRow("a sheet's part without EOF")
        << buendel(mappe, {{"Zwei", zweites.chopped(4)}}) << nicht << 1;
    QTest::newRow("the workbook without EOF") << buendel(mappe, {{"Zwei", zweites}}).chopped(4) << nicht << 1;
    QByteArray langerName = buendel(mappe, {{"Zwei", zweites}});
    langerName[langerName.lastIndexOf("Zwei") - 1] = char(100);
    QTest::newRow("a header's name longer than its record") << langerName << nicht << 1;
    QTest::newRow("encrypted") << buendel(mappe + satz(0x002F, {}), {{"Zwei", zweites}}) << nicht << 1;
    QByteArray kaputt = zweites;
    kaputt.insert(kaputt.size() - 4, a.text(1, 0, "Wort", 1));
    QTest::newRow("a damaged cell in a sheet")
        << buendel(mappe, {{name, erstes}, {"Zwei", kaputt}}) << nicht << 2;
}

void TstXlsLeser::biff4Mappe() {
    QFETCH(QByteArray, strom);
    QFETCH(QStringList, blaetter);
    QFETCH(int, ergebnis);
    QCOMPARE(biffLesen(strom, true), blaetter);
    // Through the file as the import opens it, in a child process of bounded memory.
    const QString pfad = env_.pfad(QStringLiteral("buendel.xls"));
    QVERIFY(schreiben(pfad, strom));
    QCOMPARE(liestImKind(pfad), ergebnis);
}

// A cell of a shared string shows the string its last record names; an index past the strings the table
// holds is damage, in the read area only.
void TstXlsLeser::geteilteTexte_data() {
    QTest::addColumn<QByteArray>("mappensaetze");
    QTest::addColumn<QByteArray>("zellsaetze");
    QTest::addColumn<QStringList>("blaetter"); // as biffLesen gives them
    const auto tabelle = [](std::uint32_t angegeben, const QList<QByteArray>& texte) {
        QByteArray daten = u32(99) + u32(angegeben);
        for (const QByteArray& t : texte)
            daten += text8(t);
        return satz(0x00FC, daten);
    };
    const auto geteilt = [](int spalte, std::uint32_t index) {
        return satz(0x00FD, zelle(0, spalte) + u32(index));
    };
    const QByteArray abc = tabelle(3, {"a", "b", "c"});
    const QStringList nicht{QStringLiteral("nicht gelesen")};
    QTest::newRow("strings out of order, one of them twice")
        << abc << QByteArray(geteilt(0, 2) + geteilt(1, 0) + geteilt(2, 2))
        << QStringList{"Blatt: c | a | c |  | "};
    QTest::newRow("a number after the string in its cell")
        << abc << QByteArray(geteilt(0, 1) + satz(0x0203, zelle(0, 0) + zahl(2.5)))
        << QStringList{"Blatt: 2.5 |  |  |  | "};
    QTest::newRow("a string after the number in its cell")
        << abc << QByteArray(satz(0x0203, zelle(0, 0) + zahl(2.5)) + geteilt(0, 1))
        << QStringList{"Blatt: b |  |  |  | "};
    QTest::newRow("the last string held") << abc << geteilt(0, 2) << QStringList{"Blatt: c |  |  |  | "};
    QTest::newRow("one past the last") << abc << geteilt(0, 3) << nicht;
    QTest::newRow("more declared than held") << tabelle(5, {"a", "b", "c"}) << geteilt(0, 3) << nicht;
    QTest::newRow("fewer declared than held") << tabelle(2, {"a", "b", "c"}) << geteilt(0, 2) << nicht;
    QTest::newRow("past the read area's columns, any index")
        << abc << QByteArray(geteilt(5, 1000) + geteilt(0, 1)) << QStringList{"Blatt: b |  |  |  | "};
    QTest::newRow("no table") << QByteArray() << geteilt(0, 0) << nicht;
    QTest::newRow("two tables: the last counts")
        << QByteArray(abc + tabelle(1, {"x"})) << geteilt(0, 0) << QStringList{"Blatt: x |  |  |  | "};
}

void TstXlsLeser::geteilteTexte() {
    QFETCH(QByteArray, mappensaetze);
    QFETCH(QByteArray, zellsaetze);
    QFETCH(QStringList, blaetter);
    QCOMPARE(biffLesen(biffStrom(true, mappensaetze, nameDesBlatts(true), zellsaetze)), blaetter);
}

// A flood of records that add nothing takes no memory for each of them: 32 MiB of empty CONTINUE records
// after a text or after the shared strings, of empty shared strings, or of one sheet's entry over and over
// (past 65535 entries no more sheets are kept) read in a child allowed twice the file's size, where memory
// can be measured.
void TstXlsLeser::satzflut_data() {
    QTest::addColumn<QString>("variante"); // of mappen.py biff, or "" for `datei`
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QString>("gelesen"); // the count of sheets, the first one's name and its first two rows
    const QString blatt = QStringLiteral("Blatt: house | la casa |  |  |  / Wörter | 5 | 2.5 | 12.34 | ");
    QTest::newRow("empty CONTINUE records after a text")
        << "continue-flut" << QByteArray() << QStringLiteral("1 ") + blatt;
    QTest::newRow("empty CONTINUE records after the shared strings")
        << "sst-continue-flut" << QByteArray() << QStringLiteral("1 ") + blatt;
    QTest::newRow("empty shared strings")
        << "sst-leere-texte-flut" << QByteArray() << QStringLiteral("1 ") + blatt;
    QTest::newRow("one sheet's entry") << "blatt-flut" << QByteArray() << QStringLiteral("65535 ") + blatt;
    for (const int version : {2, 4}) {
        const Alt a{version};
        QTest::addRow("BIFF%d worksheet, empty CONTINUE records after a text", version)
            << QString()
            << a.blatt(a.text(0, 0, "Wort") + satz(0x003C, {}).repeated(8 << 20) + a.text(1, 0, "zwei"))
            << QStringLiteral("1 Sheet1: Wort |  |  |  |  / zwei |  |  |  | ");
    }
}

void TstXlsLeser::satzflut() {
    QFETCH(QString, variante);
    QFETCH(QByteArray, datei);
    QFETCH(QString, gelesen);
    const QString pfad = env_.pfad(QStringLiteral("flut.xls"));
    if (variante.isEmpty()) {
        QVERIFY(schreiben(pfad, datei));
    } else {
        bool ok = false;
        mappentest::skript({QStringLiteral("biff"), pfad, variante}, &ok);
        QVERIFY(ok);
    }
    const rlim_t groesse = rlim_t(QFileInfo(pfad).size());
    QVERIFY(groesse >= rlim_t(32) << 20);
    const QByteArray antwort = imKind(
        [&pfad]() -> QByteArray {
            const auto leser = MappeOeffnen(pfad);
            Blattinhalt b;
            if (!leser || leser->blattNamen().isEmpty() || !leser->blattLesen(leser->blattNamen()[0], b))
                return "nicht gelesen";
            const QStringList namen = leser->blattNamen();
            return (QString::number(namen.size()) + u' ' + namen[0] + QStringLiteral(": ") +
                    zeile(b, 1).join(QStringLiteral(" | ")) + QStringLiteral(" / ") +
                    zeile(b, 2).join(QStringLiteral(" | ")))
                .toUtf8();
        },
        SpeicherMessbar ? 2 * groesse : rlim_t(1) << 30);
    QCOMPARE(QString::fromUtf8(antwort), gelesen);
}

int main(int argc, char** argv) {
    return Testausgang::ausfuehren<QCoreApplication, TstXlsLeser>(argc, argv);
}
#include "tst_xlsleser.moc"
