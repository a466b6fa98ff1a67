#include "../druck/drucktest.h"
#include "protokolltest.h"

#include "core/allgemeinesdatum.h"
#include "core/einstellungstabelle.h"
#include "druck/drucker.h"
#include "druck/druckroutinen.h"
#include "gebietsschema.h"
#include "quiz/frmprotokoll.h"
#include "quiz/protokolldruck.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

// The protocol on paper: the layout as data on a font of round numbers (a blank is 100 twips at size 10 and
// 90 at size 9, a line 200 and 180 high), then the whole road to a PDF file.
class TstProtokollDruck : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void ohneZeilen_data();
    void ohneZeilen();
    void tabelle();
    void seitenumbruch();
    void spaltenAufA4UndLetter();
    void datumNieGekuerzt_data();
    void datumNieGekuerzt();
    void bisInsPdf();
    void kopien();
    void echterDialog();
    void abbrechenUndFehler();
};

namespace {

const FesteSchrift fest;
const Datum jetzt = datumAus(QDateTime(QDate(2024, 6, 3), QTime(14, 15, 16)));

DruckDokument layout(const AppState& st, bool alle, DruckFlaeche flaeche = {16000, 11000}) {
    Druckblatt d(fest, flaeche, true);
    ProtokollDruck(st, alle, jetzt).drucken(d);
    return d.dokument();
}

void druckfertig(ProtokollFixture& f) {
    f.ui.drucker = true;
    f.ui.installierteSchriften << QStringLiteral("Liberation Sans");
    f.st.ProgrammFont = QStringLiteral("Liberation Sans");
}

} // namespace

void TstProtokollDruck::cleanup() {
    setzeDruckerDialog({});
}

void TstProtokollDruck::ohneZeilen_data() {
    QTest::addColumn<QStringList>("benutzer");
    QTest::addColumn<bool>("alle");
    QTest::addColumn<QString>("gedruckt");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<int>("spalte");
    QTest::newRow("empty protocol") << QStringList{} << true << "all users"
                                    << "No entries existing." << 110;
    QTest::newRow("empty protocol, current user") << QStringList{} << false << "current user"
                                                  << "No entries existing." << 110;
    QTest::newRow("no entry of the current user")
        << QStringList{"teacher", "pupil "} << false << "current user"
        << "No entries of the current user existing." << 95;
}

void TstProtokollDruck::ohneZeilen() {
    QFETCH(QStringList, benutzer);
    QFETCH(bool, alle);
    QFETCH(QString, gedruckt);
    QFETCH(QString, meldung);
    QFETCH(int, spalte);
    ProtokollFixture f;
    for (const QString& b : benutzer)
        f.eintrag(b);
    const DruckDokument dok = layout(f.st, alle);
    QCOMPARE(dok.seiten.size(), 1);
    const DruckSeite& s = dok.seiten.at(0);

    const DruckText& titel = s.texte.at(0);
    QCOMPARE(titel.text, QStringLiteral("Protocol"));
    QCOMPARE(titel.x, 350.0);
    QCOMPARE(titel.y, 350.0);
    QVERIFY(titel.schrift.fett);
    QCOMPARE(ZeileMitX(s, 750), (QStringList{"Entries:@350", "-@3850"}));
    QCOMPARE(ZeileMitX(s, 950), (QStringList{"Users printed:@350", gedruckt + "@3850"}));
    QCOMPARE(ZeileMitX(s, 1150), (QStringList{"User:@350", "pupil@3850"}));
    QCOMPARE(ZeileMitX(s, 1350),
             (QStringList{"Date:@350", AllgemeinesDatum(jetzt, Datumsform::Lang) + "@3850"}));
    QVERIFY(AllgemeinesDatum(jetzt, Datumsform::Lang).contains(QStringLiteral("14:15:16")));

    const QList<DruckText> hinweis = TexteMit(s, meldung);
    QCOMPARE(hinweis.size(), 1);
    QCOMPARE(hinweis.at(0).x, 350.0 + spalte * 100);
    QCOMPARE(hinweis.at(0).y, 1750.0);
    QVERIFY(hinweis.at(0).schrift.fett);
    QVERIFY(TexteMit(s, QStringLiteral("No.")).isEmpty()); // no table head
    QCOMPARE(TexteMit(s, Fusszeilentext()).size(), 1);
    QCOMPARE(TexteMit(s, QStringLiteral("Page - 1 -")).size(), 1);
}

// The head and the rows of a small protocol under the user filter: columns, cutting, numbering.
void TstProtokollDruck::tabelle() {
    ProtokollFixture f;
    f.eintrag(QStringLiteral("Pupil"), QString(60, u'U'));
    f.eintrag(QStringLiteral("teacher"));
    ProtokollEintrag& dritter = f.eintrag(QStringLiteral("PUPIL"), QStringLiteral("Unit 3"));
    dritter.Abfrageart = 1;
    dritter.ZeitProVokabel = QString(30, u'9');
    // Wide enough for the round font's columns: the last one ends at 27440, short of the margin.
    const DruckDokument dok = layout(f.st, false, DruckFlaeche{30000, 11000});
    QCOMPARE(dok.seiten.size(), 1);
    const DruckSeite& s = dok.seiten.at(0);
    QCOMPARE(ZeileMitX(s, 750), (QStringList{"Entries:@350", "2@3850"}));

    // The head, underlined in size 9, one line below the title block; "Correct" stands one column left.
    const QList<int> spalten{0, 7, 46, 92, 112, 143, 173, 188, 208, 223, 235, 255, 271};
    const QStringList koepfe{"No.",  "Language", "Unit",    "M. Choice", "Quizzed meaning",
                             "User", "Correct",  "Quizzed", "Percent",   "Grade",
                             "Date", "Duration", "s/words"};
    QCOMPARE(Zeile(s, 1750), koepfe);
    for (int c = 0; c < 13; ++c) {
        const DruckText k = TexteMit(s, koepfe.at(c)).at(0);
        QCOMPARE(k.x, 350.0 + (spalten.at(c) - (c == 6 ? 1 : 0)) * 90);
        QVERIFY(k.schrift.unterstrichen);
        QCOMPARE(k.schrift.groesse, 9);
    }

    const QString datum = DatumInForm(f.st.ProtokollEintraege[1].Datum, Datumsform::Lang);
    // Cut to n - 1 blanks: 45 characters of the unit name; the last column only at the margin.
    const QStringList erste{
        "1", "French", QString(45, u'U'), "No", "Foreign language", "Pupil", "13", "16", "81 %",
        "B", datum,    "00:02:05",        "7.8"};
    const QStringList zweite{"2",  "French", "Unit 3", "Yes", "Foreign language", "PUPIL",          "13",
                             "16", "81 %",   "B",      datum, "00:02:05",         QString(30, u'9')};
    QCOMPARE(Zeile(s, 1930), erste);
    QCOMPARE(Zeile(s, 2110), zweite);
    for (const DruckText& t : s.texte) {
        if (t.y != 2110)
            continue;
        QVERIFY(!t.schrift.unterstrichen && !t.schrift.fett);
        QCOMPARE(t.schrift.groesse, 9);
        QVERIFY2(spalten.contains(int(t.x - 350) / 90), qPrintable(t.text));
    }
    QVERIFY(Zeile(s, 2290).isEmpty());
}

// A row that ends exactly at the limit stays; later pages repeat "Protocol" and the head, not the title
// block; every page ends with footer and page number.
void TstProtokollDruck::seitenumbruch() {
    ProtokollFixture f;
    f.eintraege(20);
    // Rows start at 1930, 180 apart; with three line heights (540) the fifth row (at 2650) reaches 3190
    // exactly.
    const DruckDokument dok = layout(f.st, true, DruckFlaeche{16000, 3190});
    QCOMPARE(dok.seiten.size(), 3);
    const QList<QPair<int, int>> erstUndLetzt{{1, 5}, {6, 15}, {16, 20}};
    for (int p = 0; p < 3; ++p) {
        const DruckSeite& s = dok.seiten.at(p);
        QStringList nummern;
        for (const DruckText& t : s.texte)
            if (t.x == 350 && t.schrift.groesse == 9 && t.text != QStringLiteral("No.") &&
                !t.text.startsWith(QStringLiteral("Morvellanquist")))
                nummern.append(t.text);
        QCOMPARE(nummern.first(), QString::number(erstUndLetzt.at(p).first));
        QCOMPARE(nummern.last(), QString::number(erstUndLetzt.at(p).second));
        const QList<DruckText> fuss = TexteMit(s, Fusszeilentext());
        QCOMPARE(fuss.size(), 1);
        QCOMPARE(fuss.at(0).y, 3190.0 - 2 * 180);
        QCOMPARE(TexteMit(s, Seitenzahltext(p + 1)).size(), 1);
        QCOMPARE(TexteMit(s, QStringLiteral("Protocol")).size(), 1);
        QCOMPARE(TexteMit(s, QStringLiteral("Entries:")).size(), p == 0 ? 1 : 0);
    }
    const DruckSeite& zweite = dok.seiten.at(1);
    const DruckText titel = TexteMit(zweite, QStringLiteral("Protocol")).at(0);
    QCOMPARE(titel.y, 350.0);
    QVERIFY(titel.schrift.fett);
    QCOMPARE(titel.schrift.groesse, 10);
    QCOMPARE(TexteMit(zweite, QStringLiteral("No.")).at(0).y, 730.0);
    QCOMPARE(Zeile(zweite, 910).first(), QStringLiteral("6"));
    QCOMPARE(Zeile(zweite, 2530).first(), QStringLiteral("15"));
}

// In Liberation Sans every column, with texts too long for all of them, starts on the paper.
void TstProtokollDruck::spaltenAufA4UndLetter() {
    ProtokollFixture f;
    for (int i = 0; i < 60; ++i) {
        ProtokollEintrag& e = f.eintrag(QString(32, u'W'), QString(64, u'W'));
        e.Sprache = QString(32, u'W');
        e.Richtig = 2000000000;
        e.Abgefragt = 2000000000;
        e.Prozent = 100;
        e.AbgefragteBedeutung = 1;
        e.ZeitProVokabel = QStringLiteral("99999.9");
    }
    SpaltenImDruckbereich(true, [&f](Druckblatt& d) { ProtokollDruck(f.st, true, jetzt).drucken(d); });
}

void TstProtokollDruck::datumNieGekuerzt_data() {
    QTest::addColumn<QLocale>("ort");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("kopf"); // the date of the print in the title block
    QTest::newRow("C: the month's name is too wide, the numeric date the narrowest")
        << QLocale::c() << "2026-12-13"
        << "3 Jun 2024 14:15:16";
    QTest::newRow("US: the four-digit year fits")
        << QLocale(QLocale::English, QLocale::UnitedStates) << "12/13/2026"
        << "6/3/2024 2:15:16 PM";
    QTest::newRow("Germany: the four-digit year fits")
        << QLocale(QLocale::German, QLocale::Germany) << "13.12.2026"
        << "03.06.2024 14:15:16";
}

// The date of a quiz is printed whole in its column, on the real font, by the rule of the window's column:
// the locale's date with its four-digit year where it fits, else the short date, else the narrowest form.
// The title block's date has room for its four-digit year.
void TstProtokollDruck::datumNieGekuerzt() {
    QFETCH(QLocale, ort);
    QFETCH(QString, datum);
    QFETCH(QString, kopf);
    const Gebietsschema gebiet(ort);
    ProtokollFixture f;
    f.eintrag(QStringLiteral("pupil")).Datum = datumAus(QDateTime(QDate(2026, 12, 13), QTime(14, 3, 22)));
    const Druckschrift schrift(QStringLiteral("Liberation Sans"));
    Druckblatt d(schrift, PapierFlaeche(QPageSize::A4, true), true);
    ProtokollDruck(f.st, true, jetzt).drucken(d);
    const DruckSeite s = d.dokument().seiten.at(0);
    const QList<DruckText>& texte = s.texte;
    const auto kopfzeile =
        std::find_if(texte.begin(), texte.end(), [](const DruckText& t) { return t.text == u"Date"; });
    QVERIFY(kopfzeile != texte.end());
    const auto wert = std::find_if(texte.begin(), texte.end(), [&kopfzeile](const DruckText& t) {
        return t.x == kopfzeile->x && t.y > kopfzeile->y;
    });
    QVERIFY(wert != texte.end());
    QCOMPARE(wert->text, datum);
    const auto titel =
        std::find_if(texte.begin(), texte.end(), [](const DruckText& t) { return t.text == u"Date:"; });
    QVERIFY(titel != texte.end());
    QCOMPARE(Zeile(s, titel->y), (QStringList{"Date:", kopf}));
}

// From the Print button to the PDF file, through the printing layer and the real painter.
void TstProtokollDruck::bisInsPdf() {
    ProtokollFixture f;
    druckfertig(f);
    f.eintraege(80);
    f.st.ProtokollEintraege[80].Lektion = QStringLiteral("Last <unit>");
    const QString datei = f.env.pfad("protokoll.pdf");
    int dialoge = 0;
    DruckerDialogAntwortet(1, datei, &dialoge);
    FrmProtokoll w(f.st);
    w.findChild<QPushButton*>(QStringLiteral("Print_Protokoll"))->click();
    QCOMPARE(dialoge, 1);
    QVERIFY(f.ui.meldungen.isEmpty());
    QCOMPARE(f.ui.beschaeftigtTiefe, 0);

    const QString text = PdfText(datei);
    const QStringList seiten = text.split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(seiten.size(), 2);
    for (const char* kopf : {"No.", "Language", "Unit", "M. Choice", "Quizzed meaning", "User", "Correct",
                             "Quizzed", "Percent", "Grade", "Date", "Duration", "s/words"})
        QVERIFY2(seiten.at(1).contains(QLatin1String(kopf)), kopf);
    QVERIFY(seiten.at(0).contains(QStringLiteral("Entries:")));
    QVERIFY(seiten.at(0).contains(QStringLiteral("Unit 1 ")));
    QVERIFY(seiten.at(1).contains(QStringLiteral("Last <unit>")));
    QVERIFY(seiten.at(1).contains(QStringLiteral("Foreign language")));
    QVERIFY(seiten.at(0).contains(QStringLiteral("Page - 1 -")));
    QVERIFY(seiten.at(1).contains(QStringLiteral("Page - 2 -")));
    for (const QString& s : seiten)
        QVERIFY(s.contains(
            QStringLiteral("Morvellanquist 2.6b - Copyright \u00A9 Palvoro. All rights reserved.")));

    // The context menu and Ctrl+P print the same way.
    w.findChild<QMenu*>(QStringLiteral("PMnu"))
        ->findChild<QAction*>(QStringLiteral("PMnu_Protokoll_drucken"))
        ->trigger();
    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(dialoge, 3);
}

// Each copy is a whole document: title block and page numbers from 1 again.
void TstProtokollDruck::kopien() {
    ProtokollFixture f;
    druckfertig(f);
    f.eintraege(3);
    f.eintrag(QStringLiteral("teacher"));
    const QString datei = f.env.pfad("kopien.pdf");
    DruckerDialogAntwortet(3, datei);
    Einstellungsspeicher().schreibe(Einstellung::ShowAllUsers, 0);
    FrmProtokoll w(f.st);
    w.Print_Protokoll_Click();
    const QStringList seiten = PdfText(datei).split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(seiten.size(), 3);
    for (const QString& s : seiten) {
        QVERIFY(s.contains(QStringLiteral("Page - 1 -")));
        QVERIFY(s.contains(QStringLiteral("current user")));
        QVERIFY(!s.contains(QStringLiteral("teacher")));
    }
}

// The platform's own print dialog, choosing its PDF file.
void TstProtokollDruck::echterDialog() {
    ProtokollFixture f;
    druckfertig(f);
    f.eintraege(2);
    const QString datei = f.env.pfad("dialog.pdf");
    QTimer::singleShot(0, [&datei] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        dlg->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(datei);
        dlg->accept();
    });
    FrmProtokoll w(f.st);
    w.Print_Protokoll_Click();
    QVERIFY(f.ui.meldungen.isEmpty());
    const QString text = PdfText(datei);
    QVERIFY(text.contains(QStringLiteral("Unit 2")));
    QVERIFY(text.contains(QStringLiteral("Page - 1 -")));
}

void TstProtokollDruck::abbrechenUndFehler() {
    ProtokollFixture f;
    druckfertig(f);
    f.eintraege(2);
    FrmProtokoll w(f.st);

    const QString datei = f.env.pfad("nie.pdf");
    DruckerDialogAntwortet(-1, datei);
    w.Print_Protokoll_Click();
    QVERIFY(!QFile::exists(datei));
    QVERIFY(f.ui.meldungen.isEmpty());

    DruckerDialogAntwortet(1, f.env.pfad("gone/x.pdf"));
    w.Print_Protokoll_Click();
    QCOMPARE(f.ui.meldungen.size(), 1);
    QCOMPARE(f.ui.meldungen.at(0).text, QStringLiteral("An error occured while printing."));
    QCOMPARE(f.ui.meldungen.at(0).stil, 16);
    QCOMPARE(f.ui.meldungen.at(0).titel, QStringLiteral("Protocol"));
    QCOMPARE(f.ui.beschaeftigtTiefe, 0);

    // The window goes on working, and the next print succeeds.
    DruckerDialogAntwortet(1, datei);
    w.Print_Protokoll_Click();
    QVERIFY(QFile::exists(datei));
    QCOMPARE(f.ui.meldungen.size(), 1);
}

QTEST_MAIN(TstProtokollDruck)
#include "tst_protokolldruck.moc"
