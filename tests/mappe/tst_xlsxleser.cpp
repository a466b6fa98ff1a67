/*
 * Builds small XLSX packages in memory, writes them to disk and checks what the workbook import
 * reads from them. Mappe assembles the zip parts of a one-sheet workbook, and each test changes
 * the workbook part, the sheet data, the shared strings, the styles or the zip entries themselves.
 * eingelesen reduces an import to a short result string that the data rows name as their expected
 * value. The hostile cases and the sheet flood run inside imKind, and the sheet flood also passes
 * it a memory bound, while the others read directly.
 */
#include "formatfaelle.h"
#include "mappe/mappeoeffnen.h"
#include "mappe/xlsxleser.h"
#include "mappe/xlsxpaket.h"
#include "speicherkind.h"
#include "testenv.h"
#include "zipbau.h"

#include <QFile>
#include <QTest>

namespace {

// Default namespace of the SpreadsheetML workbook, sheet, shared-string and style parts; the
// date-system test also uses it under a prefix.
const QByteArray Ns = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
// Declares the r prefix that the r:id attribute of each sheet entry needs.
const QByteArray RelNs = R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
// Base of every relationship type; the callers append worksheet, officeDocument, sharedStrings or
// styles.
const QByteArray Rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
// Namespace of the package relationship parts, both _rels/.rels and xl/_rels/workbook.xml.rels.
const QByteArray PaketNs = R"(xmlns="http://schemas.openxmlformats.org/package/2006/relationships")";

// Wraps workbook content in a workbook element with both namespaces declared, so tests can swap in
// their own sheets list or workbookPr.
QByteArray mappenTeil(const QByteArray& innen) {
    return "<workbook " + Ns + ' ' + RelNs + '>' + innen + "</workbook>";
}
// The one sheet entry, named "S" and bound to rId1, which teile() points at
// xl/worksheets/sheet1.xml.
const QByteArray EinBlatt = R"(<sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets>)";

// A package of one sheet "S"; shared strings and styles when given.
struct Mappe {
    // Tests may overwrite this with a truncated, renamed or flooded workbook part.
    QByteArray mappe = mappenTeil(EinBlatt);
    QByteArray daten; // what the sheet's sheetData holds
    QByteArray texte; // what the shared-string table holds
    // Content of styles.xml, such as numFmts and cellXfs; empty means the package has no styles
    // part.
    QByteArray formate;
    // When empty, the sheet part is built from `daten`; when set, it is written unchanged, so a
    // test can add a DOCTYPE or cut the XML short.
    QByteArray blattGanz; // the sheet part as it is, instead of `daten`

    // Returns the parts in a fixed order: package rels, workbook, sheet, then optional shared
    // strings and styles, and the workbook rels last. Tests index into this list, so index 2 is
    // always the sheet part.
    QList<zipbau::Teil> teile() const {
        // The workbook relationships are built up here and written only at the end, because the
        // shared-strings and styles relationships are appended only when those parts exist.
        QByteArray beziehungen = "<Relationships " + PaketNs + R"(><Relationship Id="rId1" Type=")" + Rel +
                                 R"(worksheet" Target="worksheets/sheet1.xml"/>)";
        QList<zipbau::Teil> t{
            zipbau::teil("_rels/.rels", "<Relationships " + PaketNs + R"(><Relationship Id="rId1" Type=")" +
                                            Rel +
                                            R"(officeDocument" Target="xl/workbook.xml"/></Relationships>)"),
            zipbau::teil("xl/workbook.xml", mappe),
            zipbau::teil("xl/worksheets/sheet1.xml",
                         blattGanz.isEmpty()
                             ? "<worksheet " + Ns + "><sheetData>" + daten + "</sheetData></worksheet>"
                             : blattGanz),
        };
        // An empty table adds neither the part nor its rId2 relationship, which is how "shared
        // string without a table" is built.
        if (!texte.isEmpty()) {
            t.append(zipbau::teil("xl/sharedStrings.xml", "<sst " + Ns + '>' + texte + "</sst>"));
            beziehungen +=
                R"(<Relationship Id="rId2" Type=")" + Rel + R"(sharedStrings" Target="sharedStrings.xml"/>)";
        }
        // With no styles part and no rId3, every cell is read with no formats, as in the "no
        // styles" rows.
        if (!formate.isEmpty()) {
            t.append(zipbau::teil("xl/styles.xml", "<styleSheet " + Ns + '>' + formate + "</styleSheet>"));
            beziehungen += R"(<Relationship Id="rId3" Type=")" + Rel + R"(styles" Target="styles.xml"/>)";
        }
        // Appended after the optional parts so that the relationships added above are included.
        t.append(zipbau::teil("xl/_rels/workbook.xml.rels", beziehungen + "</Relationships>"));
        return t;
    }
    // Serialises the parts into zip bytes with zipbau.
    QByteArray datei() const { return zipbau::bauen(teile()); }
};

// Shorthand for a one-sheet package holding the given sheetData content and, optionally, a
// shared-string table.
Mappe blatt(const QByteArray& daten, const QByteArray& texte = {}) {
    Mappe m;
    m.daten = daten;
    m.texte = texte;
    return m;
}

// Row 1 with A1 as an inline string; the text goes in unescaped, so callers can put character
// references or entity uses in it.
QByteArray textZelle(const QByteArray& text) {
    return R"(<row r="1"><c r="A1" t="inlineStr"><is><t>)" + text + "</t></is></c></row>";
}
// Row 1 with A1 pointing into the shared-string table; the index is raw text, so tests can pass
// negative, huge or non-numeric values.
QByteArray geteilteZelle(const QByteArray& index) {
    return R"(<row r="1"><c r="A1" t="s"><v>)" + index + "</v></c></row>";
}

// What the import makes of a workbook: "zu" when it cannot be opened ("could not be opened!"), "fehler"
// when its first sheet cannot be read ("Import failed!"), else "blatt:" and the text of A1.
QByteArray eingelesen(const QString& pfad) {
    // A null reader is reported as "zu".
    const auto leser = MappeOeffnen(pfad);
    if (!leser)
        return "zu";
    // "leer" covers a workbook that opens but names no sheet.
    const QStringList namen = leser->blattNamen();
    if (namen.isEmpty())
        return "leer";
    // Only the first named sheet is read, and only its A1 text is reported.
    Blattinhalt b;
    if (!leser->blattLesen(namen.first(), b))
        return "fehler";
    // zelle(1, 1) is row 1, column 1, that is A1.
    return "blatt:" + b.zelle(1, 1).text.toUtf8();
}

// Succeeds only if the file opens for writing and every byte is written; callers wrap it in
// QVERIFY.
bool schreiben(const QString& pfad, const QByteArray& daten) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
}

} // namespace

// Data-driven Qt test slots; each *_data slot fills the rows that the slot of the same name
// fetches.
class TstXlsxLeser : public QObject {
    Q_OBJECT

private slots:
    void feindlicheMappe_data();
    void feindlicheMappe();
    void teilWirdBeimEntpackenGezaehlt_data();
    void teilWirdBeimEntpackenGezaehlt();
    void datumssystem_data();
    void datumssystem();
    void zelle_data();
    void zelle();
    void ersterZellformat_data();
    void ersterZellformat();
    void formatIds_data();
    void formatIds();
    void zeilenHinterDerGrenze();
    void langerLaufHinterDerGrenze_data();
    void langerLaufHinterDerGrenze();
    void teilnamen_data();
    void teilnamen();
    void blattflut();

private:
    // Provides the file paths (through pfad) that every test writes its workbook to.
    TestEnv env_;
};

void TstXlsxLeser::feindlicheMappe_data() {
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QByteArray>("erwartet");

    // The control row: an intact package with A1 = "Wort".
    QTest::newRow("sound") << blatt(textZelle("Wort")).datei() << QByteArray("blatt:Wort");
    // Code point 0x110000 is one past the Unicode maximum U+10FFFF; the same value in decimal is
    // 1114112, used in the next row.
    QTest::newRow("character reference past U+10FFFF in a cell, hex")
        << blatt(textZelle("a&#x110000;")).datei() << QByteArray("fehler");
    QTest::newRow("character reference past U+10FFFF in a cell, decimal")
        << blatt(textZelle("a&#1114112;")).datei() << QByteArray("fehler");
    // This reference is far too large for 64 bits, so reading it must fail without the number
    // wrapping into a valid code point.
    QTest::newRow("huge character reference in a shared string")
        << blatt(geteilteZelle("0"), "<si><t>&#x7FFFFFFFFFFFFFFFF;</t></si>").datei() << QByteArray("fehler");
    // An invalid reference in the sheet name breaks the workbook part, so opening fails ("zu")
    // rather than reading the sheet.
    for (const QByteArray& ref : {QByteArray("&#x110000;"), QByteArray("&#1114112;")}) {
        Mappe m = blatt(textZelle("Wort"));
        m.mappe = mappenTeil(R"(<sheets><sheet name="S)" + ref + R"(" sheetId="1" r:id="rId1"/></sheets>)");
        QTest::addRow("character reference %s in the sheet name", ref.constData())
            << m.datei() << QByteArray("zu");
    }

    // The sheet part stops inside a cell's text, with no closing tags.
    Mappe abgeschnitten;
    abgeschnitten.blattGanz =
        "<worksheet " + Ns + R"(><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>ab)";
    QTest::newRow("truncated sheet") << abgeschnitten.datei() << QByteArray("fehler");
    Mappe halbeMappe = blatt(textZelle("Wort"));
    // The workbook part lacks its closing sheets and workbook tags; this also fails at open.
    halbeMappe.mappe =
        "<workbook " + Ns + ' ' + RelNs + R"(><sheets><sheet name="S" sheetId="1" r:id="rId1"/>)";
    QTest::newRow("truncated workbook part") << halbeMappe.datei() << QByteArray("zu");
    // Index 1 points at the second item, which is cut off inside its text.
    QTest::newRow("truncated shared strings")
        << blatt(geteilteZelle("1"), "<si><t>a</t></si><si><t>b").datei() << QByteArray("fehler");

    // An si inside another si must be rejected, not flattened.
    QTest::newRow("nested string item")
        << blatt(geteilteZelle("1"), "<si><t>a</t><si><t>b</t></si></si><si><t>c</t></si>").datei()
        << QByteArray("fehler");
    QTest::newRow("end of a string item before any began")
        << blatt(geteilteZelle("0"), "</si><si><t>a</t></si>").datei() << QByteArray("fehler");
    // A million unclosed si elements and, in the next row, a million nested r elements test that
    // deep nesting is rejected with an error.
    QTest::newRow("a million nested string items")
        << blatt(geteilteZelle("0"), QByteArray("<si>").repeated(1000000)).datei() << QByteArray("fehler");
    QTest::newRow("a million nested elements in a cell")
        << blatt(R"(<row r="1"><c r="A1" t="inlineStr"><is>)" + QByteArray("<r>").repeated(1000000)).datei()
        << QByteArray("fehler");

    // Two shared strings, so index 0 gives "null" and index 1 gives "eins".
    const QByteArray zweiTexte = "<si><t>null</t></si><si><t>eins</t></si>";
    QTest::newRow("shared string in the table")
        << blatt(geteilteZelle("1"), zweiTexte).datei() << QByteArray("blatt:eins");
    // Each index must fail: 2 is one past the two entries, the large values are out of range
    // (18446744073709551616 is 2^64), -1 is negative, and 1e3 and x are not plain integers.
    for (const char* index : {"2", "4000000000", "1000000000000000", "9223372036854775807",
                              "18446744073709551616", "-1", "1e3", "x"})
        QTest::addRow("shared-string index %s", index)
            << blatt(geteilteZelle(index), zweiTexte).datei() << QByteArray("fehler");
    QTest::newRow("shared string without a table")
        << blatt(geteilteZelle("0")).datei() << QByteArray("fehler");
    // The same A1 cell a million times over must still read as one cell holding shared string 1.
    QTest::newRow("one cell repeated a million times")
        << blatt("<row r=\"1\">" + QByteArray(R"(<c r="A1" t="s"><v>1</v></c>)").repeated(1000000) + "</row>",
                 zweiTexte)
               .datei()
        << QByteArray("blatt:eins");

    // XFD1048576, twelve-letter columns and huge row numbers lie outside the area read; they are
    // skipped and A1 stays "a".
    QTest::newRow("cells far past the read area")
        << blatt(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>a</t></is></c><c r="XFD1048576"><v>1</v></c>)"
                 R"(<c r="ZZZZZZZZZZZZ1"><v>1</v></c><c r="B99999999999999999999999"><v>2</v></c></row>)"
                 R"(<row r="999999999999"><c r="A999999999999"><v>3</v></c></row>)")
               .datei()
        << QByteArray("blatt:a");
    // 40000 characters are cut to 32767, the most a cell holds in this import.
    QTest::newRow("a cell text past what a cell holds is cut")
        << blatt(textZelle(QByteArray(40000, 'x'))).datei() << "blatt:" + QByteArray(32767, 'x');
    // 5 << 20 is 5242880 bytes, one text node of 5 MiB; unlike the 40000-character row, this one
    // must fail.
    QTest::newRow("a text of 5 MiB in one piece")
        << blatt(textZelle(QByteArray(5 << 20, 'x'))).datei() << QByteArray("fehler");
    // Builds attributes a0="" through a99999="" on one cell element.
    QByteArray attribute;
    for (int i = 0; i < 100000; ++i)
        attribute += " a" + QByteArray::number(i) + "=\"\"";
    QTest::newRow("a hundred thousand attributes")
        << blatt(R"(<row r="1"><c r="A1")" + attribute + "/></row>").datei() << QByteArray("fehler");
    Mappe entitaeten;
    // A three-level entity expansion of 10 × 10 × 10 characters, used twice; any document type
    // must make the sheet fail to read.
    entitaeten.blattGanz =
        R"(<?xml version="1.0"?><!DOCTYPE w [<!ENTITY a "aaaaaaaaaa">)"
        R"(<!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">]>)"
        "<worksheet " +
        Ns +
        R"(><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>&c;&c;</t>)"
        "</is></c></row></sheetData></worksheet>";
    QTest::newRow("document type with entities") << entitaeten.datei() << QByteArray("fehler");
    // The same DOCTYPE trick in a part encoded as UTF-16, so it cannot be caught by looking only
    // at UTF-8 bytes.
    const QString utf16 =
        QStringLiteral(R"(<?xml version="1.0" encoding="UTF-16"?><!DOCTYPE w [<!ENTITY a "x">]>)") +
        QString::fromUtf8("<worksheet " + Ns + "><sheetData>" + textZelle("&a;") +
                          "</sheetData></worksheet>");
    Mappe utf16Teil;
    // Bytes FF FE followed by the string's UTF-16 code units as they lie in memory.
    utf16Teil.blattGanz = QByteArray("\xff\xfe", 2) +
                          QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2);
    QTest::newRow("document type in a part in UTF-16") << utf16Teil.datei() << QByteArray("fehler");

    QList<zipbau::Teil> bombe = blatt(textZelle("Wort")).teile();
    // Replaces the sheet (index 2) with a part named as in the row below, 600 MiB inflated, while
    // the next line declares its size as 100 bytes.
    bombe[2] = zipbau::nullen("xl/worksheets/sheet1.xml", 600);
    bombe[2].angabeGroesse = 100;
    QTest::newRow("sheet declared as 100 bytes that inflates to 600 MiB")
        << zipbau::bauen(bombe) << QByteArray("fehler");
    QList<zipbau::Teil> lokal = blatt(textZelle("Wort")).teile();
    // Every local header gets the same bogus compressed size; the expected "blatt:Wort" shows that
    // reading does not depend on that field.
    for (zipbau::Teil& t : lokal)
        t.lokalGepacktGroesse = 0xFFFFF903;
    QTest::newRow("local headers with a bogus compressed size")
        << zipbau::bauen(lokal) << QByteArray("blatt:Wort");
    QList<zipbau::Teil> verzeichnis = blatt(textZelle("Wort")).teile();
    // Only the sheet's central directory entry gets the bogus compressed size, and this row too
    // expects the sheet to read.
    verzeichnis[2].verzeichnisGepacktGroesse = 0xFFFFF903;
    QTest::newRow("central directory with a bogus compressed size")
        << zipbau::bauen(verzeichnis) << QByteArray("blatt:Wort");
    QList<zipbau::Teil> angabe = blatt(textZelle("Wort")).teile();
    // A declared size of 0xFFFFFFF0 on every part must not stop reading what the parts actually
    // hold.
    for (zipbau::Teil& t : angabe)
        t.angabeGroesse = 0xFFFFFFF0;
    QTest::newRow("parts declared as nearly 4 GiB are read as what they hold")
        << zipbau::bauen(angabe) << QByteArray("blatt:Wort");
    QList<zipbau::Teil> methode = blatt(textZelle("Wort")).teile();
    // Compression method 99 on the sheet part makes opening fail ("zu"), not only reading the
    // sheet.
    methode[2].methode = 99;
    QTest::newRow("sheet in an unknown compression") << zipbau::bauen(methode) << QByteArray("zu");
}

// Whatever a workbook holds, reading it gives a sheet or the import's clear message, within 1 GiB.
void TstXlsxLeser::feindlicheMappe() {
    QFETCH(QByteArray, datei);
    QFETCH(QByteArray, erwartet);
    // All rows share one file name, which each row overwrites.
    const QString pfad = env_.pfad(QStringLiteral("feindlich.xlsx"));
    QVERIFY(schreiben(pfad, datei));
    // Reading runs inside imKind, and only the bytes it returns are compared.
    const QByteArray ergebnis = imKind([&] { return eingelesen(pfad); });
    // Comparing the first 200 bytes and then the length means a failure prints at most 200 bytes,
    // even for the 32767-character row.
    QCOMPARE(ergebnis.left(200), erwartet.left(200));
    QCOMPARE(ergebnis.size(), erwartet.size());
}

// A row expects "gelesen" only if the part fits the limit; the declared size must not matter.
void TstXlsxLeser::teilWirdBeimEntpackenGezaehlt_data() {
    QTest::addColumn<int>("mib");
    QTest::addColumn<bool>("falscheAngabe");
    QTest::addColumn<bool>("gelesen");
    QTest::newRow("600 MiB declared as 100 bytes") << 600 << true << false;
    QTest::newRow("600 MiB declared as such") << 600 << false << false;
    QTest::newRow("512 MiB") << 512 << false << true;
}

// The unpacked size is counted while inflating: a part is read up to the limit and not a byte further.
void TstXlsxLeser::teilWirdBeimEntpackenGezaehlt() {
    QFETCH(int, mib);
    QFETCH(bool, falscheAngabe);
    QFETCH(bool, gelesen);
    // A part named "teil" of `mib` MiB, as the row names say; the package holds only this one
    // part.
    zipbau::Teil teil = zipbau::nullen("teil", std::uint32_t(mib));
    // Declares 100 bytes while the part holds far more, so only counting during inflation can
    // catch it.
    if (falscheAngabe)
        teil.angabeGroesse = 100;
    const QString pfad = env_.pfad(QStringLiteral("bombe.zip"));
    QVERIFY(schreiben(pfad, zipbau::bauen({teil})));
    const QByteArray ergebnis = imKind([&] {
        // This opens the zip directly rather than as a workbook, to see the raw outcome of lesen
        // for one part.
        const auto paket = XlsxPaket::oeffnen(pfad);
        if (!paket)
            return QByteArray("zu");
        std::uint64_t gezaehlt = 0;
        // The callback receives the inflated data in pieces; returning true keeps the read going,
        // so only the reader's own limit can stop it.
        const auto e = paket->lesen("teil", [&](QByteArrayView stueck) {
            gezaehlt += std::uint64_t(stueck.size());
            return true;
        });
        // QByteArray::number of a bool gives "1" or "0"; a "1" means no more than MaxTeilGroesse
        // bytes were ever handed to the callback, even when the read fails.
        return QByteArray(e == XlsxPaket::Ergebnis::Gelesen ? "gelesen " : "kaputt ") +
               QByteArray::number(gezaehlt <= XlsxPaket::MaxTeilGroesse);
    });
    QCOMPARE(ergebnis, QByteArray(gelesen ? "gelesen 1" : "kaputt 1"));
}

// Each row gives a workbook part and the date that serial 41051 must show under it.
void TstXlsxLeser::datumssystem_data() {
    QTest::addColumn<QByteArray>("mappe");
    QTest::addColumn<QString>("datum");
    // Serial 41051 is 2012-05-22 in the 1900 system; in the 1904 system the serials count from a
    // date 1462 days later, giving 2016-05-23.
    const QString datum1900 = QStringLiteral("2012-05-22");
    const QString datum1904 = QStringLiteral("2016-05-23");
    // An extension list whose x14 namespace differs from the workbook's own; workbookPr inside it
    // must be ignored.
    const QByteArray x14 =
        R"(<extLst><ext uri="{A}" xmlns:x14="http://schemas.microsoft.com/office/spreadsheetml/2009/9/main">)";
    QTest::newRow("1900 when nothing is said") << mappenTeil(EinBlatt) << datum1900;
    QTest::newRow("1904") << mappenTeil(R"(<workbookPr date1904="1"/>)" + EinBlatt) << datum1904;
    // date1904 is read as a boolean, so both "1" and "true" turn the 1904 system on.
    QTest::newRow("1904 as true") << mappenTeil(R"(<workbookPr date1904="true"/>)" + EinBlatt) << datum1904;
    QTest::newRow("1904 with an extension's workbookPr after it")
        << mappenTeil(R"(<workbookPr date1904="1"/>)" + EinBlatt + x14 +
                      R"(<x14:workbookPr defaultImageDpi="220"/></ext></extLst>)")
        << datum1904;
    QTest::newRow("an extension's workbookPr saying 0 changes nothing")
        << mappenTeil(R"(<workbookPr date1904="1"/>)" + EinBlatt + x14 +
                      R"(<x14:workbookPr date1904="0"/></ext></extLst>)")
        << datum1904;
    QTest::newRow("an extension's workbookPr saying 1 changes nothing")
        << mappenTeil(EinBlatt + x14 + R"(<x14:workbookPr date1904="1"/></ext></extLst>)") << datum1900;
    // xmlns="" takes workbookPr out of the SpreadsheetML namespace, so its date1904 is not
    // applied.
    QTest::newRow("workbookPr of no namespace counts not")
        << mappenTeil(R"(<workbookPr xmlns="" date1904="1"/>)" + EinBlatt) << datum1900;
    // The same namespace bound to prefix x must still be recognised, which shows that elements are
    // matched by namespace and not by literal name.
    QTest::newRow("the workbook's namespace under a prefix")
        << QByteArray(R"(<x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )" +
                      RelNs +
                      R"(><x:workbookPr date1904="1"/><x:sheets><x:sheet name="S" sheetId="1" r:id="rId1"/>)"
                      "</x:sheets></x:workbook>")
        << datum1904;
}

// Serial 41051 in a date format: the date system is the workbook's own, not an extension's.
void TstXlsxLeser::datumssystem() {
    QFETCH(QByteArray, mappe);
    QFETCH(QString, datum);
    // A1 uses cell format 1, which the styles below map to built-in number format 14, a date.
    Mappe m = blatt(R"(<row r="1"><c r="A1" s="1"><v>41051</v></c></row>)");
    m.mappe = mappe;
    m.formate = R"(<cellXfs count="2"><xf numFmtId="0"/><xf numFmtId="14"/></cellXfs>)";
    const QString pfad = env_.pfad(QStringLiteral("datum.xlsx"));
    QVERIFY(schreiben(pfad, m.datei()));
    QCOMPARE(QString::fromUtf8(eingelesen(pfad)), QStringLiteral("blatt:") + datum);
}

// A cell as the other readers of the format read it: numbers in a scientific format, an inline string with a
// stray value beside it, dates stored as their ISO text. Cell formats: 1 the row's own format, 2 a date, 3 a
// time, 4 a plain number.
void TstXlsxLeser::zelle_data() {
    // The cell's XML only; zelle() wraps it in row 1.
    QTest::addColumn<QByteArray>("zelle"); // the cell A1
    // The format code for custom format 164, used by cell format 1; an empty value becomes "0".
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("system1904");
    QTest::addColumn<QString>("text");
    // These four exponent codes all yield the plain text "12345.678", not the number in scientific
    // notation.
    for (const char* code : {"0.00E+00", "0.000E+00", "##0.0E+0", "0.0e-0"})
        QTest::addRow("scientific %s", code) << QByteArray(R"(<c r="A1" s="1"><v>12345.678</v></c>)")
                                             << QByteArray(code) << false << "12345.678";
    // Serial 12345.678 in the 1900 system falls on 1933-10-18; the fraction is dropped because the
    // format shows no time.
    QTest::newRow("date format") << QByteArray(R"(<c r="A1" s="1"><v>12345.678</v></c>)")
                                 << QByteArray("yyyy-mm-dd") << false << "1933-10-18";
    // For an inline string the is text wins over a v beside it, whichever comes first.
    QTest::newRow("inline string with a stray value")
        << QByteArray(R"(<c r="A1" t="inlineStr"><v>1.0</v><is><t>1.</t></is></c>)") << QByteArray() << false
        << "1.";
    QTest::newRow("inline string with its value after it")
        << QByteArray(R"(<c r="A1" t="inlineStr"><is><r><t>a</t></r><r><t>b</t></r></is><v>x</v></c>)")
        << QByteArray() << false << "ab";
    // For t="str" the cached value in v is used, and the is element is ignored.
    QTest::newRow("formula text with a string element")
        << QByteArray(R"(<c r="A1" t="str"><f>"a"</f><v>a</v><is><t>b</t></is></c>)") << QByteArray() << false
        << "a";
    // Builds a t="d" cell; when s is empty the empty s itself is spliced in, so no s attribute is
    // written.
    const auto datum = [](const QByteArray& text, const QByteArray& s = {}) {
        return R"(<c r="A1")" + (s.isEmpty() ? s : R"( s=")" + s + '"') + R"( t="d"><v>)" + text + "</v></c>";
    };
    const QByteArray zeitpunkt = "2014-02-14T08:27:48.765Z";
    // With no format, the ISO text shows date and time with seconds rounded: 48.765 becomes 49.
    QTest::newRow("ISO date and time") << datum(zeitpunkt) << QByteArray() << false << "2014-02-14 08:27:49";
    // ISO date cells are shown the same under the 1904 system, since the text carries the date
    // itself.
    QTest::newRow("ISO date and time, 1904 system")
        << datum(zeitpunkt) << QByteArray() << true << "2014-02-14 08:27:49";
    QTest::newRow("ISO date") << datum("2014-02-14") << QByteArray() << false << "2014-02-14";
    // A midnight time shows the date alone.
    QTest::newRow("ISO date at midnight")
        << datum("2014-02-14T00:00:00") << QByteArray() << false << "2014-02-14";
    QTest::newRow("ISO time") << datum("08:27:48") << QByteArray() << false << "08:27:48";
    // The zone offset is dropped and the clock time is kept as written, not shifted to UTC.
    QTest::newRow("ISO date with a zone")
        << datum("2014-02-14T23:30:00+02:00") << QByteArray() << false << "2014-02-14 23:30:00";
    // Cell formats 2, 3 and 4 map to built-in formats 14 (date), 21 (time) and 2 (number); the
    // number format shows the full date and time.
    QTest::newRow("ISO date in a date format")
        << datum(zeitpunkt, "2") << QByteArray() << false << "2014-02-14";
    QTest::newRow("ISO date in a time format")
        << datum(zeitpunkt, "3") << QByteArray() << false << "08:27:49";
    QTest::newRow("ISO date in a number format")
        << datum(zeitpunkt, "4") << QByteArray() << false << "2014-02-14 08:27:49";
    // Under a format that shows no time the date is the day the value lies in; a time shown is rounded.
    const QByteArray mitternacht = "2024-03-05T23:59:59.9996";
    // 23:59:59.9996 stays on 2024-03-05 under a date-only format, but rounds up to the next day's
    // midnight when a time is shown.
    QTest::newRow("ISO date just before midnight in a date format")
        << datum(mitternacht, "2") << QByteArray() << false << "2024-03-05";
    QTest::newRow("ISO date just before midnight, as its own date and time")
        << datum(mitternacht) << QByteArray() << false << "2024-03-06 00:00:00";
    QTest::newRow("ISO date just before midnight in a time format")
        << datum(mitternacht, "3") << QByteArray() << false << "00:00:00";
    QTest::newRow("ISO date in the 1904 system's first days")
        << datum("1904-01-02", "2") << QByteArray() << true << "1904-01-02";
    // 28 February and 1 March 1900 come out as written, on either side of the serial day 60 that
    // the 1900 system counts as 29 February.
    QTest::newRow("28 February 1900") << datum("1900-02-28") << QByteArray() << false << "1900-02-28";
    QTest::newRow("1 March 1900") << datum("1900-03-01") << QByteArray() << false << "1900-03-01";
    QTest::newRow("ISO date before 1900, as written")
        << datum("1850-06-01") << QByteArray() << false << "1850-06-01";
    // Text that is not a date, or a day that does not exist, is shown unchanged.
    QTest::newRow("no date, as written") << datum("soon") << QByteArray() << false << "soon";
    QTest::newRow("no such day, as written") << datum("2014-02-30") << QByteArray() << false << "2014-02-30";
}

void TstXlsxLeser::zelle() {
    QFETCH(QByteArray, zelle);
    QFETCH(QByteArray, format);
    QFETCH(bool, system1904);
    QFETCH(QString, text);
    Mappe m = blatt(R"(<row r="1">)" + zelle + "</row>");
    // The 1904 flag goes in the workbook's own workbookPr, ahead of the sheets list.
    m.mappe =
        mappenTeil((system1904 ? QByteArray(R"(<workbookPr date1904="1"/>)") : QByteArray()) + EinBlatt);
    // cellXfs indices: 0 General, 1 custom 164, 2 built-in 14, 3 built-in 21, 4 built-in 2,
    // matching the s values in the rows.
    m.formate = R"(<numFmts count="1"><numFmt numFmtId="164" formatCode=")" +
                (format.isEmpty() ? "0" : format) +
                R"("/></numFmts><cellXfs count="5"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="14"/>)"
                R"(<xf numFmtId="21"/><xf numFmtId="2"/></cellXfs>)";
    const QString pfad = env_.pfad(QStringLiteral("zelle.xlsx"));
    QVERIFY(schreiben(pfad, m.datei()));
    QCOMPARE(QString::fromUtf8(eingelesen(pfad)), QStringLiteral("blatt:") + text);
}

// A cell's format is its s, 0 where it has none: the first cell format may show a date or an elapsed time
// as well as any other.
void TstXlsxLeser::ersterZellformat_data() {
    QTest::addColumn<QByteArray>("s"); // the cell's attribute, or nothing
    QTest::addColumn<QByteArray>("formate");
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("text");
    // Cell format 0 uses the given number format and cell format 1 uses General (0); format 164 is
    // a custom date code.
    const auto erster = [](const QByteArray& formatId) {
        return R"(<numFmts count="1"><numFmt numFmtId="164" formatCode="d-mmm-yy"/></numFmts>)"
               R"(<cellXfs count="2"><xf numFmtId=")" +
               formatId + R"("/><xf numFmtId="0"/></cellXfs>)";
    };
    // Serial 41051.226 is 2012-05-22 plus a fraction of a day, which date formats drop.
    const double zeitpunkt = 41051.226;
    // Each case runs twice, once with s="0" and once with no s, and the two must read the same.
    for (const QByteArray& s : {QByteArray(R"( s="0")"), QByteArray()}) {
        const char* art = s.isEmpty() ? "no s" : "s=\"0\"";
        QTest::addRow("%s, built-in date", art) << s << erster("14") << zeitpunkt << "2012-05-22";
        QTest::addRow("%s, the workbook's own date", art) << s << erster("164") << zeitpunkt << "2012-05-22";
        // Format 46 shows elapsed hours: 1.5 days × 24 = 36 hours, so "36:00:00".
        QTest::addRow("%s, elapsed hours", art) << s << erster("46") << 1.5 << "36:00:00";
        QTest::addRow("%s, General", art) << s << erster("0") << zeitpunkt << "41051.226";
        // With no styles part the number falls back to General.
        QTest::addRow("%s, no styles", art) << s << QByteArray() << zeitpunkt << "41051.226";
    }
    // s="1" selects the General format even when the first cell format shows a date.
    QTest::newRow("s=\"1\" beside a date in the first")
        << QByteArray(R"( s="1")") << erster("14") << zeitpunkt << "41051.226";
}

void TstXlsxLeser::ersterZellformat() {
    QFETCH(QByteArray, s);
    QFETCH(QByteArray, formate);
    QFETCH(double, wert);
    QFETCH(QString, text);
    Mappe m =
        blatt(R"(<row r="1"><c r="A1")" + s + "><v>" + QByteArray::number(wert, 'g', 17) + "</v></c></row>");
    m.formate = formate;
    const QString pfad = env_.pfad(QStringLiteral("erster.xlsx"));
    QVERIFY(schreiben(pfad, m.datei()));
    QCOMPARE(QString::fromUtf8(eingelesen(pfad)), QStringLiteral("blatt:") + text);
}

void TstXlsxLeser::formatIds_data() {
    // The rows come from formatfaelle and supply the id, code, wert and text columns fetched
    // below.
    formatfaelle::zeilen();
}

void TstXlsxLeser::formatIds() {
    QFETCH(int, id);
    QFETCH(QString, code);
    QFETCH(double, wert);
    QFETCH(QString, text);
    const QByteArray nummer = QByteArray::number(id);
    Mappe m =
        blatt(R"(<row r="1"><c r="A1" s="1"><v>)" + QByteArray::number(wert, 'g', 17) + "</v></c></row>");
    // Only a row with a code declares a numFmt; without one, the id is used as a built-in format.
    if (!code.isEmpty())
        m.formate = R"(<numFmts count="1"><numFmt numFmtId=")" + nummer + R"(" formatCode=")" +
                    code.toHtmlEscaped().toUtf8() + R"("/></numFmts>)";
    // Cell format 1 points at the row's id, and A1 uses s="1".
    m.formate += R"(<cellXfs count="2"><xf numFmtId="0"/><xf numFmtId=")" + nummer + R"("/></cellXfs>)";
    const QString pfad = env_.pfad(QStringLiteral("formate.xlsx"));
    QVERIFY(schreiben(pfad, m.datei()));
    QCOMPARE(QString::fromUtf8(eingelesen(pfad)), QStringLiteral("blatt:") + text);
}

// A row or a cell numbered past the read area is passed over, and the rows in range after it are read, also
// a row without a number of its own, which counts on from the row before it.
void TstXlsxLeser::zeilenHinterDerGrenze() {
    // A cell with inline text; an empty bezug leaves out the r attribute, so the cell takes its
    // position from those before it.
    const auto text = [](const QByteArray& bezug, const QByteArray& t) {
        return "<c" + (bezug.isEmpty() ? bezug : R"( r=")" + bezug + '"') + R"( t="inlineStr"><is><t>)" + t +
               "</t></is></c>";
    };
    // Rows in order: 1 "eins"; 1048577 (skipped); 2 "zwei"; 99999999999 (skipped); an unnumbered
    // row that counts on past it (also skipped); 3, with a far cell A70000 followed by "drei"
    // without a reference; then an unnumbered row that becomes 4, "vier".
    const Mappe m = blatt(
        R"(<row r="1">)" + text("A1", "eins") + R"(</row><row r="1048577"><c r="A1048577"><v>1</v></c>)" +
        R"(</row><row r="2">)" + text("A2", "zwei") + R"(</row><row r="99999999999">)" + text({}, "weit") +
        "</row><row>" + text({}, "weiter") + R"(</row><row r="3"><c r="A70000"><v>3</v></c>)" +
        text({}, "drei") + "</row><row>" + text({}, "vier") + "</row>");
    const QString pfad = env_.pfad(QStringLiteral("zeilen.xlsx"));
    QVERIFY(schreiben(pfad, m.datei()));
    const auto leser = MappeOeffnen(pfad);
    QVERIFY(leser);
    Blattinhalt b;
    QVERIFY(leser->blattLesen(QStringLiteral("S"), b));
    // Four rows are kept; none of the out-of-range rows is counted.
    QCOMPARE(b.zeilen(), 4);
    QCOMPARE(b.zelle(1, 1).text, QStringLiteral("eins"));
    QCOMPARE(b.zelle(2, 1).text, QStringLiteral("zwei"));
    // A70000 was passed over, so A3 stays empty, while the cell after it still moves on one column
    // and lands at column 2.
    QCOMPARE(b.zelle(3, 1).art, Zellwert::Art::Leer);
    QCOMPARE(b.zelle(3, 2).text, QStringLiteral("drei"));
    QCOMPARE(b.zelle(4, 1).text, QStringLiteral("vier"));
}

// Rows past the read area are passed over as long as a row in range may still come; a longer run of them
// than the bound ends the sheet, and what was read before it stays.
void TstXlsxLeser::langerLaufHinterDerGrenze_data() {
    // QList<int> as a test column; each entry is the length of one run of rows past the read area.
    QTest::addColumn<QList<int>>("laeufe"); // runs of rows past the read area, a row in range after each
    QTest::addColumn<bool>("allesGelesen");
    // Runs of exactly MaxZeilenAusserhalb rows are still passed over; one more row ends the sheet.
    const int grenze = XlsxLeser::MaxZeilenAusserhalb;
    QTest::newRow("a run as long as the bound") << QList<int>{grenze} << true;
    QTest::newRow("a run one longer") << QList<int>{grenze + 1} << false;
    QTest::newRow("runs as long as the bound, a row in range between them")
        << QList<int>{grenze, grenze} << true;
    // The earlier run at the bound is fine, and only the later, longer run stops the read.
    QTest::newRow("a run one longer after one as long as the bound")
        << QList<int>{grenze, grenze + 1} << false;
}

void TstXlsxLeser::langerLaufHinterDerGrenze() {
    QFETCH(QList<int>, laeufe);
    QFETCH(bool, allesGelesen);
    const auto zeile = [](int r, const QByteArray& wert) {
        const QByteArray n = QByteArray::number(r);
        return R"(<row r=")" + n + R"("><c r="A)" + n + R"(" t="inlineStr"><is><t>)" + wert +
               "</t></is></c></row>";
    };
    QByteArray daten = zeile(1, "1");
    // Starts at Blattinhalt::MaxZeilen and is pre-incremented, so the first row in a run is
    // numbered MaxZeilen + 1, just outside the area.
    int ausserhalb = Blattinhalt::MaxZeilen;
    for (qsizetype i = 0; i < laeufe.size(); ++i) {
        for (int n = 0; n < laeufe[i]; ++n)
            daten += zeile(++ausserhalb, "weit");
        // After run i comes the in-range row i + 2 with text i + 2, so in-range rows are numbered
        // 2, 3, … in order after row 1.
        daten += zeile(int(i) + 2, QByteArray::number(i + 2));
    }
    const QString pfad = env_.pfad(QStringLiteral("lauf.xlsx"));
    QVERIFY(schreiben(pfad, blatt(daten).datei()));
    const auto leser = MappeOeffnen(pfad);
    QVERIFY(leser);
    Blattinhalt b;
    QVERIFY(leser->blattLesen(QStringLiteral("S"), b));
    // Row 1 plus one row per run; when a run is too long only its following row is lost, for
    // example {grenze, grenze + 1} reads rows 1 and 2, but not 3.
    const int zeilen = int(laeufe.size()) + 1;
    QCOMPARE(b.zeilen(), allesGelesen ? zeilen : zeilen - 1);
    for (int r = 1; r < zeilen; ++r)
        QCOMPARE(b.zelle(r, 1).text, QString::number(r));
    // The last in-range row is present only when everything was read; otherwise its cell reads as
    // an empty text.
    QCOMPARE(b.zelle(zeilen, 1).text, allesGelesen ? QString::number(zeilen) : QString());
}

// Part names compare without regard to case, and zip entries written with backslashes count as folders.
void TstXlsxLeser::teilnamen_data() {
    QTest::addColumn<QByteArray>("datei");
    // Each row expects shared string 1, "eins", so shared strings must be found however the parts
    // are named.
    const Mappe m = blatt(geteilteZelle("1"), "<si><t>null</t></si><si><t>eins</t></si>");
    // Copies the parts and renames each entry whose name matches an old name exactly; names not
    // listed stay as they are.
    const auto umbenannt = [&m](const QList<std::pair<QByteArray, QByteArray>>& namen) {
        QList<zipbau::Teil> teile = m.teile();
        for (zipbau::Teil& t : teile) {
            for (const auto& [alt, neu] : namen) {
                if (t.name == alt)
                    t.name = neu;
            }
        }
        return teile;
    };
    QTest::newRow("shared strings in other case")
        << zipbau::bauen(umbenannt({{"xl/sharedStrings.xml", "xl/SharedStrings.xml"}}));
    QTest::newRow("every part in upper case")
        << zipbau::bauen(umbenannt({{"_rels/.rels", "_RELS/.RELS"},
                                    {"xl/workbook.xml", "XL/WORKBOOK.XML"},
                                    {"xl/worksheets/sheet1.xml", "XL/WORKSHEETS/SHEET1.XML"},
                                    {"xl/sharedStrings.xml", "XL/SHAREDSTRINGS.XML"},
                                    {"xl/_rels/workbook.xml.rels", "XL/_RELS/WORKBOOK.XML.RELS"}}));
    // Every part name uses backslashes instead of slashes.
    QTest::newRow("backslashes") << zipbau::bauen(
        umbenannt({{"_rels/.rels", "_rels\\.rels"},
                   {"xl/workbook.xml", "xl\\workbook.xml"},
                   {"xl/worksheets/sheet1.xml", "xl\\worksheets\\sheet1.xml"},
                   {"xl/sharedStrings.xml", "xl\\sharedStrings.xml"},
                   {"xl/_rels/workbook.xml.rels", "xl\\_rels\\workbook.xml.rels"}}));
    // Another part under the name in other case comes first in the zip: the very name still wins.
    QList<zipbau::Teil> doppelt = m.teile();
    // An entry named in upper case is put first and holds "falsch"; the expected "eins" shows that
    // the exact-case name is preferred over the earlier entry.
    doppelt.prepend(zipbau::teil("xl/SHAREDSTRINGS.XML", "<sst " + Ns + "><si><t>falsch</t></si></sst>"));
    QTest::newRow("the part of the very name before one in other case") << zipbau::bauen(doppelt);
}

void TstXlsxLeser::teilnamen() {
    QFETCH(QByteArray, datei);
    const QString pfad = env_.pfad(QStringLiteral("namen.xlsx"));
    QVERIFY(schreiben(pfad, datei));
    QCOMPARE(eingelesen(pfad), QByteArray("blatt:eins"));
}

// A million entries of one sheet keep no more than a workbook can name, in little memory where memory can be
// measured.
void TstXlsxLeser::blattflut() {
    Mappe m = blatt(textZelle("Wort"));
    // One million identical sheet entries, all named "S" and bound to rId1.
    m.mappe =
        mappenTeil("<sheets>" + QByteArray(R"(<sheet name="S" sheetId="1" r:id="rId1"/>)").repeated(1000000) +
                   "</sheets>");
    const QString pfad = env_.pfad(QStringLiteral("blaetter.xlsx"));
    QVERIFY(schreiben(pfad, m.datei()));
    const QByteArray ergebnis = imKind(
        [&] {
            // Both reading the names and the full import run inside the imKind call.
            const auto leser = MappeOeffnen(pfad);
            return leser ? QByteArray::number(leser->blattNamen().size()) + ' ' + eingelesen(pfad) : "zu";
        },
        rlim_t(SpeicherMessbar ? 64 : 1024) << 20);
    // Only 65535 of the million entries are kept as names, and the first sheet still reads as
    // "Wort".
    QCOMPARE(ergebnis, QByteArray("65535 blatt:Wort"));
}

// Runs the test object without a GUI application.
QTEST_GUILESS_MAIN(TstXlsxLeser)
#include "tst_xlsxleser.moc"
