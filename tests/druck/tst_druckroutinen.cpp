/*
 * Tests of the layout routines on an in-memory Druckblatt over a 10000 by 8000 twip area, mostly
 * with FesteSchrift so each expected position is a sum of round widths; no printer or file is
 * involved. Each test builds its own sheet, sets y, size or underline, calls one routine and reads
 * the position or the DruckDokument's texts back. The margins expected throughout are 800 twips in
 * portrait and 350 in landscape, with the top at 350. One test uses Liberation Sans to check
 * shortening on proportional text, and the last turns a QStandardItemModel into tab-separated
 * text.
 */
#include "druck/druckroutinen.h"
#include "druck/tabellealstext.h"
#include "drucktest.h"

#include <QStandardItemModel>
#include <QTest>

// The routines every print lays its pages out with, on a font of round numbers: a blank is 100 twips wide
// at size 10 and 90 at size 9, a line 200 and 180 twips high.
class TstDruckroutinen : public QObject {
    Q_OBJECT
private slots:
    void spalten_data();
    void spalten();
    void seitenanfang();
    void fussUndSeitenzahl_data();
    void fussUndSeitenzahl();
    void kuerzen_data();
    void kuerzen();
    void kuerzenMitEchterSchrift();
    void seiteVoll_data();
    void seiteVoll();
    void seiteWechseln();
    void druckenBewegtPosition();
    void tabelleAlsText_data();
    void tabelleAlsText();
};

namespace {

const FesteSchrift fest;
// A sheet 10000 twips wide and 8000 high, not any real paper size.
const DruckFlaeche flaeche{10000, 8000};

} // namespace

void TstDruckroutinen::spalten_data() {
    QTest::addColumn<bool>("quer");
    QTest::addColumn<int>("groesse");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<double>("x");
    // Column n lies n blank widths right of the margin: 800 + 35 * 100 = 4300 in portrait at size
    // 10, 350 + 271 * 90 = 24740 in landscape at size 9, past the sheet's width, as only the
    // arithmetic is checked.
    QTest::newRow("portrait column 35") << false << 10 << 35 << 800.0 + 35 * 100;
    QTest::newRow("portrait column 0") << false << 10 << 0 << 800.0;
    QTest::newRow("landscape column 0") << true << 10 << 0 << 350.0;
    QTest::newRow("landscape column 271 at size 9") << true << 9 << 271 << 350.0 + 271 * 90;
}

void TstDruckroutinen::spalten() {
    QFETCH(bool, quer);
    QFETCH(int, groesse);
    QFETCH(int, spalte);
    QFETCH(double, x);
    Druckblatt d(fest, flaeche, quer);
    // y is set first so the test shows the column routines leave it alone.
    d.setzeY(1234);
    d.setzeGroesse(groesse);
    if (quer)
        DruckspalteQuerformat(d, spalte);
    else
        DruckspalteHochformat(d, spalte);
    QCOMPARE(d.x(), x);
    QCOMPARE(d.y(), 1234.0); // only x moves
}

void TstDruckroutinen::seitenanfang() {
    Druckblatt d(fest, flaeche, false);
    DruckanfangHochformat(d);
    QCOMPARE(d.x(), 800.0);
    // Both starts put y at 350; only x depends on the orientation.
    QCOMPARE(d.y(), 350.0);
    DruckanfangQuerformat(d);
    QCOMPARE(d.x(), 350.0);
    QCOMPARE(d.y(), 350.0);
}

void TstDruckroutinen::fussUndSeitenzahl_data() {
    QTest::addColumn<bool>("quer");
    QTest::addColumn<double>("fussX");
    QTest::newRow("portrait") << false << 800.0;
    QTest::newRow("landscape") << true << 350.0;
}

// Footer and page number share the line two line heights above the foot; size 10 comes back after them.
void TstDruckroutinen::fussUndSeitenzahl() {
    QFETCH(bool, quer);
    QFETCH(double, fussX);
    Druckblatt d(fest, flaeche, quer);
    // Size 12 before the footer shows the routines print at 9 and then set 10, not the size in
    // force before them.
    d.setzeGroesse(12);
    DruckeFusszeile(d, quer);
    QCOMPARE(d.schrift().groesse, 10);
    DruckeSeitenzahl(d, 7, quer);
    QCOMPARE(d.schrift().groesse, 10);

    const QList<DruckText>& texte = d.dokument().seiten.at(0).texte;
    QCOMPARE(texte.size(), 2);
    const QString fuss =
        QStringLiteral("Morvellanquist 2.6b - Copyright \u00A9 Palvoro. All rights reserved.");
    QCOMPARE(texte.at(0).text, fuss);
    QCOMPARE(texte.at(0).x, fussX);
    // 8000 - 2 * 180 = 7640: two lines of the size-9 height above the foot.
    QCOMPARE(texte.at(0).y, 8000.0 - 2 * 180);
    QCOMPARE(texte.at(0).schrift.groesse, 9);
    QCOMPARE(texte.at(1).text, QStringLiteral("Page - 7 -"));
    QCOMPARE(texte.at(1).x, 10000.0 - 2 * 10 * 90); // ends one text width short of the right edge
    QCOMPARE(texte.at(1).y, 8000.0 - 2 * 180);
    QCOMPARE(texte.at(1).schrift.groesse, 9);
}

void TstDruckroutinen::kuerzen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("spalten");
    QTest::addColumn<QString>("ergebnis");
    // Shortening to n columns keeps at most n - 1 blank widths of text: "abcd" into 4 gives "abc",
    // 300 x into 75 gives 74, and one column holds nothing.
    QTest::newRow("fits") << "ab" << 4 << "ab";
    QTest::newRow("exactly n-1 blanks") << "abc" << 4 << "abc";
    QTest::newRow("one too long") << "abcd" << 4 << "abc";
    QTest::newRow("far too long") << QString(300, u'x') << 75 << QString(74, u'x');
    QTest::newRow("empty") << "" << 1 << "";
    QTest::newRow("one column holds nothing") << "a" << 1 << "";
    // A character outside the basic plane is one character: never cut in half.
    QTest::newRow("surrogate pair kept whole")
        << QString::fromUtf8("ab\xF0\x9F\x98\x80") << 4 << QString::fromUtf8("ab");
}

void TstDruckroutinen::kuerzen() {
    QFETCH(QString, text);
    QFETCH(int, spalten);
    QFETCH(QString, ergebnis);
    Druckblatt d(fest, flaeche, false);
    QCOMPARE(DruckTextKuerzen(d, text, spalten), ergebnis);
}

// Proportional text: the result is the longest start of the text that fits, whatever its letters.
void TstDruckroutinen::kuerzenMitEchterSchrift() {
    const Druckschrift schrift(QStringLiteral("Liberation Sans"));
    Druckblatt d(schrift, flaeche, true);
    d.setzeGroesse(9);
    // The limit is 45 blanks for 46 columns, the same n - 1 rule as the round-number rows.
    const double grenze = d.textBreite(QStringLiteral(" ")) * 45;
    for (const QString& text :
         {QStringLiteral("Wmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm"),
          QStringLiteral("illlllllllllllllllllllllllllllllllllllllllllllllllllllllllllllll"),
          QStringLiteral("Irregular verbs of the third conjugation, part two")}) {
        const QString kurz = DruckTextKuerzen(d, text, 46);
        QVERIFY(text.startsWith(kurz));
        QVERIFY2(kurz.size() < text.size(), qPrintable(text));
        QVERIFY(d.textBreite(kurz) <= grenze);
        // The shortened start fits and one more character would not, so it is the longest start
        // that fits.
        QVERIFY(d.textBreite(text.left(kurz.size() + 1)) > grenze);
    }
}

void TstDruckroutinen::seiteVoll_data() {
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("voll");
    // Three lines of 200 twips on a page 8000 high.
    QTest::newRow("well above") << 7000.0 << false;
    QTest::newRow("ends exactly at the foot") << 7400.0 << false;
    // 7401 + 600 = 8001 passes the foot by one twip and counts as full; 7400 + 600 ends exactly at
    // 8000 and does not.
    QTest::newRow("one twip past") << 7401.0 << true;
}

void TstDruckroutinen::seiteVoll() {
    QFETCH(double, y);
    QFETCH(bool, voll);
    Druckblatt d(fest, flaeche, true);
    d.setzeY(y);
    QCOMPARE(SeiteVoll(d), voll);
}

// A page change puts footer and page number on the old page and starts the new one at its top.
void TstDruckroutinen::seiteWechseln() {
    // Two changes plus DruckBeenden give three pages, each with one footer and its own page
    // number.
    for (const bool quer : {false, true}) {
        Druckblatt d(fest, flaeche, quer);
        d.setzeY(5000);
        d.drucke(QStringLiteral("row"));
        SeiteWechseln(d);
        SeiteWechseln(d);
        DruckBeenden(d);
        const DruckDokument& dok = d.dokument();
        QCOMPARE(dok.seiten.size(), 3);
        for (int s = 0; s < 3; ++s) {
            const DruckSeite& seite = dok.seiten.at(s);
            QCOMPARE(TexteMit(seite, Fusszeilentext()).size(), 1);
            QCOMPARE(TexteMit(seite, Seitenzahltext(s + 1)).size(), 1);
        }
        QCOMPARE(d.x(), 0.0); // the page number ended its line
        SeiteWechseln(d);
        // A fourth change after ending restarts at the orientation's left margin and the top, as
        // page 4.
        QCOMPARE(d.x(), quer ? 350.0 : 800.0);
        QCOMPARE(d.y(), 350.0);
        QCOMPARE(d.seite(), 4);
    }
}

// Ending a line goes to x 0 of the next line in the current font's height; staying moves past the text.
void TstDruckroutinen::druckenBewegtPosition() {
    Druckblatt d(fest, flaeche, false);
    DruckanfangHochformat(d);
    // false keeps the line: x moves past two widths of 100 to 1000.
    d.drucke(QStringLiteral("ab"), false);
    QCOMPARE(d.x(), 800.0 + 200);
    QCOMPARE(d.y(), 350.0);
    d.setzeGroesse(9);
    d.setzeUnterstrichen(true);
    // Ending the line drops y by the size-9 height, 180 rather than 200.
    d.drucke(QStringLiteral("c"));
    QCOMPARE(d.x(), 0.0);
    QCOMPARE(d.y(), 350.0 + 180);
    // bild does not move y; the image is recorded at the current y of 530.
    d.bild(2, 240, 240);
    QCOMPARE(d.y(), 350.0 + 180);
    const DruckSeite& s = d.dokument().seiten.at(0);
    QCOMPARE(s.texte.size(), 2);
    // The second text started where the first stopped, at 1000, and it alone carries the
    // underline.
    QCOMPARE(s.texte.at(1).x, 1000.0);
    QVERIFY(s.texte.at(1).schrift.unterstrichen);
    QVERIFY(!s.texte.at(0).schrift.unterstrichen);
    QCOMPARE(s.bilder.size(), 1);
    QCOMPARE(s.bilder.at(0).bild, 2);
    QCOMPARE(s.bilder.at(0).y, 530.0);
}

void TstDruckroutinen::tabelleAlsText_data() {
    QTest::addColumn<QList<QStringList>>("zeilen");
    QTest::addColumn<int>("fixeZeilen");
    QTest::addColumn<int>("fixeSpalten");
    QTest::addColumn<QString>("text");
    const QList<QStringList> kopfUndZwei{{"No.", "Word", "Meaning"}, {"1", "a", "b"}, {"2", "c", "d"}};
    // Rows from fixeZeilen on and columns from fixeSpalten on are kept, cells joined by the
    // separator and rows by the line end with none after the last; only fixed rows give an empty
    // string.
    QTest::newRow("heading row skipped") << kopfUndZwei << 1 << 0 << "1\ta\tb\r\n2\tc\td";
    QTest::newRow("fixed column skipped") << kopfUndZwei << 1 << 1 << "a\tb\r\nc\td";
    QTest::newRow("no fixed rows") << kopfUndZwei << 0 << 0 << "No.\tWord\tMeaning\r\n1\ta\tb\r\n2\tc\td";
    QTest::newRow("only the heading") << QList<QStringList>{{"No.", "Word"}} << 1 << 0 << "";
    QTest::newRow("empty cells stay") << QList<QStringList>{{"", "x", ""}} << 0 << 0 << "\tx\t";
}

void TstDruckroutinen::tabelleAlsText() {
    QFETCH(QList<QStringList>, zeilen);
    QFETCH(int, fixeZeilen);
    QFETCH(int, fixeSpalten);
    QFETCH(QString, text);
    // zeilen must hold at least one row, as its first row sets the column count.
    QStandardItemModel m(int(zeilen.size()), int(zeilen.at(0).size()));
    for (int r = 0; r < zeilen.size(); ++r)
        for (int c = 0; c < zeilen.at(r).size(); ++c)
            m.setItem(r, c, new QStandardItem(zeilen.at(r).at(c)));
    QCOMPARE(TabelleAlsText(m, QStringLiteral("\t"), QStringLiteral("\r\n"), fixeZeilen, fixeSpalten), text);
}

QTEST_MAIN(TstDruckroutinen)
#include "tst_druckroutinen.moc"
