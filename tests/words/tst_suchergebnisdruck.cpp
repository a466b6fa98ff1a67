#include "../core/dateihilfen.h"
#include "../druck/drucktest.h"
#include "appfixture.h"
#include "druck/drucker.h"
#include "druck/druckroutinen.h"
#include "gebietsschema.h"
#include "words/frmvokabelsuche.h"
#include "words/suchergebnisdruck.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The search result on paper: the layout as data on a font of round numbers (a blank is 100 twips at
// size 10 and 90 at size 9, a line 200 and 180 high), then from the window to a PDF file.
class TstSuchergebnisDruck : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void titelblock_data();
    void titelblock();
    void datumImKopf_data();
    void datumImKopf();
    void tabelle();
    void seitenumbruch();
    void spaltenAufA4UndLetter();
    void bisInsPdf();
    void datumImKopfPdf_data();
    void datumImKopfPdf();
    void nachDerGrenze();
    void kopienAbbruchUndFehler();
};

namespace {

const FesteSchrift fest;
// A function: the date type's epoch is a static of another library, not yet made while statics start.
Datum heute() {
    return datumAus(QDateTime(QDate(2024, 6, 3), QTime(14, 15, 16)));
}
const QString Sprache = QStringLiteral("Fran\u00E7ais");

DruckDokument layout(const AppState& st, const QString& suchtext, bool alle,
                     DruckFlaeche flaeche = {20000, 15000}) {
    Druckblatt d(fest, flaeche, false);
    SuchergebnisDruck(st, suchtext, alle, Sprache, QStringLiteral("Le\u00E7on 2"), heute()).drucken(d);
    return d.dokument();
}

void treffer(AppState& st, int anzahl, const QString& fremd = QStringLiteral("mot"),
             const QString& anmerkung = QString()) {
    st.SuchTrefferAnzahl = anzahl;
    for (int i = 1; i <= anzahl; ++i) {
        SuchTrefferEintrag& t = st.SuchTreffer[std::size_t(i)];
        t.Fremdwort = fremd + QString::number(i);
        t.Deutschwort = QStringLiteral("word") + QString::number(i);
        t.Anmerkung = anmerkung;
        t.Lektion = QStringLiteral("unit");
    }
}

// A language folder with one unit of the given words, and the search window over it.
struct Suchfenster {
    AppFixture f;
    QComboBox lektionen;
    std::unique_ptr<FrmVokabelSuche> w;

    explicit Suchfenster(const QList<QByteArray>& woerter) {
        f.ui.drucker = true;
        f.ui.sprache = Sprache;
        f.st.ProgrammFont = QStringLiteral("Liberation Sans");
        f.st.Benutzer = QStringLiteral("Ann");
        f.st.BenutzerPfad = f.env.pfad(QStringLiteral("daten"));
        f.st.SprachePfad = f.st.BenutzerPfad + u'/' + Sprache + QStringLiteral(".spr/");
        QDir().mkpath(f.st.SprachePfad);
        QByteArray inhalt = kopfV30;
        for (const QByteArray& w : woerter)
            inhalt += wortZeile("0", w, "m " + w, "note <" + w + ">");
        dateiSchreiben(f.st.SprachePfad + QStringLiteral("Le\u00E7on 1.lek"), inhalt);
        lektionen.addItem(QStringLiteral("Le\u00E7on 1"));
        f.st.LektionPfad = f.st.SprachePfad + QStringLiteral("Le\u00E7on 1.lek");
        w = std::make_unique<FrmVokabelSuche>(f.st, &lektionen);
    }
    void suchen(const QString& text) const {
        w->findChild<QLineEdit*>(QStringLiteral("Suchtext_Feld"))->setText(text);
        w->SucheFunktion();
    }
};

} // namespace

void TstSuchergebnisDruck::cleanup() {
    setzeDruckerDialog({});
}

void TstSuchergebnisDruck::titelblock_data() {
    QTest::addColumn<QString>("suchtext");
    QTest::addColumn<bool>("alle");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QStringList>("werte");
    QTest::newRow("before any search") << "" << true << 0 << QStringList{"-", "all units", "-"};
    QTest::newRow("nothing found in the current unit")
        << "xyz" << false << 0 << QStringList{"xyz", "current unit (Le\u00E7on 2)", "-"};
    QTest::newRow("one hit") << "mo" << true << 1 << QStringList{"mo", "all units", "1"};
}

void TstSuchergebnisDruck::titelblock() {
    QFETCH(QString, suchtext);
    QFETCH(bool, alle);
    QFETCH(int, anzahl);
    QFETCH(QStringList, werte);
    const Gebietsschema gebiet(QLocale::c());
    AppFixture f;
    f.st.Benutzer = QStringLiteral("Ann");
    treffer(f.st, anzahl);
    const DruckDokument dok = layout(f.st, suchtext, alle);
    QCOMPARE(dok.seiten.size(), 1);
    const DruckSeite& s = dok.seiten.at(0);
    const DruckText& titel = s.texte.at(0);
    QCOMPARE(titel.text, QStringLiteral("Search result"));
    QCOMPARE(titel.x, 800.0);
    QCOMPARE(titel.y, 350.0);
    QVERIFY(titel.schrift.fett);
    QCOMPARE(ZeileMitX(s, 750), (QStringList{"Search for:@800", werte.at(0) + "@4300"}));
    QCOMPARE(ZeileMitX(s, 950), (QStringList{"Language:@800", Sprache + "@4300"}));
    QCOMPARE(ZeileMitX(s, 1150), (QStringList{"Searched:@800", werte.at(1) + "@4300"}));
    QCOMPARE(ZeileMitX(s, 1350), (QStringList{"Number of Words:@800", werte.at(2) + "@4300"}));
    QCOMPARE(ZeileMitX(s, 1550), (QStringList{"User:@800", "Ann@4300"}));
    QCOMPARE(ZeileMitX(s, 1750), (QStringList{"Date:@800", "3 Jun 2024@4300"}));

    const QList<DruckText> hinweis = TexteMit(s, QStringLiteral("Search had no success"));
    QCOMPARE(hinweis.size(), anzahl == 0 ? 1 : 0);
    if (anzahl == 0) {
        QCOMPARE(hinweis.at(0).x, 800.0 + 55 * 100);
        QCOMPARE(hinweis.at(0).y, 2150.0);
        QVERIFY(hinweis.at(0).schrift.fett);
        QVERIFY(TexteMit(s, QStringLiteral("No.")).isEmpty());
    } else {
        QCOMPARE(Zeile(s, 2350),
                 (QStringList{"1", "mot1", "word1"})); // an empty annotation puts nothing down
    }
    QCOMPARE(TexteMit(s, Fusszeilentext()).size(), 1);
    QCOMPARE(TexteMit(s, QStringLiteral("Page - 1 -")).size(), 1);
}

namespace {

const QLocale deutsch(QLocale::German, QLocale::Germany);
const QLocale amerikanisch(QLocale::English, QLocale::UnitedStates);

} // namespace

// The head's date is the locale's short date with its four-digit year where that fits before the right
// margin, else the short date as it is: ten characters from x 4300 need a page 6100 wide.
void TstSuchergebnisDruck::datumImKopf_data() {
    QTest::addColumn<QLocale>("ort");
    QTest::addColumn<double>("breite");
    QTest::addColumn<QString>("datum");
    QTest::newRow("Germany") << deutsch << 20000.0 << "03.06.2024";
    QTest::newRow("US") << amerikanisch << 20000.0 << "6/3/2024";
    QTest::newRow("Germany, just room for the year") << deutsch << 6100.0 << "03.06.2024";
    QTest::newRow("Germany, no room for the year") << deutsch << 6099.0 << "03.06.24";
    QTest::newRow("US, no room for the year") << amerikanisch << 6099.0 << "6/3/24";
}

void TstSuchergebnisDruck::datumImKopf() {
    QFETCH(QLocale, ort);
    QFETCH(double, breite);
    const Gebietsschema gebiet(ort);
    AppFixture f;
    const DruckSeite s = layout(f.st, QString(), true, DruckFlaeche{breite, 15000}).seiten.at(0);
    QCOMPARE(Zeile(s, 1750).value(0), QStringLiteral("Date:"));
    QTEST(Zeile(s, 1750).value(1), "datum");
}

// The head and rows: columns 0, 7, 82 and 157; both words cut to 74 blanks, the annotation at the right
// margin (27 characters from x 16500 to 19200), the unit not printed.
void TstSuchergebnisDruck::tabelle() {
    AppFixture f;
    treffer(f.st, 2, QString(80, u'W'), QString(120, u'a'));
    const DruckDokument dok = layout(f.st, QStringLiteral("W"), true);
    const DruckSeite& s = dok.seiten.at(0);
    QCOMPARE(Zeile(s, 2150), (QStringList{"No.", Sprache + ":", "English:", "Annotation:"}));
    const QList<int> spalten{0, 7, 82, 157};
    for (const DruckText& t : s.texte) {
        if (t.y != 2150)
            continue;
        QVERIFY(t.schrift.unterstrichen);
        QVERIFY(!t.schrift.fett);
        QVERIFY2(spalten.contains(int(t.x - 800) / 100), qPrintable(t.text));
    }
    const QStringList erste{"1", QString(74, u'W'), "word1", QString(27, u'a')};
    QCOMPARE(Zeile(s, 2350), erste);
    QCOMPARE(Zeile(s, 2550).at(0), QStringLiteral("2"));
    for (const DruckText& t : s.texte) {
        if (t.y == 2350) {
            QVERIFY(!t.schrift.unterstrichen);
            QCOMPARE(t.schrift.groesse, 10);
        }
    }
    QVERIFY(TexteMit(s, QStringLiteral("unit")).isEmpty());

    // A language name too long for its column is cut in the head.
    Druckblatt d(fest, DruckFlaeche{20000, 15000}, false);
    SuchergebnisDruck(f.st, QString(), true, QString(90, u'L'), QString(), heute()).DruckeTabellenKopf(d);
    QCOMPARE(d.dokument().seiten.at(0).texte.at(1).text, QString(74, u'L'));
}

// A row that ends exactly at the limit stays; later pages repeat "Search result" and the head, not the
// title block; every page ends with footer and page number.
void TstSuchergebnisDruck::seitenumbruch() {
    AppFixture f;
    treffer(f.st, 20);
    // Rows start at 2350, 200 apart; with three line heights (600) the fifth (at 3150) reaches 3750.
    const DruckDokument dok = layout(f.st, QStringLiteral("m"), true, DruckFlaeche{20000, 3750});
    QCOMPARE(dok.seiten.size(), 3);
    const QList<QPair<int, int>> erstUndLetzt{{1, 5}, {6, 17}, {18, 20}};
    for (int p = 0; p < 3; ++p) {
        const DruckSeite& s = dok.seiten.at(p);
        QStringList nummern;
        for (const DruckText& t : s.texte)
            if (t.x == 800 && t.schrift.groesse == 10 && !t.schrift.fett && !t.schrift.unterstrichen &&
                t.text.toInt() > 0)
                nummern << t.text;
        QCOMPARE(nummern.first(), QString::number(erstUndLetzt.at(p).first));
        QCOMPARE(nummern.last(), QString::number(erstUndLetzt.at(p).second));
        QCOMPARE(TexteMit(s, Fusszeilentext()).size(), 1);
        QCOMPARE(TexteMit(s, Seitenzahltext(p + 1)).size(), 1);
        QCOMPARE(TexteMit(s, QStringLiteral("Search result")).size(), 1);
        QCOMPARE(TexteMit(s, QStringLiteral("No.")).size(), 1);
        QCOMPARE(TexteMit(s, QStringLiteral("Search for:")).size(), p == 0 ? 1 : 0);
    }
    const DruckSeite& zweite = dok.seiten.at(1);
    QCOMPARE(TexteMit(zweite, QStringLiteral("Search result")).at(0).y, 350.0);
    QCOMPARE(TexteMit(zweite, QStringLiteral("No.")).at(0).y, 750.0);
    QCOMPARE(Zeile(zweite, 950).first(), QStringLiteral("6"));
}

// In Liberation Sans every column, with texts too long for all of them, starts on the paper.
void TstSuchergebnisDruck::spaltenAufA4UndLetter() {
    AppFixture f;
    treffer(f.st, 100, QString(300, u'W'), QString(300, u'W'));
    for (int i = 1; i <= 100; ++i)
        f.st.SuchTreffer[std::size_t(i)].Deutschwort = QString(300, u'W');
    SpaltenImDruckbereich(false, [&f](Druckblatt& d) {
        SuchergebnisDruck(f.st, QString(250, u'W'), false, QString(64, u'W'), QString(64, u'W'), heute())
            .drucken(d);
    });
}

// From the Print button to the PDF file, through the printing layer and the real painter; the popup menu
// and Ctrl+P print the same way. On A4 the annotation column holds some ten characters before the margin.
void TstSuchergebnisDruck::bisInsPdf() {
    Suchfenster s({"maison", "ma\xC3\xAEtre", "table"});
    s.suchen(QStringLiteral("ma"));
    const QString datei = s.f.env.pfad(QStringLiteral("suche.pdf"));
    int dialoge = 0;
    DruckerDialogAntwortet(1, datei, &dialoge);
    s.w->findChild<QPushButton*>(QStringLiteral("Suchen_Print"))->click();
    QCOMPARE(dialoge, 1);
    QVERIFY(s.f.ui.meldungen.isEmpty());
    QCOMPARE(s.f.ui.beschaeftigtTiefe, 0);

    const QStringList seiten = PdfText(datei).split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(seiten.size(), 1);
    const QString& text = seiten.at(0);
    for (const QString& teil :
         {QStringLiteral("Search result"), QStringLiteral("Search for:"), QStringLiteral("all units"),
          QStringLiteral("Fran\u00E7ais:"), QStringLiteral("ma\u00EEtre"), QStringLiteral("m maison"),
          QStringLiteral("note <ma"), QStringLiteral("Page - 1 -"), QStringLiteral("Morvellanquist 2.6b - ")})
        QVERIFY2(text.contains(teil), qPrintable(teil));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Number of Words:\\s+2\\n"))));
    QVERIFY(!text.contains(QStringLiteral("table")));

    s.w->findChild<QMenu*>(QStringLiteral("PMnu"))
        ->findChild<QAction*>(QStringLiteral("PMnu_Suchergebnis_drucken"))
        ->trigger();
    QTest::keyClick(s.w->findChild<QLineEdit*>(QStringLiteral("Suchtext_Feld")), Qt::Key_P,
                    Qt::ControlModifier);
    QCOMPARE(dialoge, 3);
}

void TstSuchergebnisDruck::datumImKopfPdf_data() {
    QTest::addColumn<QLocale>("ort");
    QTest::addColumn<QString>("datum");
    QTest::newRow("Germany") << deutsch << "13.12.2026";
    QTest::newRow("US") << amerikanisch << "12/13/2026";
}

// On paper, printed from the window, the head's date has its four-digit year.
void TstSuchergebnisDruck::datumImKopfPdf() {
    QFETCH(QLocale, ort);
    const Gebietsschema gebiet(ort);
    Suchfenster s({"maison"});
    s.f.env.setzeJetzt(QDateTime(QDate(2026, 12, 13), QTime(14, 30, 29)));
    s.suchen(QStringLiteral("ma"));
    const QString datei = s.f.env.pfad(QStringLiteral("datum.pdf"));
    DruckerDialogAntwortet(1, datei);
    s.w->Suchen_Print_Click();
    QVERIFY(s.f.ui.meldungen.isEmpty());
    QTEST(PdfTitelwert(PdfText(datei), QStringLiteral("Date:")), "datum");
}

// A search stopped at the limit leaves the grid empty, but the print lists the 100 hits it kept.
void TstSuchergebnisDruck::nachDerGrenze() {
    QList<QByteArray> woerter;
    for (int i = 1; i <= 101; ++i)
        woerter << "mot" + QByteArray::number(i);
    Suchfenster s(woerter);
    s.suchen(QStringLiteral("mot"));
    QCOMPARE(s.w->findChild<QTableWidget*>(QStringLiteral("Suchergebnis"))->rowCount(), 0);
    QCOMPARE(s.f.ui.letzterText(), QStringLiteral("Too much words found!"));
    const QString datei = s.f.env.pfad(QStringLiteral("grenze.pdf"));
    DruckerDialogAntwortet(1, datei);
    s.w->Suchen_Print_Click();
    const QString text = PdfText(datei);
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Number of Words:\\s+100\\n"))));
    QVERIFY(text.contains(QStringLiteral("mot100")));
    QVERIFY(!text.contains(QStringLiteral("mot101")));
    QVERIFY(text.contains(QStringLiteral("Page - 2 -")));
}

// Each copy a whole document from page 1; a cancelled dialog prints nothing; a failing printer reports
// under the window's title and the window goes on.
void TstSuchergebnisDruck::kopienAbbruchUndFehler() {
    Suchfenster s({"maison"});
    const QString datei = s.f.env.pfad(QStringLiteral("kopien.pdf"));
    DruckerDialogAntwortet(2, datei);
    s.w->Suchen_Print_Click();
    const QStringList seiten = PdfText(datei).split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(seiten.size(), 2);
    for (const QString& seite : seiten) {
        QVERIFY(seite.contains(QStringLiteral("Page - 1 -")));
        QVERIFY(seite.contains(QStringLiteral("Search had no success")));
    }

    const QString nie = s.f.env.pfad(QStringLiteral("nie.pdf"));
    DruckerDialogAntwortet(-1, nie);
    s.w->Suchen_Print_Click();
    QVERIFY(!QFile::exists(nie));
    QVERIFY(s.f.ui.meldungen.isEmpty());

    DruckerDialogAntwortet(1, s.f.env.pfad(QStringLiteral("gone/x.pdf")));
    s.w->Suchen_Print_Click();
    QCOMPARE(s.f.ui.meldungen.size(), 1);
    QCOMPARE(s.f.ui.letzterText(), QStringLiteral("An error occured while printing."));
    QCOMPARE(s.f.ui.meldungen.at(0).stil, int(UserInterface::Critical));
    QCOMPARE(s.f.ui.meldungen.at(0).titel, QStringLiteral("Word Search"));
    QCOMPARE(s.f.ui.beschaeftigtTiefe, 0);

    s.f.ui.drucker = false;
    s.w->Suchen_Print_Click();
    QCOMPARE(s.f.ui.meldungen.size(), 2);
    QCOMPARE(s.f.ui.letzterText(), QStringLiteral("An error occured while printing."));
}

QTEST_MAIN(TstSuchergebnisDruck)
#include "tst_suchergebnisdruck.moc"
