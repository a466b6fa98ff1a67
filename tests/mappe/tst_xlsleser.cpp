#include "formatfaelle.h"
#include "mappe/biffbuch.h"
#include "mappe/mappenleser.h"
#include "mappentest.h"
#include "speicherkind.h"
#include "testausgang.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QTest>
#include <cstring>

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
// child died (a crash, or an allocation past the limit). The child may take 1 GiB more than the test holds.
int liestImKind(const QString& pfad) {
    const QByteArray antwort = imKind([&pfad]() -> QByteArray {
        const auto leser = MappeOeffnen(pfad);
        if (!leser)
            return "1";
        for (const QString& name : leser->blattNamen()) {
            Blattinhalt b;
            if (!leser->blattLesen(name, b))
                return "2";
        }
        return "0";
    });
    return antwort == "0" || antwort == "1" || antwort == "2" ? antwort.toInt() : -1;
}

// A workbook stream put together record by record, without its compound document.
QByteArray u16(std::uint32_t wert) {
    QByteArray b;
    b += char(wert & 0xff);
    b += char((wert >> 8) & 0xff);
    return b;
}

QByteArray satz(std::uint16_t typ, const QByteArray& daten) {
    return u16(typ) + u16(std::uint32_t(daten.size())) + daten;
}

QByteArray u32(std::uint32_t wert) {
    return u16(wert & 0xffff) + u16(wert >> 16);
}

QByteArray zahl(double wert) {
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &wert, 8);
    return b;
}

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

// Every sheet of a workbook stream as "name: cell | cell | ..." of its first row, or "nicht gelesen".
QStringList biffLesen(const QByteArray& strom) {
    BiffBuch buch;
    if (!buch.lesen(strom))
        return {QStringLiteral("nicht gelesen")};
    QStringList blaetter;
    for (const QString& name : buch.blattNamen()) {
        Blattinhalt b;
        if (!buch.blattLesen(name, b))
            return {QStringLiteral("nicht gelesen")};
        blaetter.append(name + QStringLiteral(": ") + zeile(b, 1).join(QStringLiteral(" | ")));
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

int main(int argc, char** argv) {
    return Testausgang::ausfuehren<QCoreApplication, TstXlsLeser>(argc, argv);
}
#include "tst_xlsleser.moc"
