/*
 * Tests carrying a laid-out print to paper: each test writes into a PDF file in a fresh temporary
 * folder and reads it back with pdftotext, so the checks see what Qt's printer put on the page.
 * init creates the folder before every test, and cleanup deletes it and clears any dialog answer
 * installed with setzeDruckerDialog, so no folder or answer reaches the next test. The auftrag
 * rows drive a whole job through Drucken with an AppFixture, counting dialogs shown and layouts
 * made. The echterDialog tests open the platform's QPrintDialog and answer it from a zero-delay
 * timer, which fires only once the dialog's modal event loop runs.
 */
#include "appfixture.h"
#include "druck/druckauftrag.h"
#include "druck/drucker.h"
#include "druck/druckmaler.h"
#include "druck/druckroutinen.h"
#include "drucktest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>

// From a laid-out print to paper: the painter, the copies, the print dialog and the failures.
class TstDruckauftrag : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void malerSetztTextAnSeinenOrt();
    void kopienFolgenInEinerDatei();
    void druckerFehlerWirdGemeldet();
    void auftrag_data();
    void auftrag();
    void dateiVorschlag_data();
    void dateiVorschlag();
    void echterDialog();
    void echterDialogSchlaegtNamenVor();
    void echterDialogAbgebrochen();
    void echterDialogOhneSeitenwahl();
    void einrichtenNimmtVorgabeschrift();
};

namespace {

// Owned from init to cleanup; pdfPfad dereferences it, so it may only be used while a test
// function runs.
QTemporaryDir* ordner = nullptr;

QString pdfPfad(const QString& name) {
    return ordner->filePath(name);
}

// Two A4 portrait pages, "First page" then "Second page", each closed with footer and page number
// by SeiteWechseln and DruckBeenden; the static font is built once and shared by every call.
DruckDokument zweiSeiten() {
    static const Druckschrift schrift(QStringLiteral("Liberation Sans"));
    Druckblatt d(schrift, PapierFlaeche(QPageSize::A4, false), false);
    DruckanfangHochformat(d);
    d.drucke(QStringLiteral("First page"));
    SeiteWechseln(d);
    d.drucke(QStringLiteral("Second page"));
    DruckBeenden(d);
    return d.dokument();
}

// Sets the printer that Drucker() returns by reference to write an A4 portrait PDF into the given
// file, and hands back that same object, so its settings stay on it after the call.
QPrinter& pdfDrucker(const QString& datei) {
    QPrinter& p = Drucker();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(datei);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(QPageLayout::Portrait);
    return p;
}

} // namespace

void TstDruckauftrag::init() {
    ordner = new QTemporaryDir;
}

void TstDruckauftrag::cleanup() {
    // The dialog answer is cleared first so a replaced dialog never reaches the next test;
    // deleting the folder removes every PDF the test wrote.
    setzeDruckerDialog({});
    delete ordner;
    ordner = nullptr;
}

// Twips on the page become the right points in the file: 1440 twips is one inch inside the 10 pt margin.
void TstDruckauftrag::malerSetztTextAnSeinenOrt() {
    DruckDokument dok;
    dok.schriftfamilie = QStringLiteral("Liberation Sans");
    dok.seiten.append(DruckSeite());
    // 1440 twips across and 2880 down are 72 pt and 144 pt, so the word is expected near (82, 154)
    // once the 10 pt margin is added.
    dok.seiten[0].texte.append(DruckText{1440, 2880, QStringLiteral("Marke"), DruckSchriftart{}});
    const QString datei = pdfPfad("ort.pdf");
    QVERIFY(DokumentDrucken(pdfDrucker(datei), dok, 1));

    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), datei, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const auto treffer =
        QRegularExpression(QString::fromLatin1(R"re(xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>Marke<)re"))
            .match(html);
    QVERIFY2(treffer.hasMatch(), qPrintable(html));
    const double x = treffer.captured(1).toDouble();
    const double y = treffer.captured(2).toDouble();
    // x must lie within 1.5 pt of 82; y is the top of the word's box, accepted from 153 to 158.
    QVERIFY2(qAbs(x - (10 + 72)) < 1.5, qPrintable(QString::number(x)));
    QVERIFY2(y > 10 + 144 - 1 && y < 10 + 144 + 4, qPrintable(QString::number(y)));
}

// Into one PDF file the copies come one after the other, each numbered from page 1.
void TstDruckauftrag::kopienFolgenInEinerDatei() {
    const QString datei = pdfPfad("kopien.pdf");
    QVERIFY(DokumentDrucken(pdfDrucker(datei), zweiSeiten(), 3));
    // pdftotext ends each page with a form feed; SkipEmptyParts drops the empty piece after the
    // last one, leaving one entry per page.
    const QStringList seiten = PdfText(datei).split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(seiten.size(), 6);
    // With 3 copies of 2 pages the page numbers run 1, 2, 1, 2, 1, 2, which i % 2 + 1 yields, and
    // the even entries hold the first page's text.
    for (int i = 0; i < 6; ++i) {
        QVERIFY2(seiten.at(i).contains(Seitenzahltext(i % 2 + 1)), qPrintable(seiten.at(i)));
        QVERIFY(seiten.at(i).contains(i % 2 ? QStringLiteral("Second page") : QStringLiteral("First page")));
        QVERIFY(seiten.at(i).contains(QStringLiteral("Morvellanquist 2.6b - Copyright")));
    }
}

void TstDruckauftrag::druckerFehlerWirdGemeldet() {
    // The folder does not exist, so the PDF cannot be written and DokumentDrucken must return
    // false.
    QVERIFY(!DokumentDrucken(pdfDrucker(pdfPfad("no/such/folder/x.pdf")), zweiSeiten(), 1));
}

void TstDruckauftrag::auftrag_data() {
    QTest::addColumn<bool>("drucker");
    QTest::addColumn<int>("kopien");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("gedruckt");
    QTest::addColumn<int>("dialoge");
    QTest::addColumn<int>("layouts");
    QTest::addColumn<QString>("meldung");
    const QString fehler = QStringLiteral("An error occured while printing.");
    // With no printer no dialog shows and nothing is laid out; a cancelled dialog (-1) skips the
    // layout without a message; a failing printer lays out once and then reports the error. Two
    // copies print the one layout twice.
    QTest::newRow("printed") << true << 2 << "out.pdf" << true << 1 << 1 << "";
    QTest::newRow("dialog cancelled") << true << -1 << "out.pdf" << false << 1 << 0 << "";
    QTest::newRow("no printer") << false << 1 << "out.pdf" << false << 0 << 0 << fehler;
    QTest::newRow("printer fails") << true << 1 << "no/such/folder/out.pdf" << false << 1 << 1 << fehler;
}

void TstDruckauftrag::auftrag() {
    QFETCH(bool, drucker);
    QFETCH(int, kopien);
    QFETCH(QString, datei);
    QFETCH(bool, gedruckt);
    QFETCH(int, dialoge);
    QFETCH(int, layouts);
    QFETCH(QString, meldung);
    AppFixture f;
    // The font is listed as installed so setting up the printer keeps ProgrammFont instead of
    // falling back to another font.
    f.ui.drucker = drucker;
    f.ui.installierteSchriften << QStringLiteral("Liberation Sans");
    f.st.ProgrammFont = QStringLiteral("Liberation Sans");
    int gezeigt = 0;
    DruckerDialogAntwortet(kopien, pdfPfad(datei), &gezeigt);
    int gelegt = 0;
    // Title, landscape, layout and two empty fields, the last being the print's name for its file;
    // the layout checks it was handed a landscape sheet and counts its calls.
    const Druckauftrag a{QStringLiteral("Word Search"),
                         true,
                         [&gelegt](Druckblatt& d) {
                             ++gelegt;
                             QVERIFY(d.quer());
                             DruckanfangQuerformat(d);
                             d.drucke(QStringLiteral("Search result"));
                             DruckBeenden(d);
                         },
                         {},
                         {}};
    QCOMPARE(Drucken(f.st, a), gedruckt);
    QCOMPARE(gezeigt, dialoge);
    QCOMPARE(QFile::exists(pdfPfad(datei)), gedruckt);
    QCOMPARE(gelegt, layouts); // one layout serves every copy
    // The busy depth must be back at 0 on every row, the cancelled and failing ones included.
    QCOMPARE(f.ui.beschaeftigtTiefe, 0);
    if (meldung.isEmpty()) {
        QVERIFY(f.ui.meldungen.isEmpty());
    } else {
        // Exactly one message, with the print's title as its title.
        QCOMPARE(f.ui.meldungen.size(), 1);
        QCOMPARE(f.ui.meldungen.at(0).text, meldung);
        QCOMPARE(f.ui.meldungen.at(0).stil, 16);
        QCOMPARE(f.ui.meldungen.at(0).titel, QStringLiteral("Word Search"));
    }
    if (gedruckt) {
        // Landscape was set on the printer because the job asked for it; the PDF must hold "Search
        // result" once per copy.
        QCOMPARE(Drucker().pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(PdfText(pdfPfad(datei)).count(QStringLiteral("Search result")), kopien);
    }
}

void TstDruckauftrag::dateiVorschlag_data() {
    QTest::addColumn<QString>("name"); // the print's name for its file
    QTest::addColumn<QString>("vorschlag");
    QTest::newRow("the unit's name") << "Lesson 1"
                                     << "Lesson 1.pdf";
    QTest::newRow("no name: the title") << ""
                                        << "Word Search.pdf";
    QTest::newRow("a separator in the name") << "a/b"
                                             << "a_b.pdf";
}

// After the protocol went to a file, the next print proposes its own name in that folder, not the
// protocol's file.
void TstDruckauftrag::dateiVorschlag() {
    QFETCH(QString, name);
    QFETCH(QString, vorschlag);
    AppFixture f;
    f.ui.drucker = true;
    f.ui.installierteSchriften << QStringLiteral("Liberation Sans");
    f.st.ProgrammFont = QStringLiteral("Liberation Sans");
    const auto layout = [](Druckblatt& d) {
        DruckanfangHochformat(d);
        d.drucke(QStringLiteral("x"));
    };
    // First a protocol goes to Protocol.pdf in the temporary folder, which sets the folder the
    // next proposal is made in.
    DruckerDialogAntwortet(1, pdfPfad("Protocol.pdf"));
    QVERIFY(Drucken(f.st,
                    Druckauftrag{QStringLiteral("Protocol"), true, layout, {}, QStringLiteral("Protocol")}));
    QString vorgeschlagen;
    // This answer only records the file name the printer holds when the dialog would show, then
    // cancels.
    setzeDruckerDialog([&vorgeschlagen](QPrinter& p) {
        vorgeschlagen = p.outputFileName();
        return -1;
    });
    // Cancelled, so Drucken returns false; for the row "a/b" the proposal expected is "a_b.pdf",
    // the separator replaced.
    QVERIFY(!Drucken(f.st, Druckauftrag{QStringLiteral("Word Search"), false, layout, {}, name}));
    QCOMPARE(vorgeschlagen, pdfPfad(vorschlag));
}

// The platform's own print dialog: the copies chosen come back, the printer keeps printing one of each.
void TstDruckauftrag::echterDialog() {
    const QString datei = pdfPfad("dialog.pdf");
    bool gesehen = false;
    // Fires once DruckerDialog's modal loop runs; with no print dialog active it does nothing,
    // gesehen stays false and the test fails.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        gesehen = dlg->objectName() == QStringLiteral("dlgCommonDialog");
        dlg->findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(3);
        dlg->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(datei);
        dlg->accept();
    });
    QCOMPARE(DruckerDialog(), 3);
    QVERIFY(gesehen);
    // The three copies come back only as the return value; the printer itself is left at one copy,
    // writing PDF into the chosen file.
    QCOMPARE(Drucker().copyCount(), 1);
    QCOMPARE(Drucker().outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(Drucker().outputFileName(), datei);
}

// The platform's dialog shows the proposal in its file field, in the folder of the last file printed.
void TstDruckauftrag::echterDialogSchlaegtNamenVor() {
    // The first dialog saves Protocol.pdf in the temporary folder, so the second, for "Lesson 1",
    // must propose Lesson 1.pdf in that same folder.
    for (const QString& name : {QStringLiteral("Protocol"), QStringLiteral("Lesson 1")}) {
        QString feld;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            auto* datei = dlg->findChild<QLineEdit*>(QStringLiteral("filename"));
            feld = datei->text();
            datei->setText(pdfPfad(name + QStringLiteral(".pdf")));
            dlg->accept();
        });
        // Only the second proposal is compared, as only it follows a file printed into the
        // temporary folder.
        QCOMPARE(DruckerDialog(nullptr, name), 1);
        if (name == u"Lesson 1")
            QCOMPARE(feld, pdfPfad("Lesson 1.pdf"));
    }
}

void TstDruckauftrag::echterDialogAbgebrochen() {
    // Rejecting whatever modal dialog is open must make DruckerDialog return -1.
    QTimer::singleShot(0, [] {
        if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dlg->reject();
    });
    QCOMPARE(DruckerDialog(), -1);
}

namespace {

// Shown once the user opens the dialog's options and picks the control's tab: neither the control nor a
// container up to its tab page is hidden.
bool angeboten(const QWidget* w) {
    // Walks up until the parent is a QStackedWidget, the level of a tab page; a hidden widget on
    // the way means not offered, and reaching the top without such a stack returns false.
    for (; w && !qobject_cast<const QStackedWidget*>(w->parentWidget()); w = w->parentWidget())
        if (w->isHidden())
            return false;
    return w != nullptr;
}

} // namespace

// Every print prints all its pages: the dialog offers no range of pages, no current page and no selection,
// each time it shows.
void TstDruckauftrag::echterDialogOhneSeitenwahl() {
    // Two rounds, so the second showing of the dialog is checked as well as the first.
    for (int mal = 0; mal < 2; ++mal) {
        QStringList angebotene;
        bool alleSeiten = false;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            for (QWidget* w : dlg->findChildren<QWidget*>()) {
                const QString name = w->objectName();
                // Every control that chooses a range, current page or selection; any of them
                // offered fails the test with its name.
                const bool seitenwahl = name == u"printRange" || name == u"from" || name == u"to" ||
                                        name == u"pagesRadioButton" || name == u"pagesLineEdit" ||
                                        name == u"printCurrentPage" || name == u"printSelection";
                if (seitenwahl && angeboten(w))
                    angebotene.append(name);
            }
            auto* alle = dlg->findChild<QRadioButton*>(QStringLiteral("printAll"));
            // All pages must be the dialog's range with PrintPageRange off, and where a printAll
            // button exists it must be checked and offered.
            alleSeiten = dlg->printRange() == QAbstractPrintDialog::AllPages &&
                         !dlg->testOption(QAbstractPrintDialog::PrintPageRange) &&
                         (!alle || (alle->isChecked() && angeboten(alle)));
            dlg->reject();
        });
        QCOMPARE(DruckerDialog(), -1);
        QVERIFY2(angebotene.isEmpty(), qPrintable(angebotene.join(u' ')));
        QVERIFY(alleSeiten);
    }
}

void TstDruckauftrag::einrichtenNimmtVorgabeschrift() {
    AppFixture f;
    // ProgrammFont names a font that is not installed, so DruckerEinrichten is expected to replace
    // it with DefaultFont; its last argument sets the orientation, false portrait and true
    // landscape.
    f.st.ProgrammFont = QStringLiteral("No Such Font 123");
    f.st.DefaultFont = QStringLiteral("Liberation Sans");
    f.ui.installierteSchriften << QStringLiteral("Liberation Sans");
    QPrinter p;
    DruckerEinrichten(f.st, p, false);
    QCOMPARE(f.st.ProgrammFont, QStringLiteral("Liberation Sans"));
    QCOMPARE(p.pageLayout().orientation(), QPageLayout::Portrait);
    DruckerEinrichten(f.st, p, true);
    QCOMPARE(p.pageLayout().orientation(), QPageLayout::Landscape);
}

QTEST_MAIN(TstDruckauftrag)
#include "tst_druckauftrag.moc"
