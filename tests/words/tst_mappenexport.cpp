/*
 * Tests the word export to an .xlsx workbook and its dialog. The export core MappenExport is
 * called as OpenExcel, CreateExcelFile, then ExportToExcel. The written workbook is read back
 * through mappentest::lesen as JSON of sheets, cell objects and column widths. Each test builds
 * its own MappenUmgebung: the unit's words, a recording user interface whose messages and queued
 * answers the tests inspect, and a working folder reached through pfad. The frmExport tests set
 * child widgets found by object name, call cmdExportieren_Click and check messages, the settings
 * stored through Einstellungsspeicher and the files on disk.
 */
#include "../mappe/mappentest.h"
#include "base/einstellungsspeicher.h"
#include "core/dateischreiben.h"
#include "core/dateitests.h"
#include "core/einstellungstabelle.h"
#include "core/ersetzungsdatei.h"
#include "mappe/mappenschreiber.h"
#include "mappenumgebung.h"
#include "words/frmexport.h"
#include "words/mappendateiwahl.h"
#include "words/mappenexport.h"
#include "words/mappenregeln.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Five words whose fields carry their number, so a cell's text shows which word and field landed
// there: word 3 is "fremd 3", "deutsch 3", "anm 3".
QList<MappenUmgebung::Wort> fuenfWoerter() {
    QList<MappenUmgebung::Wort> w;
    for (int i = 1; i <= 5; ++i)
        w.append({QStringLiteral("fremd %1").arg(i), QStringLiteral("deutsch %1").arg(i),
                  QStringLiteral("anm %1").arg(i)});
    return w;
}

// Cells of the first sheet only, keyed by cell name such as "B2"; every export here writes a
// single sheet.
QJsonObject zellen(const QJsonObject& mappe) {
    return mappe[QStringLiteral("blaetter")].toArray().at(0).toObject()[QStringLiteral("zellen")].toObject();
}

// Text of one cell; a cell that is absent yields an empty string, so tests use contains() where
// absence itself matters.
QString wert(const QJsonObject& z, const QString& zelle) {
    return z[zelle].toObject()[QStringLiteral("wert")].toString();
}

} // namespace

// Each slot runs against a fresh environment; the _data slots feed the same-named test one row at
// a time through QFETCH.
class TstMappenExport : public QObject {
    Q_OBJECT

private slots:
    // Clears the file chooser hook before every test. dateiWaehlen installs a lambda that captures
    // its own locals by reference, and it must not outlive that test.
    void init() { setzeMappenDateiWahl({}); }

    void gelesenVonOpenpyxl();
    void spalten_data();
    void spalten();
    void nurAusgewaehlte_data();
    void nurAusgewaehlte();
    void dateiname_data();
    void dateiname();

    void dialogPrueftVorDemSchreiben_data();
    void dialogPrueftVorDemSchreiben();
    void vorhandeneDatei_data();
    void vorhandeneDatei();
    void fehlschlagLaesstAlteDatei_data();
    void fehlschlagLaesstAlteDatei();
    void ohneSystemTemporaerordner();
    void abgeschossenerExport();
    void einstellungenBleiben();
    void langeTexteVomAnfang_data();
    void langeTexteVomAnfang();
    void dateiWaehlen();
    void ohneAuswahlNichtAnwaehlbar();
    void tastatur();
};

// Header row, texts, widths and formats as an independent reader sees them.
void TstMappenExport::gelesenVonOpenpyxl() {
    // The third annotation is 250 characters long, so the export must keep a long cell text whole.
    MappenUmgebung u({{QStringLiteral("la casa"), QStringLiteral("das Haus"), QStringLiteral("f.")},
                      {QStringLiteral("decir 'sí'"), QStringLiteral("ja sagen"), QString()},
                      {QStringLiteral("niño"), QStringLiteral("Kind"), QString(250, u'ü')}});
    MappenExport e(u.app);
    const QString pfad = u.pfad(QStringLiteral("woerter.xlsx"));
    QVERIFY(e.OpenExcel());
    QVERIFY(e.CreateExcelFile(pfad));
    // An empty sheet name with default options is expected to give the sheet "Lesson 1", the
    // unit's name, and columns A, B, C for German, foreign and annotation.
    QVERIFY(e.ExportToExcel(QString(), ExportOptionen{}, std::nullopt));
    QVERIFY(u.ui.meldungen.isEmpty());

    const QJsonObject mappe = mappentest::lesen(pfad);
    const QJsonArray blaetter = mappe[QStringLiteral("blaetter")].toArray();
    QCOMPARE(blaetter.size(), 1);
    QCOMPARE(blaetter[0].toObject()[QStringLiteral("name")].toString(), QStringLiteral("Lesson 1"));
    const QJsonObject z = zellen(mappe);
    QCOMPARE(wert(z, "A1"), QStringLiteral("English:"));
    QCOMPARE(wert(z, "B1"), QStringLiteral("Spanish:"));
    QCOMPARE(wert(z, "C1"), QStringLiteral("Annotation:"));
    for (const char* kopf : {"A1", "B1", "C1"})
        QVERIFY(z[kopf].toObject()[QStringLiteral("fett")].toBool());
    QCOMPARE(wert(z, "A2"), QStringLiteral("das Haus"));
    QCOMPARE(wert(z, "B2"), QStringLiteral("la casa"));
    QCOMPARE(wert(z, "C2"), QStringLiteral("f."));
    QCOMPARE(wert(z, "B3"), QStringLiteral("decir 'sí'"));
    // Word 2 has an empty annotation, so no C3 cell is written at all rather than an empty one.
    QVERIFY(!z.contains(QStringLiteral("C3")));
    QCOMPARE(wert(z, "C4"), QString(250, u'ü'));
    // Header plus three words fill rows 1 to 4; A5 must not exist.
    QVERIFY(!z.contains(QStringLiteral("A5")));
    // Every written cell, header or word, is a string cell aligned left and centred vertically.
    for (const auto& zelle : z) {
        QCOMPARE(zelle.toObject()[QStringLiteral("typ")].toString(), QStringLiteral("s"));
        QVERIFY(zelle.toObject()[QStringLiteral("links")].toBool());
        QVERIFY(zelle.toObject()[QStringLiteral("mitte")].toBool());
    }
    // Only the foreign column gets the text format "@"; the German column stays "General".
    QCOMPARE(z["B2"].toObject()[QStringLiteral("format")].toString(), QStringLiteral("@"));
    QCOMPARE(z["A2"].toObject()[QStringLiteral("format")].toString(), QStringLiteral("General"));
    const QJsonObject breiten = blaetter[0].toObject()[QStringLiteral("breiten")].toObject();
    // A width of 50 characters as a workbook stores it: with the cell padding of the default font.
    QCOMPARE(breiten[QStringLiteral("A")].toDouble(), 50.7109375);
    QCOMPARE(breiten[QStringLiteral("B")].toDouble(), 50.7109375);
    // The padding is the same 0.7109375 on every column, so column C is 25 characters wide, half
    // of A and B.
    QCOMPARE(breiten[QStringLiteral("C")].toDouble(), 25.7109375);
}

// Column numbers are 0-based, A being 0; the annotation index 5 means the annotation is not
// exported, as the "annotation not exported" row shows.
void TstMappenExport::spalten_data() {
    QTest::addColumn<int>("deu");
    QTest::addColumn<int>("fre");
    QTest::addColumn<int>("anm");
    QTest::addColumn<bool>("kopf");
    QTest::addColumn<QString>("sprache");
    // Each entry is "cell=text" and is split at the first '='; the texts belong to word 1, which
    // lands in row 2 when there is a header row.
    QTest::addColumn<QStringList>("erwartet"); // cell=text, first word
    QTest::addColumn<QStringList>("fehlt");
    QTest::newRow("defaults") << 0 << 1 << 2 << true << "Spanish"
                              << QStringList{"A1=English:", "B1=Spanish:", "C1=Annotation:", "A2=deutsch 1",
                                             "B2=fremd 1", "C2=anm 1"}
                              << QStringList{"D1"};
    // German goes to E (index 4) and foreign to A (index 0), so column B stays empty; fehlt checks
    // B1 for that.
    QTest::newRow("reordered") << 4 << 0 << 2 << true << "Spanish"
                               << QStringList{"E1=English:", "A1=Spanish:", "C1=Annotation:", "E2=deutsch 1",
                                              "A2=fremd 1", "C2=anm 1"}
                               << QStringList{"B1"};
    // The header names the foreign column after the unit's language, so a German unit gives
    // "Deutsch:" in B1, while the German-meaning column keeps the header "English:".
    QTest::newRow("a German unit: the meanings stay English")
        << 0 << 1 << 2 << true << "Deutsch"
        << QStringList{"A1=English:", "B1=Deutsch:", "C1=Annotation:"} << QStringList{};
    QTest::newRow("annotation not exported") << 0 << 1 << 5 << true << "Spanish"
                                             << QStringList{"A1=English:", "B1=Spanish:", "A2=deutsch 1",
                                                            "B2=fremd 1"}
                                             << QStringList{"C1", "C2"};
    // With no header the five words fill rows 1 to 5, so A5 is word 5 and A6 is absent.
    QTest::newRow("without the header row")
        << 0 << 1 << 2 << false << "Spanish"
        << QStringList{"A1=deutsch 1", "B1=fremd 1", "C1=anm 1", "A5=deutsch 5"} << QStringList{"A6"};
}

void TstMappenExport::spalten() {
    QFETCH(int, deu);
    QFETCH(int, fre);
    QFETCH(int, anm);
    QFETCH(bool, kopf);
    QFETCH(QString, sprache);
    QFETCH(QStringList, erwartet);
    QFETCH(QStringList, fehlt);
    MappenUmgebung u(fuenfWoerter());
    u.ui.sprache = sprache;
    MappenExport e(u.app);
    const QString pfad = u.pfad(QStringLiteral("s.xlsx"));
    QVERIFY(e.CreateExcelFile(pfad));
    QVERIFY(
        e.ExportToExcel(QStringLiteral("Blatt"), ExportOptionen{deu, fre, anm, kopf, false}, std::nullopt));
    const QJsonObject z = zellen(mappentest::lesen(pfad));
    for (const QString& paar : erwartet) {
        const QStringList teile = paar.split(u'=');
        QCOMPARE(wert(z, teile[0]), teile[1]);
    }
    for (const QString& zelle : fehlt)
        QVERIFY2(!z.contains(zelle), qPrintable(zelle));
    // Alignment and the "@" format come with the header row, so both are checked only for the
    // headerless rows.
    if (!kopf) {
        // Without the header row no column is formatted.
        QVERIFY(!z["A1"].toObject()[QStringLiteral("links")].toBool());
        QCOMPARE(z["B1"].toObject()[QStringLiteral("format")].toString(), QStringLiteral("General"));
    }
}

void TstMappenExport::nurAusgewaehlte_data() {
    QTest::addColumn<bool>("vonDisplay");
    QTest::addColumn<bool>("nurAusgewaehlte");
    // row and rowSel are the two ends of the table selection in either order. Table row 0 is the
    // heading, so table row n holds word n.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("rowSel");
    QTest::addColumn<QStringList>("woerter");
    const QStringList alle{"deutsch 1", "deutsch 2", "deutsch 3", "deutsch 4", "deutsch 5"};
    QTest::newRow("selected downwards") << true << true << 2 << 3 << QStringList{"deutsch 2", "deutsch 3"};
    // Selecting from 5 up to 3 still exports words 3 to 5 in table order.
    QTest::newRow("selected bottom-up")
        << true << true << 5 << 3 << QStringList{"deutsch 3", "deutsch 4", "deutsch 5"};
    QTest::newRow("one row") << true << true << 4 << 4 << QStringList{"deutsch 4"};
    // The heading row inside the selection adds nothing; only word 1 goes out.
    QTest::newRow("heading row selected too") << true << true << 0 << 1 << QStringList{"deutsch 1"};
    QTest::newRow("box unticked") << true << false << 2 << 3 << alle;
    // Outside the unit table (ExportVonDisplay false) the selection is ignored, even with the box
    // ticked.
    QTest::newRow("from the main window") << false << true << 2 << 3 << alle;
}

void TstMappenExport::nurAusgewaehlte() {
    QFETCH(bool, vonDisplay);
    QFETCH(bool, nurAusgewaehlte);
    QFETCH(int, row);
    QFETCH(int, rowSel);
    QFETCH(QStringList, woerter);
    MappenUmgebung u(fuenfWoerter());
    // ExportVonDisplay tells the export that it was started from the unit table, where a selection
    // exists.
    u.app.ExportVonDisplay = vonDisplay;
    MappenExport e(u.app);
    const QString pfad = u.pfad(QStringLiteral("auswahl.xlsx"));
    QVERIFY(e.CreateExcelFile(pfad));
    QVERIFY(
        e.ExportToExcel(QString(), ExportOptionen{0, 1, 2, true, nurAusgewaehlte}, std::pair(row, rowSel)));
    const QJsonObject z = zellen(mappentest::lesen(pfad));
    QStringList gelesen;
    // Reads column A from row 2 down until the first missing cell, so the list holds exactly the
    // exported words in order.
    for (int zeile = 2; z.contains(QStringLiteral("A%1").arg(zeile)); ++zeile)
        gelesen << wert(z, QStringLiteral("A%1").arg(zeile));
    QCOMPARE(gelesen, woerter);
}

void TstMappenExport::dateiname_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("gueltig");
    QTest::newRow("one letter") << "a.xlsx" << true;
    QTest::newRow("upper case") << "WORDS.XLSX" << true;
    // A name that is only the ending has no base name and is rejected, as are .xls, no ending, a
    // folder that does not exist, and the placeholder text.
    QTest::newRow("ending alone") << ".xlsx" << false;
    QTest::newRow("old ending") << "words.xls" << false;
    QTest::newRow("no ending") << "words" << false;
    QTest::newRow("folder missing") << "missing/words.xlsx" << false;
    QTest::newRow("nothing selected") << "<No file selected>" << false;
}

void TstMappenExport::dateiname() {
    QFETCH(QString, name);
    QFETCH(bool, gueltig);
    MappenUmgebung u;
    // The placeholder starts with '<' and is passed as it is; every other name is placed inside
    // the test folder.
    const QString pfad = name.startsWith(u'<') ? name : u.pfad(name);
    QCOMPARE(frmExport::CheckFileName(pfad), gueltig);
}

// Each check stops the export before anything is written, and the dialog stays.
void TstMappenExport::dialogPrueftVorDemSchreiben_data() {
    QTest::addColumn<int>("fre");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("blatt");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("column twice") << 0 << "w.xlsx"
                                  << "Blatt"
                                  << "Each column can only be used once!";
    QTest::newRow("file name") << 1 << "w.xls"
                               << "Blatt"
                               << "The entered file name is not valid!";
    // "a/b" contains a slash, which breaks the sheet name rule quoted in the message.
    QTest::newRow("sheet name")
        << 1 << "w.xlsx"
        << "a/b"
        << "The worksheet name 'a/b' is not valid! A worksheet name has 1 to 31 characters, "
           "none of : \\ / ? * [ ], does not begin or end with an apostrophe and is not "
           "'History'.";
}

void TstMappenExport::dialogPrueftVorDemSchreiben() {
    QFETCH(int, fre);
    QFETCH(QString, datei);
    QFETCH(QString, blatt);
    QFETCH(QString, meldung);
    MappenUmgebung u(fuenfWoerter());
    frmExport dlg(u.app);
    dlg.show();
    // The dialog's fields are reached by object name. This test and the others expect those names
    // to stay as they are.
    dlg.findChild<QLineEdit*>(QStringLiteral("Dateiname"))->setText(u.pfad(datei));
    dlg.findChild<QLineEdit*>(QStringLiteral("TabellenBlatt"))->setText(blatt);
    dlg.findChild<QComboBox*>(QStringLiteral("FreSpalte"))->setCurrentIndex(fre);
    dlg.cmdExportieren_Click();
    // Exactly one message is expected: the checks stop at the first failure and write nothing.
    QCOMPARE(u.texte(), QStringList{meldung});
    QCOMPARE(u.ui.meldungen[0].stil, int(UserInterface::Critical));
    QCOMPARE(u.ui.meldungen[0].titel, QStringLiteral("Word Export"));
    QVERIFY(dlg.isVisible());
    // No file was created, and roh() finds no stored sheet name, so failed checks store no
    // settings either.
    QVERIFY(!QFile::exists(u.pfad(datei)));
    QVERIFY(!Einstellungsspeicher().roh(Einstellung::VokabelExport, u"TabellenBlatt"));
}

void TstMappenExport::vorhandeneDatei_data() {
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("schreibgeschuetzt");
    QTest::addColumn<bool>("ersetzt");
    // antwort is the queued reply to the "replace?" question; the write-protected row answers Yes,
    // and deleting the file then fails.
    QTest::newRow("replace") << int(UserInterface::Yes) << false << true;
    QTest::newRow("keep") << int(UserInterface::No) << false << false;
    QTest::newRow("write-protected") << int(UserInterface::Yes) << true << false;
}

void TstMappenExport::vorhandeneDatei() {
    QFETCH(int, antwort);
    QFETCH(bool, schreibgeschuetzt);
    QFETCH(bool, ersetzt);
    MappenUmgebung u(fuenfWoerter());
    const QString pfad = u.pfad(QStringLiteral("da.xlsx"));
    // An existing target whose bytes are checked afterwards, to tell replaced from kept.
    QVERIFY(u.schreiben(pfad, "old content"));
    if (schreibgeschuetzt)
        QVERIFY(DateiattributSetzen(u.app, pfad, Schreibgeschuetzt) == 1);
    u.ui.antworten = {antwort};
    frmExport dlg(u.app);
    dlg.show();
    dlg.findChild<QLineEdit*>(QStringLiteral("Dateiname"))->setText(pfad);
    dlg.cmdExportieren_Click();
    QStringList erwartet{
        QStringLiteral("The file 'da.xlsx' yet exists. Should it be completly replaced by the new file?")};
    if (schreibgeschuetzt && antwort == UserInterface::Yes)
        erwartet << QStringLiteral(
            "The file 'da.xlsx' is write-protected and because of that it could not be deleted!");
    QCOMPARE(u.texte(), erwartet);
    // The question is a Yes/No question with No as default (neinVorgabe), so pressing Enter keeps
    // the file.
    QCOMPARE(u.ui.meldungen[0].stil, int(UserInterface::Question | UserInterface::YesNo));
    QVERIFY(u.ui.meldungen[0].neinVorgabe);
    // The dialog closes only when the file was replaced; keeping or failing to delete leaves it
    // open.
    QCOMPARE(dlg.isVisible(), !ersetzt);
    QCOMPARE(u.inhalt(pfad) == "old content", !ersetzt);
    if (ersetzt)
        QCOMPARE(wert(zellen(mappentest::lesen(pfad)), "A2"), QStringLiteral("deutsch 1"));
}

// A failed export leaves the file that was there byte for byte; the dialog closes as after any export.
void TstMappenExport::fehlschlagLaesstAlteDatei_data() {
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("cannot be written") << "ordner"
                                       << "The file 'ziel.xlsx' could not be saved!";
    QTest::newRow("text longer than a cell holds") << "lang"
                                                   << "Export missed!";
}

void TstMappenExport::fehlschlagLaesstAlteDatei() {
    QFETCH(QString, fall);
    QFETCH(QString, meldung);
    MappenUmgebung u(fuenfWoerter());
    const QString pfad = u.pfad(QStringLiteral("ziel.xlsx"));
    QByteArray vorher = "old workbook";
    // The old content expected afterwards: "old workbook" for the file case, empty when the target
    // is a folder.
    if (fall == u"ordner") {
        // A folder in the target's place: nothing can be renamed over it.
        QVERIFY(QDir().mkpath(pfad + QStringLiteral("/inside")));
        vorher.clear();
    } else {
        QVERIFY(u.schreiben(pfad, vorher));
        u.app.MaxLenWordMeanings = 0;
        // Word 3 gets the overlong German text, so the export fails partway through writing.
        u.app.Vokabeln[3].Deutschwort = QString(40000, u'x');
    }
    // Yes answers the replace question that the existing target raises.
    u.ui.antworten = {UserInterface::Yes};
    frmExport dlg(u.app);
    dlg.show();
    dlg.findChild<QLineEdit*>(QStringLiteral("Dateiname"))->setText(pfad);
    dlg.cmdExportieren_Click();
    QCOMPARE(u.texte().last(), meldung);
    QCOMPARE(u.ui.meldungen.last().stil, int(UserInterface::Critical));
    // Unlike the checks before writing, a failure during writing still closes the dialog.
    QVERIFY(!dlg.isVisible());
    QCOMPARE(u.inhalt(pfad), vorher);
    // Counts plain and hidden files in the user folder, so no temporary file may stay behind: none
    // when the target is a folder, one (the old target) otherwise.
    QCOMPARE(QDir(u.app.BenutzerPfad).entryList(QDir::Files | QDir::Hidden).size(),
             fall == u"ordner" ? 0 : 1);
}

void TstMappenExport::langeTexteVomAnfang_data() {
    QTest::addColumn<QString>("lektion"); // the main window's unit
    QTest::addColumn<QString>("blatt");   // the stored worksheet, "" for none
    QTest::addColumn<QString>("ordner");  // the stored file's folder below the user path
    // A long name with accented letters, longer than the line edits show.
    const QString lang = QStringLiteral("Caf\u00E9 et p\u00E2tisserie ") + QString(120, u'x');
    QTest::newRow("worksheet named after a long unit") << lang << QString() << QString();
    QTest::newRow("long stored worksheet") << QStringLiteral("Lesson 1") << lang << QString();
    QTest::newRow("long stored file path") << QStringLiteral("Lesson 1") << QString() << lang;
}

// The worksheet and file boxes show a long name from its first character, whether or not the focus is on
// them.
void TstMappenExport::langeTexteVomAnfang() {
    QFETCH(QString, lektion);
    QFETCH(QString, blatt);
    QFETCH(QString, ordner);
    MappenUmgebung u(fuenfWoerter());
    u.ui.lektion = lektion;
    Einstellungsspeicher speicher;
    // With no stored sheet name the dialog offers the unit's name (lektion) instead, as the last
    // comparison checks.
    if (!blatt.isEmpty())
        speicher.schreibe(Einstellung::ExportTabellenBlatt, blatt);
    if (!ordner.isEmpty()) {
        QVERIFY(QDir().mkpath(u.pfad(ordner)));
        // The stored file name lies in a folder named after the long text, so the path is long.
        speicher.schreibeText(Einstellung::VokabelExport, u"Dateiname",
                              u.pfad(ordner + QStringLiteral("/w.xlsx")));
    }
    frmExport dlg(u.app);
    dlg.show();
    dlg.activateWindow();
    // The cursor check needs the window to be active: a focused line edit is where a wrong cursor
    // position would show.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    // Cursor position 0 means the field shows the start of the text rather than its end.
    for (const char* name : {"TabellenBlatt", "Dateiname"}) {
        auto* feld = dlg.findChild<QLineEdit*>(QLatin1String(name));
        QVERIFY2(feld->cursorPosition() == 0, name);
    }
    QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("TabellenBlatt"))->text(),
             blatt.isEmpty() ? lektion : blatt);
    if (!ordner.isEmpty())
        QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("Dateiname"))->text(),
                 u.pfad(ordner + QStringLiteral("/w.xlsx")));
}

// The workbook is made beside its target alone: an unusable system temporary folder doesn't matter and
// gets nothing.
void TstMappenExport::ohneSystemTemporaerordner() {
    MappenUmgebung u(fuenfWoerter());
    const QString pfad = u.pfad(QStringLiteral("ziel.xlsx"));
    // TMPDIR points at a path that does not exist; the export must neither fail because of it nor
    // create it.
    const QString tmp = u.env.pfad(QStringLiteral("no-tmp"));
    const QByteArray altTmp = qgetenv("TMPDIR");
    // The environment is changed only around the export and put back before any QVERIFY, which
    // would leave the test early.
    qputenv("TMPDIR", QFile::encodeName(tmp));
    MappenExport e(u.app);
    const bool ok = e.OpenExcel() && e.CreateExcelFile(pfad) &&
                    e.ExportToExcel(QString(), ExportOptionen{}, std::nullopt);
    qputenv("TMPDIR", altTmp);
    QVERIFY(ok);
    QCOMPARE(u.texte(), QStringList());
    QVERIFY(!QFileInfo::exists(tmp));
    QCOMPARE(wert(zellen(mappentest::lesen(pfad)), "A2"), QStringLiteral("deutsch 1"));
    // The user folder holds only the unit's file and the new workbook after the export, so no
    // temporary file is left there either.
    QCOMPARE(QDir(u.app.BenutzerPfad)
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"Spanish.spr", "ziel.xlsx"}));
}

// An export killed while it writes leaves the old file and only the hidden temporary file of every save
// beside it, nothing elsewhere; the next export to that file removes it.
void TstMappenExport::abgeschossenerExport() {
    MappenUmgebung u(fuenfWoerter());
    const QString pfad = u.pfad(QStringLiteral("ziel.xlsx"));
    QVERIFY(u.schreiben(pfad, "old workbook"));
    const QString tmp = u.env.pfad(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(tmp));
    // The temporary file the save uses in the target's own folder. The parent watches it to know
    // when writing has begun.
    const QString temporaer = Ersetzungsdatei::TemporaerPfadVon(pfad, Ersetzungsdatei::Platz::Arbeitsordner);

    const QByteArray altTmp = qgetenv("TMPDIR");
    // TMPDIR goes to an empty folder that is checked afterwards; the child inherits it at fork,
    // and the parent restores its own value right after.
    qputenv("TMPDIR", QFile::encodeName(tmp));
    const pid_t kind = ::fork();
    // The child writes 300000 rows, so its save lasts long enough to be killed midway. _exit skips
    // the parent's Qt shutdown and destructors in the child.
    if (kind == 0) {
        MappenSchreiber s(pfad);
        s.blattAnlegen(QStringLiteral("S"));
        for (int z = 1; z <= 300000; ++z)
            s.zelle(z, 1, QStringLiteral("Zeile %1").arg(z));
        s.fertigstellen();
        ::_exit(0);
    }
    qputenv("TMPDIR", altTmp);
    QVERIFY(kind > 0);
    // Killed as soon as the workbook's file holds data.
    bool getroffen = false;
    int status = 0;
    QElapsedTimer uhr;
    uhr.start();
    // Polls every 100 microseconds, for at most 120 seconds and only while the child is still
    // running. The child is killed as soon as the temporary file has data.
    while (uhr.elapsed() < 120000 && ::waitpid(kind, &status, WNOHANG) == 0) {
        if (QFileInfo(temporaer).size() > 0) {
            ::kill(kind, SIGKILL);
            getroffen = true;
            break;
        }
        ::usleep(100);
    }
    // Reaps the killed child; if it ended on its own, waitpid in the loop already did.
    if (getroffen)
        ::waitpid(kind, &status, 0);
    QVERIFY(getroffen);
    const auto alles = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QCOMPARE(QDir(u.app.BenutzerPfad).entryList(alles, QDir::Name),
             (QStringList{QFileInfo(TemporaerPfad(pfad)).fileName(), "Spanish.spr", "ziel.xlsx"}));
    QCOMPARE(u.inhalt(pfad), QByteArray("old workbook"));
    // The system temporary folder stays empty: nothing of the save went there.
    QCOMPARE(QDir(tmp).entryList(alles), QStringList());

    MappenExport e(u.app);
    QVERIFY(e.OpenExcel() && e.CreateExcelFile(pfad));
    // A normal export to the same target is expected to clear the leftover, leaving only the unit
    // file and the new workbook.
    QVERIFY(e.ExportToExcel(QString(), ExportOptionen{}, std::nullopt));
    QCOMPARE(u.texte(), QStringList());
    QCOMPARE(QDir(u.app.BenutzerPfad).entryList(alles, QDir::Name),
             (QStringList{"Spanish.spr", "ziel.xlsx"}));
    QCOMPARE(wert(zellen(mappentest::lesen(pfad)), "A2"), QStringLiteral("deutsch 1"));
}

// What the export used is stored and offered again; a file inside the program folder is stored relative to
// it.
void TstMappenExport::einstellungenBleiben() {
    MappenUmgebung u(fuenfWoerter());
    u.app.ExportVonDisplay = true;
    // A target inside the program folder, so the stored name becomes relative to it.
    const QString pfad = u.app.ProgrammPfad + QStringLiteral("/export.xlsx");
    {
        // The pair (1, 2) is the table selection, table rows 1 and 2, the words 1 and 2.
        frmExport dlg(u.app, std::pair(1, 2));
        dlg.show();
        QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("Dateiname"))->text(),
                 QStringLiteral("<No file selected>"));
        // Export stays disabled while the file name is still the placeholder, and becomes enabled
        // once a real name is typed.
        QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("cmdExportieren"))->isEnabled());
        QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("TabellenBlatt"))->text(),
                 QStringLiteral("Lesson 1"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Word Export [Spanish - Lesson 1]"));
        dlg.findChild<QLineEdit*>(QStringLiteral("Dateiname"))->setText(pfad);
        QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("cmdExportieren"))->isEnabled());
        dlg.findChild<QLineEdit*>(QStringLiteral("TabellenBlatt"))->setText(QStringLiteral("Vokabeln"));
        // German goes to column D (index 3); annotation index 5 means not exported.
        dlg.findChild<QComboBox*>(QStringLiteral("DeuSpalte"))->setCurrentIndex(3);
        dlg.findChild<QComboBox*>(QStringLiteral("AnmSpalte"))->setCurrentIndex(5);
        dlg.findChild<QCheckBox*>(QStringLiteral("UeberschriftenAusgeben"))->setChecked(false);
        dlg.findChild<QCheckBox*>(QStringLiteral("NurAusgewaehlteVokabeln"))->setChecked(true);
        dlg.cmdExportieren_Click();
        // The scope ends here so the dialog is destroyed before the settings are read back.
        QVERIFY(u.ui.meldungen.isEmpty());
    }
    QCOMPARE(Einstellungsspeicher().leseText(Einstellung::VokabelExport, u"Dateiname", QString()),
             QStringLiteral("export.xlsx"));
    const QJsonObject mappe = mappentest::lesen(pfad);
    QCOMPARE(mappe[QStringLiteral("blaetter")].toArray()[0].toObject()[QStringLiteral("name")].toString(),
             QStringLiteral("Vokabeln"));
    // With no header row and only the selection, word 1 is in row 1 and word 2 in row 2 of column
    // D, and row 3 stays empty.
    QCOMPARE(wert(zellen(mappe), "D2"), QStringLiteral("deutsch 2"));
    QVERIFY(!zellen(mappe).contains(QStringLiteral("D3")));

    // A new dialog offers the stored choices again, with the relative file name turned back into
    // the full path.
    frmExport wieder(u.app);
    QCOMPARE(wieder.findChild<QLineEdit*>(QStringLiteral("Dateiname"))->text(), pfad);
    QCOMPARE(wieder.findChild<QLineEdit*>(QStringLiteral("TabellenBlatt"))->text(),
             QStringLiteral("Vokabeln"));
    QCOMPARE(wieder.findChild<QComboBox*>(QStringLiteral("DeuSpalte"))->currentIndex(), 3);
    QCOMPARE(wieder.findChild<QComboBox*>(QStringLiteral("FreSpalte"))->currentIndex(), 1);
    QCOMPARE(wieder.findChild<QComboBox*>(QStringLiteral("AnmSpalte"))->currentText(),
             QStringLiteral("<Do not export>"));
    QVERIFY(!wieder.findChild<QCheckBox*>(QStringLiteral("UeberschriftenAusgeben"))->isChecked());
    QVERIFY(wieder.findChild<QCheckBox*>(QStringLiteral("NurAusgewaehlteVokabeln"))->isChecked());
}

void TstMappenExport::dateiWaehlen() {
    MappenUmgebung u;
    QList<MappenDateiWunsch> wuensche;
    QString antwort = u.pfad(QStringLiteral("gewaehlt.xlsx"));
    // The hook stands in for the file chooser; it records every request and answers with antwort,
    // an empty answer meaning cancel.
    setzeMappenDateiWahl([&](const MappenDateiWunsch& w) {
        wuensche << w;
        return antwort;
    });
    frmExport dlg(u.app);
    auto* knopf = dlg.findChild<QToolButton*>(QStringLiteral("DateiWaehlen"));
    QCOMPARE(knopf->toolTip(), QStringLiteral("Select file name"));
    knopf->click();
    QCOMPARE(wuensche.size(), 1);
    QVERIFY(wuensche[0].speichern);
    QCOMPARE(wuensche[0].titel, QStringLiteral("Select file ..."));
    QCOMPARE(wuensche[0].filter, QStringLiteral("Microsoft Excel-Dateien (*.xlsx)"));
    // The first request starts in the user folder with the unit's name as the file name.
    QCOMPARE(wuensche[0].startname, u.app.BenutzerPfad + QStringLiteral("/Lesson 1.xlsx"));
    auto* name = dlg.findChild<QLineEdit*>(QStringLiteral("Dateiname"));
    QCOMPARE(name->text(), antwort);
    antwort.clear(); // cancelled: the name stays
    knopf->click();
    // After a choice the next request starts from the chosen file, and a cancelled one leaves the
    // line edit as it was.
    QCOMPARE(wuensche[1].startname, u.pfad(QStringLiteral("gewaehlt.xlsx")));
    QCOMPARE(name->text(), u.pfad(QStringLiteral("gewaehlt.xlsx")));

    // Enter on the focused button opens the chooser; it does not start the export.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("cmdExportieren"))->isEnabled());
    knopf->setFocus();
    QTest::keyClick(knopf, Qt::Key_Return);
    // Return on the tool button made a third chooser request, and no workbook was written.
    QCOMPARE(wuensche.size(), 3);
    QVERIFY(dlg.isVisible());
    QVERIFY(!QFile::exists(u.pfad(QStringLiteral("gewaehlt.xlsx"))));
}

void TstMappenExport::ohneAuswahlNichtAnwaehlbar() {
    MappenUmgebung u(fuenfWoerter());
    // A stored "only selected" setting of 1, but the dialog gets no selection.
    Einstellungsspeicher().schreibe(Einstellung::ExportNurAusgewaehlteVokabeln, 1);
    frmExport dlg(u.app);
    auto* box = dlg.findChild<QCheckBox*>(QStringLiteral("NurAusgewaehlteVokabeln"));
    QVERIFY(!box->isChecked());
    QVERIFY(!box->isEnabled());
    // Enabling the controls after an export must still leave the box disabled when there is no
    // selection.
    dlg.ControlsEnabled(true);
    QVERIFY(!box->isEnabled());
}

// Tab goes down the window from the file name; Escape is Cancel.
void TstMappenExport::tastatur() {
    MappenUmgebung u(fuenfWoerter());
    u.app.ExportVonDisplay = true;
    // A one-row selection, so the "only selected" box takes part in the Tab order.
    frmExport dlg(u.app, std::pair(1, 1));
    dlg.show();
    QStringList reihe;
    QWidget* w = dlg.findChild<QWidget*>(QStringLiteral("Dateiname"));
    // Walks the focus chain from the file name and skips widgets that take no Tab focus. After
    // eleven stops the twelfth wraps back to the file name.
    for (int i = 0; i < 12; ++i, w = w->nextInFocusChain()) {
        while (!(w->focusPolicy() & Qt::TabFocus))
            w = w->nextInFocusChain();
        reihe << w->objectName();
    }
    QCOMPARE(reihe, (QStringList{"Dateiname", "DateiWaehlen", "TabellenBlatt", "DeuSpalte", "FreSpalte",
                                 "AnmSpalte", "UeberschriftenAusgeben", "NurAusgewaehlteVokabeln",
                                 "cmdExportieren", "cmdAbbrechen", "cmdHelp", "Dateiname"}));
    // Escape closes the dialog like Cancel, without any message.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
    QVERIFY(u.ui.meldungen.isEmpty());
}

QTEST_MAIN(TstMappenExport)
#include "tst_mappenexport.moc"
