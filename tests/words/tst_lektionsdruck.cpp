/*
 * Tests the unit print in two ways: as layout data, by checking the positions of its texts and
 * pictures in twips, and on paper, by printing through the word display window into a temporary
 * PDF and reading the PDF back. Each test builds a LektionsUmgebung with numbered or hand-made
 * words. Layout tests call auslegen, which runs Lektionsdruck on a Druckblatt and returns the
 * laid-out document. PDF tests answer the printer dialog with a copy count and a file name, and
 * cleanup clears that answer after every test.
 */
#include "../druck/drucktest.h"
#include "druck/druckauftrag.h"
#include "druck/drucker.h"
#include "druck/druckroutinen.h"
#include "gebietsschema.h"
#include "lektionstest.h"
#include "words/frmvokabeldisplay.h"
#include "words/lektionsdruck.h"
#include "words/vokabelgitter.h"

#include <QComboBox>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

using Wort = LektionsUmgebung::Wort;

// Positions with the round font: a blank is 100 twips, a line 200; the page starts at y 350, x 800.
constexpr double Rand = 800;
// Maps a column counted in blanks to an x position, 100 twips per blank from the margin; for
// example, column 35 gives 800 + 3500 = 4300.
double spalte(int n) {
    return Rand + 100.0 * n;
}
constexpr double TabellenKopfY = 350 + 7 * 200; // unit, blank, four title lines, blank
// The first table row is one line below the head: 1750 + 200 = 1950.
constexpr double ErsteZeileY = TabellenKopfY + 200;

// Lays out the unit on an area 20000 twips wide, with a default height of 30000 that holds these
// small units on one page. The order value 0 puts the foreign word first and 1 puts English first,
// as the table headers show.
DruckDokument auslegen(const AppState& app, int reihenfolge, bool anmerkungen, double hoehe = 30000) {
    static const FesteSchrift schrift;
    Druckblatt d(schrift, DruckFlaeche{20000, hoehe}, false);
    Lektionsdruck(app, reihenfolge, anmerkungen).layout(d);
    return d.dokument();
}

// Collects the x position of each text that TexteMit finds, in its order, so a single match
// compares as a one-element list.
QList<double> xVon(const DruckSeite& seite, const QString& text) {
    QList<double> x;
    for (const DruckText& t : TexteMit(seite, text))
        x << t.x;
    return x;
}

} // namespace

// The unit print laid out as data, and printed to PDF through the table window.
class TestLektionsdruck : public QObject {
    Q_OBJECT

private slots:
    // Clears the printer dialog hook, so an answer set by one test never reaches the next.
    void cleanup() { setzeDruckerDialog({}); }

    void titelblock() {
        // The C locale gives the head's date the long written form expected below.
        const Gebietsschema gebiet(QLocale::c());
        LektionsUmgebung u(LektionsUmgebung::nummeriert(2));
        u.app.Benutzer = QStringLiteral("Ana");
        const DruckDokument dok = auslegen(u.app, 0, true);
        QCOMPARE(dok.quer, false);
        const DruckSeite& s = dok.seiten.at(0);
        QCOMPARE(Zeile(s, 350), QStringList{"Lesson 1"});
        QVERIFY(TexteMit(s, QStringLiteral("Lesson 1")).at(0).schrift.fett);
        QCOMPARE(Zeile(s, 750), (QStringList{"Language:", "Spanish"}));
        QCOMPARE(Zeile(s, 950), (QStringList{"Number of Words:", "2"}));
        QCOMPARE(Zeile(s, 1150), (QStringList{"User:", "Ana"}));
        QCOMPARE(Zeile(s, 1350), (QStringList{"Date:", "17 May 2024"}));
        // Values start at column 35 (x 4300) while labels stay at the margin; the title lines are
        // 200 twips apart from 750.
        QCOMPARE(xVon(s, QStringLiteral("Ana")), QList<double>{spalte(35)});
        QCOMPARE(xVon(s, QStringLiteral("User:")), QList<double>{spalte(0)});
    }

    // The two rows cover both word orders, with the annotation column on and off.
    void tabelle_data() {
        QTest::addColumn<int>("reihenfolge");
        QTest::addColumn<bool>("anmerkungen");
        QTest::addColumn<QStringList>("kopf");
        QTest::addColumn<QStringList>("zeile3"); // word 3 has an annotation, word 1 none
        QTest::addColumn<QStringList>("zeile1");
        QTest::newRow("foreign first, annotations")
            << 0 << true << QStringList{"No.", "LP:", "Spanish:", "English:", "Annotation:"}
            << QStringList{"3", "fw3", "mean3", "note3"} << QStringList{"1", "fw1", "mean1"};
        QTest::newRow("English first")
            << 1 << false << QStringList{"No.", "LP:", "English:", "Spanish:"}
            << QStringList{"3", "mean3", "fw3"} << QStringList{"1", "mean1", "fw1"};
    }
    void tabelle() {
        QFETCH(int, reihenfolge);
        QFETCH(bool, anmerkungen);
        QFETCH(QStringList, kopf);
        LektionsUmgebung u(LektionsUmgebung::nummeriert(3));
        const DruckSeite s = auslegen(u.app, reihenfolge, anmerkungen).seiten.at(0);
        QCOMPARE(Zeile(s, TabellenKopfY), kopf);
        for (const DruckText& t : s.texte)
            QCOMPARE(t.schrift.unterstrichen, kopf.contains(t.text) && t.y == TabellenKopfY);
        // The column x positions are 1500 for LP, 2100 for the first word, 9300 for the second and
        // 16500 for the annotation.
        QCOMPARE(xVon(s, kopf.at(1)), QList<double>{spalte(7)});
        QCOMPARE(xVon(s, kopf.at(2)), QList<double>{spalte(13)});
        QCOMPARE(xVon(s, kopf.at(3)), QList<double>{spalte(85)});
        if (anmerkungen)
            QCOMPARE(xVon(s, kopf.at(4)), QList<double>{spalte(157)});
        // Row n lies at 1950 + 200 × (n − 1), so word 3 is two lines, or 400 twips, below word 1.
        QTEST(Zeile(s, ErsteZeileY), "zeile1");
        QTEST(Zeile(s, ErsteZeileY + 400), "zeile3");
        // Each row's picture at column 7, at the row's top, in the 240 twips of 16 pixels; never asked: red.
        QCOMPARE(s.bilder.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const DruckBild& b = s.bilder.at(i);
            QCOMPARE(b.x, spalte(7));
            QCOMPARE(b.y, ErsteZeileY + 200 * i);
            QCOMPARE(b.breite, 240.0);
            QCOMPARE(b.hoehe, 240.0);
            QCOMPARE(b.bild, 2);
        }
    }

    // The picture index follows each word's results and question dates in the direction they were
    // asked.
    void bilderNachLernstand() {
        LektionsUmgebung u(LektionsUmgebung::nummeriert(2));
        const Datum heute = datumAus(QDate(2024, 5, 17));
        u.app.Vokabeln[1].ErgebnisseEN = {10, 10, 10, 10, 10};
        u.app.Vokabeln[1].AbfragedatumEN = {heute, heute, heute, heute, heute};
        u.app.Vokabeln[2].ErgebnisseFL = {10, 10, 0, 0, 0};
        u.app.Vokabeln[2].AbfragedatumFL = {heute, heute, KeinDatum, KeinDatum, KeinDatum};
        const DruckSeite s = auslegen(u.app, 0, true).seiten.at(0);
        QCOMPARE(s.bilder.at(0).bild, 0); // green
        QCOMPARE(s.bilder.at(1).bild, 1); // yellow-orange: 600 of 1600
        // Three pictures exist, so the indices 0 to 2 seen here cover them all.
        QCOMPARE(Lektionsdruck::bilder().size(), 3);
    }

    void leereLektion() {
        LektionsUmgebung u;
        const DruckDokument dok = auslegen(u.app, 0, true);
        const DruckSeite& s = dok.seiten.at(0);
        // An empty unit shows a dash for the word count.
        QCOMPARE(Zeile(s, 950), (QStringList{"Number of Words:", "-"}));
        const QList<DruckText> keine = TexteMit(s, QStringLiteral("No words existing."));
        QCOMPARE(keine.size(), 1);
        // In place of the table head, a bold notice sits on the head's line at column 55 (x 6300),
        // and the page still gets its page number.
        QCOMPARE(keine.at(0).x, spalte(55));
        QCOMPARE(keine.at(0).y, TabellenKopfY);
        QVERIFY(keine.at(0).schrift.fett);
        QVERIFY(TexteMit(s, QStringLiteral("No.")).isEmpty());
        QCOMPARE(dok.seiten.size(), 1);
        QCOMPARE(TexteMit(s, Seitenzahltext(1)).size(), 1);
    }

    // Meanings are cut to 72 blanks, annotations at the right margin: from column 157 (x 16500) to 800 short
    // of the 20000 twips, room for 27 characters.
    void kuerzen() {
        // A 100-character field is longer than every column; the row keeps 71 characters of each
        // word and 27 of the annotation, since (20000 − 800 − 16500) / 100 = 27.
        const QString lang(100, u'x');
        LektionsUmgebung u({{lang, lang, lang}});
        const DruckSeite s = auslegen(u.app, 0, true).seiten.at(0);
        QCOMPARE(Zeile(s, ErsteZeileY),
                 (QStringList{"1", QString(71, u'x'), QString(71, u'x'), QString(27, u'x')}));
    }

    // A row that ends exactly on the page's last usable line stays; the next goes to a new page under the
    // unit's name and the table head, without the title block, with footer and page number on each page.
    void seitenumbruch() {
        LektionsUmgebung u(LektionsUmgebung::nummeriert(13)); // nine rows fill the second page
        // This height is 1950 + 600 + 600 = 3150 twips; row 4 sits at 2550.
        const double hoehe = ErsteZeileY + 3 * 200 + 3 * 200; // row 4 reaches it exactly
        const DruckDokument dok = auslegen(u.app, 0, false, hoehe);
        QCOMPARE(dok.seiten.size(), 2);
        const DruckSeite& eins = dok.seiten.at(0);
        const DruckSeite& zwei = dok.seiten.at(1);
        QCOMPARE(Zeile(eins, ErsteZeileY + 3 * 200), (QStringList{"4", "fw4", "mean4"}));
        QVERIFY(TexteMit(eins, QStringLiteral("fw5")).isEmpty());
        QCOMPARE(Zeile(zwei, 350), QStringList{"Lesson 1"});
        // On the next page the unit's name is at 350 and the head at 750, with rows from 950. Rows
        // 5 to 13 take 950 to 2550, the same last line as on page one.
        QCOMPARE(Zeile(zwei, 750), (QStringList{"No.", "LP:", "Spanish:", "English:"}));
        QCOMPARE(Zeile(zwei, 950), (QStringList{"5", "fw5", "mean5"}));
        QVERIFY(TexteMit(zwei, QStringLiteral("Language:")).isEmpty());
        QCOMPARE(TexteMit(zwei, QStringLiteral("fw13")).size(), 1);
        QCOMPARE(TexteMit(eins, Seitenzahltext(1)).size(), 1);
        QCOMPARE(TexteMit(zwei, Seitenzahltext(2)).size(), 1);
        QCOMPARE(TexteMit(zwei, Fusszeilentext()).size(), 1);
    }

    void passtAufA4UndLetter() {
        const QString lang(250, u'W');
        LektionsUmgebung u({{lang, lang, lang}, {QStringLiteral("a"), QStringLiteral("b"), QString()}});
        // Both word orders run through SpaltenImDruckbereich; the 250-character fields press every
        // column, and the second word has an empty annotation.
        for (const int reihenfolge : {0, 1})
            SpaltenImDruckbereich(false,
                                  [&](Druckblatt& d) { Lektionsdruck(u.app, reihenfolge, true).layout(d); });
    }

    // On paper, a long annotation in words ends at the right margin, where the footer's page number ends
    // too, and not past the paper's edge.
    void anmerkungEndetAmRand() {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("unit.pdf"));
        QString anmerkung;
        while (anmerkung.size() < 300)
            anmerkung += QStringLiteral("a long annotation in words ");
        LektionsUmgebung u({{QStringLiteral("casa"), QStringLiteral("house"), anmerkung}});
        u.ui.drucker = true;
        u.app.ProgrammFont = QStringLiteral("Liberation Sans");
        // Answers the dialog with one copy printed to the PDF file.
        DruckerDialogAntwortet(1, datei);
        FrmVokabelDisplay w(u.app);
        w.findChild<QPushButton*>(QStringLiteral("Drucken"))->click();
        QVERIFY(u.ui.meldungen.isEmpty());
        const auto [woerter, breite] = PdfWoerter(datei);
        // PDF widths are in points, and A4 is about 595 wide.
        QVERIFY(breite > 590 && breite < 600); // A4
        // The page number's line aside, which keeps its own place.
        double seitenzahl = -1;
        // The word Page marks the page-number line; its top is kept so that line can be skipped.
        for (const PdfWort& w : woerter)
            if (w.text == u"Page")
                seitenzahl = w.oben;
        QVERIFY(seitenzahl > 0);
        double rechts = -1;
        for (const PdfWort& w : woerter)
            if (qAbs(w.oben - seitenzahl) > 1)
                rechts = std::max(rechts, w.rechts);
        const QRectF flaeche = Drucker().pageLayout().paintRect(QPageLayout::Point);
        // At 20 twips per point, 800 twips are 40 points, so the margin lies 40 pt inside the
        // paint rect's right edge. Text may end up to 30 pt short of it or half a point past it.
        const double rand = flaeche.right() - 800.0 / 20;
        QVERIFY2(rechts > rand - 30 && rechts <= rand + 0.5,
                 qPrintable(QStringLiteral("%1 pt, margin %2 pt").arg(rechts).arg(rand)));
    }

    // Through the window: the PDF holds what the table shows, once per copy, each copy numbered from page 1.
    void druckAlsPdf() {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("unit.pdf"));
        auto woerter = LektionsUmgebung::nummeriert(120);
        // The first word's markup must come out as literal text on the page.
        woerter[0] = {QStringLiteral("<b>casa</b>"), QStringLiteral(u"\u0628\u064A\u062A"),
                      QStringLiteral("note")};
        LektionsUmgebung u(woerter);
        u.ui.drucker = true;
        u.app.ProgrammFont = QStringLiteral("Liberation Sans");
        // The dialog answer sends A4 output to the PDF file and returns 2 copies.
        setzeDruckerDialog([&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(datei);
            p.setPageSize(QPageSize(QPageSize::A4));
            return 2;
        });
        FrmVokabelDisplay w(u.app);
        // Order 1 is chosen in the window before printing.
        w.findChild<QComboBox*>(QStringLiteral("Anzeigereihenfolge"))->setCurrentIndex(1);
        w.findChild<QPushButton*>(QStringLiteral("Drucken"))->click();
        QVERIFY(u.ui.meldungen.isEmpty());
        QCOMPARE(Drucker().pageLayout().orientation(), QPageLayout::Portrait);

        // Form feeds separate the pages in the extracted text. Both copies have the same page
        // count, so half of the pages make one copy.
        const QStringList seiten = PdfText(datei).split(u'\f', Qt::SkipEmptyParts);
        QVERIFY2(seiten.size() >= 4 && seiten.size() % 2 == 0, qPrintable(QString::number(seiten.size())));
        const int jeKopie = int(seiten.size()) / 2;
        for (int k = 0; k < 2; ++k) {
            const QString erste = seiten.at(k * jeKopie);
            QVERIFY(erste.contains(QStringLiteral("Lesson 1")));
            QVERIFY(erste.contains(QStringLiteral("Number of Words:")));
            QVERIFY(erste.contains(QStringLiteral("<b>casa</b>")));
            QVERIFY(erste.contains(QStringLiteral("English:")));
            QVERIFY2(erste.contains(Seitenzahltext(1)), qPrintable(erste));
            // Each copy's last page holds the last word, and its page number equals the copy's
            // page count, because numbering restarts with every copy.
            QVERIFY(seiten.at(k * jeKopie + jeKopie - 1).contains(QStringLiteral("fw120")));
            QVERIFY(seiten.at(k * jeKopie + jeKopie - 1).contains(Seitenzahltext(jeKopie)));
        }

        // Every row's picture is on its page, 240 twips (a sixth of an inch) wide and high: its 64 dots come
        // out at 384 per inch.
        QProcess bilder;
        // pdfimages -list prints two header lines and then one line per image. Field 2 is the
        // type, and fields 12 and 13 are the x and y resolution.
        bilder.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), datei});
        QVERIFY(bilder.waitForFinished(30000));
        const QStringList liste =
            QString::fromUtf8(bilder.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        int gezeichnet = 0;
        for (const QString& zeile : liste.mid(2)) {
            const QStringList spalten = zeile.simplified().split(u' ');
            if (spalten.value(2) != QStringLiteral("image"))
                continue;
            ++gezeichnet;
            // 64 dots across a sixth of an inch give 64 × 6 = 384 per inch.
            QCOMPARE(spalten.value(12), QStringLiteral("384"));
            QCOMPARE(spalten.value(13), QStringLiteral("384"));
        }
        // There are 120 rows, each printed in two copies.
        QCOMPARE(gezeichnet, 2 * 120);
    }

    // On paper the head's date is the locale's short date with its four-digit year.
    void datumImKopf_data() {
        QTest::addColumn<QLocale>("ort");
        QTest::addColumn<QString>("datum");
        QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << "13.12.2026";
        QTest::newRow("US") << QLocale(QLocale::English, QLocale::UnitedStates) << "12/13/2026";
    }
    void datumImKopf() {
        QFETCH(QLocale, ort);
        const Gebietsschema gebiet(ort);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("unit.pdf"));
        LektionsUmgebung u(LektionsUmgebung::nummeriert(2));
        // A fixed current time makes the printed date known for each locale.
        u.env.setzeJetzt(QDateTime(QDate(2026, 12, 13), QTime(14, 30, 29)));
        u.ui.drucker = true;
        u.app.ProgrammFont = QStringLiteral("Liberation Sans");
        DruckerDialogAntwortet(1, datei);
        FrmVokabelDisplay w(u.app);
        // Calls the print method directly instead of using the button.
        w.LektionDrucken();
        QVERIFY(u.ui.meldungen.isEmpty());
        // PdfTitelwert takes the value printed after the Date: label.
        QTEST(PdfTitelwert(PdfText(datei), QStringLiteral("Date:")), "datum");
    }

    void keinDrucker() {
        LektionsUmgebung u(LektionsUmgebung::nummeriert(3));
        u.ui.drucker = false;
        FrmVokabelDisplay w(u.app);
        // With no printer, Ctrl+P on the grid yields exactly one error message, and the unit's
        // three words stay in memory.
        QTest::keyClick(w.gitter(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(u.ui.meldungen.size(), 1);
        QCOMPARE(u.ui.meldungen.at(0).text, QStringLiteral("An error occured while printing."));
        QCOMPARE(u.ui.meldungen.at(0).titel, QStringLiteral("Word Display"));
        QCOMPARE(u.ui.meldungen.at(0).stil, 16);
        QCOMPARE(u.imSpeicher().size(), 3);
    }
};

// QTEST_MAIN builds the main function that runs every private slot, with cleanup after each one.
QTEST_MAIN(TestLektionsdruck)
#include "tst_lektionsdruck.moc"
