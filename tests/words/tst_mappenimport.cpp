/*
 * Tests the word import from .xlsx and .xls workbooks into the current unit, and its dialog.
 * Workbooks are made by mappentest from JSON descriptions of sheets and rows, or built as raw BIFF
 * records. MappenImport is called as OpenExcelFile then ImportFromExcel, optionally after
 * OpenExcel. The results are checked in three places: the in-memory word list through woerter, the
 * unit as saved on disk through gespeichert, and the messages recorded by the environment's user
 * interface. The frmImport tests drive the dialog by widget object name and check messages,
 * enabled states and the stored settings.
 */
#include "../mappe/biffbau.h"
#include "../mappe/mappentest.h"
#include "../mappe/speicherkind.h"
#include "base/einstellungsspeicher.h"
#include "core/dateitests.h"
#include "core/einstellungstabelle.h"
#include "mappenumgebung.h"
#include "words/frmimport.h"
#include "words/mappendateiwahl.h"
#include "words/mappenexport.h"
#include "words/mappenimport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using Zeilen = QList<QJsonArray>; // row number, then the cells of columns A, B, C, ...

// One sheet in the JSON form mappentest::machen takes: a name and its rows.
QJsonObject blatt(const QString& name, const Zeilen& zeilen) {
    QJsonArray z;
    for (const QJsonArray& zeile : zeilen)
        z.append(zeile);
    return {{QStringLiteral("name"), name}, {QStringLiteral("zeilen"), z}};
}

// A workbook made by openpyxl.
QString mappe(MappenUmgebung& u, const QString& name, const QList<QJsonObject>& blaetter) {
    QJsonArray b;
    for (const QJsonObject& o : blaetter)
        b.append(o);
    const QString pfad = u.pfad(name);
    // .xlsx by openpyxl, .xls by xlwt
    const QString art =
        name.endsWith(QStringLiteral(".xls")) ? QStringLiteral("xlswlt") : QStringLiteral("schreiben");
    if (!mappentest::machen(art, pfad, {{QStringLiteral("blaetter"), b}}))
        return {};
    return pfad;
}

// The unit as the disk holds it.
QStringList gespeichert(MappenUmgebung& u) {
    AppState st;
    st.LektionPfad = u.app.LektionPfad;
    st.MaxWordsPerUnit = 6000;
    LektionLaden(st);
    return woerter(st);
}

// A bare BIFF2 worksheet: three words in columns A and D, and a note in columns B, C and E of every row of
// the read area.
QByteArray vollesBlatt() {
    const biffbau::Alt biff2{2};
    QByteArray saetze;
    for (int zeile = 0; zeile < 3; ++zeile)
        saetze += biff2.text(zeile, 0, "word " + QByteArray::number(zeile)) +
                  biff2.text(zeile, 3, "palabra " + QByteArray::number(zeile));
    for (int zeile = 0; zeile < Blattinhalt::MaxZeilen; ++zeile) {
        for (const int spalte : {1, 2, 4})
            saetze += biff2.text(zeile, spalte, "n");
    }
    return biff2.blatt(saetze);
}

// Two words already in the unit, to check that an import appends to them or leaves them alone.
const QList<MappenUmgebung::Wort> zweiWoerter{{QStringLiteral("uno"), QStringLiteral("eins"), QString()},
                                              {QStringLiteral("dos"), QStringLiteral("zwei"), QString()}};

} // namespace

class TstMappenImport : public QObject {
    Q_OBJECT

private slots:
    void init() { setzeMappenDateiWahl({}); }

    void zeilenregeln_data();
    void zeilenregeln();
    void maximumErreicht();
    void fehlerzelleLaesstEinheit_data();
    void fehlerzelleLaesstEinheit();
    void speichernScheitert();
    void tabelleWirdAufgefrischt_data();
    void tabelleWirdAufgefrischt();
    void unsereMappeZurueck();
    void speicherFehlt_data();
    void speicherFehlt();

    void dialogListetBlaetter_data();
    void dialogListetBlaetter();
    void dialogMeldungen_data();
    void dialogMeldungen();
    void xlsUeberDenDialog();
    void einstellungenBleiben();
    void dateiWaehlen();
};

void TstMappenImport::zeilenregeln_data() {
    QTest::addColumn<Zeilen>("zeilen");
    QTest::addColumn<int>("deu");
    QTest::addColumn<int>("fre");
    QTest::addColumn<int>("anm");
    QTest::addColumn<bool>("ersteZeile");
    QTest::addColumn<QStringList>("erwartet");
    QTest::addColumn<QString>("meldung");
    // Row 1 as a header that ersteZeile may skip.
    const QJsonArray kopf{1, "English", "Spanish", "Note"};
    // Rows 3 to 7 are five blank rows; the import goes on past them and reaches row 8.
    QTest::newRow("five blank rows are crossed")
        << Zeilen{kopf, {2, "house", "casa", "n."}, {8, "dog", "perro"}} << 0 << 1 << 2 << true
        << QStringList{"casa|house|n.", "perro|dog|"} << "Imported 2 words.";
    // Rows 3 to 8 are six blank rows, so the import stops before row 9.
    QTest::newRow("the sixth ends the import")
        << Zeilen{kopf, {2, "house", "casa"}, {9, "dog", "perro"}} << 0 << 1 << 2 << true
        << QStringList{"casa|house|"} << "One word was import.";
    // Rows 3 to 8 each lack either word, or hold only blanks in one, so they count as six blank
    // rows, and row 9 is never reached.
    QTest::newRow("half-filled and blank-only rows count as blank")
        << Zeilen{kopf,
                  {2, "house", "casa"},
                  {3, "a"},
                  {4, QJsonValue::Null, "b"},
                  {5, "   ", "c"},
                  {6, "d", " "},
                  {7, QJsonValue::Null, QJsonValue::Null, "only a note"},
                  {8, "e"},
                  {9, "dog", "perro"}}
        << 0 << 1 << 2 << true << QStringList{"casa|house|"} << "One word was import.";
    // The first complete row is row 4, and it is the one skipped as the header, even though row 3
    // comes before it.
    QTest::newRow("the first complete row is skipped, however late")
        << Zeilen{{3, "half"}, {4, "English", "Spanish"}, {5, "house", "casa"}} << 0 << 1 << 2 << true
        << QStringList{"casa|house|"} << "One word was import.";
    // Nothing skipped: the header row is imported as a word. Entries read
    // foreign|German|annotation.
    QTest::newRow("nothing skipped") << Zeilen{kopf, {2, "house", "casa"}} << 0 << 1 << 2 << false
                                     << QStringList{"Spanish|English|Note", "casa|house|"}
                                     << "Imported 2 words.";
    // German from column C (index 2) and foreign from A (0); annotation index 5 reads no
    // annotation.
    QTest::newRow("columns chosen, no annotation")
        << Zeilen{{1, "casa", "note", "house", "x", "y"}} << 2 << 0 << 5 << false
        << QStringList{"casa|house|"} << "One word was import.";
    QTest::newRow("annotation from column E")
        << Zeilen{{1, "house", "casa", "", "", "note E"}} << 0 << 1 << 4 << false
        << QStringList{"casa|house|note E"} << "One word was import.";
    // Double quotes become single quotes, and each newline, tab or carriage return becomes one
    // space: "a\nb\tc\r" gives "a b c ". Leading and trailing blanks stay.
    QTest::newRow("quotes, breaks and tabs cleaned, blanks kept")
        << Zeilen{{1, " say \"hi\" ", "a\nb\tc\r", "\"x\""}} << 0 << 1 << 2 << false
        << QStringList{"a b c | say 'hi' |'x'"} << "One word was import.";
    // 3 and 2.5 become "3" and "2.5", and the date cell its shown date.
    QTest::newRow("numbers and dates as the cell shows them")
        << Zeilen{{1, 3, 2.5, QJsonObject{{"datum", "2024-03-05"}}}} << 0 << 1 << 2 << false
        << QStringList{"2.5|3|2024-03-05"} << "One word was import.";
    // Only the header row: nothing is imported, and the message is critical.
    QTest::newRow("nothing to import") << Zeilen{kopf} << 0 << 1 << 2 << true << QStringList{}
                                       << "The file included now words that could be imported!";
}

void TstMappenImport::zeilenregeln() {
    QFETCH(Zeilen, zeilen);
    QFETCH(int, deu);
    QFETCH(int, fre);
    QFETCH(int, anm);
    QFETCH(bool, ersteZeile);
    QFETCH(QStringList, erwartet);
    QFETCH(QString, meldung);
    MappenUmgebung u;
    const QString pfad = mappe(u, QStringLiteral("w.xlsx"), {blatt(QStringLiteral("Blatt"), zeilen)});
    QVERIFY(!pfad.isEmpty());
    MappenImport imp(u.app);
    QVERIFY(imp.OpenExcel());
    QVERIFY(imp.OpenExcelFile(pfad));
    QVERIFY(imp.ImportFromExcel(QStringLiteral("Blatt"), ImportOptionen{deu, fre, anm, ersteZeile}));
    QCOMPARE(woerter(u.app), erwartet);
    QCOMPARE(gespeichert(u), erwartet);
    QCOMPARE(u.texte(), QStringList{meldung});
    QCOMPARE(u.ui.meldungen[0].titel, QStringLiteral("Word Import"));
    // The message is critical when nothing was imported, informational otherwise.
    QCOMPARE(u.ui.meldungen[0].stil,
             int(erwartet.isEmpty() ? UserInterface::Critical : UserInterface::Information));
    // The busy indicator must be back to depth 0 after every import.
    QCOMPARE(u.ui.beschaeftigtTiefe, 0);
}

// The words up to the maximum are saved, and the maximum message replaces the count.
void TstMappenImport::maximumErreicht() {
    MappenUmgebung u(zweiWoerter);
    // Two existing words plus a limit of 4 leave room for two of the five rows.
    u.app.MaxWordsPerUnit = 4;
    // Meanings are cut to 4 characters: "english 1" becomes "engl" and "fremd1" becomes "frem", so
    // both imported entries read "frem|engl|".
    u.app.MaxLenWordMeanings = 4;
    Zeilen zeilen;
    for (int i = 1; i <= 5; ++i)
        zeilen.append(QJsonArray{i, QStringLiteral("english %1").arg(i), QStringLiteral("fremd%1").arg(i)});
    const QString pfad = mappe(u, QStringLiteral("voll.xlsx"), {blatt(QStringLiteral("B"), zeilen)});
    MappenImport imp(u.app);
    QVERIFY(imp.OpenExcelFile(pfad));
    QVERIFY(imp.ImportFromExcel(QStringLiteral("B"), ImportOptionen{0, 1, 5, false}));
    const QStringList erwartet{"uno|eins|", "dos|zwei|", "frem|engl|", "frem|engl|"};
    QCOMPARE(woerter(u.app), erwartet);
    QCOMPARE(gespeichert(u), erwartet);
    QCOMPARE(u.texte(),
             QStringList{"This unit already reached the maximum number (4)! This is why not all of the "
                         "words could be imported. Create a new unit!"});
    QCOMPARE(u.ui.meldungen[0].stil, int(UserInterface::Critical));
}

void TstMappenImport::fehlerzelleLaesstEinheit_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("xlsx") << "fehler.xlsx";
    QTest::newRow("xls") << "fehler.xls";
}

// An error value in a cell read ends the import: the words appended before it go, the unit is what the
// disk holds.
void TstMappenImport::fehlerzelleLaesstEinheit() {
    QFETCH(QString, name);
    MappenUmgebung u(zweiWoerter);
    const QString pfad =
        mappe(u, name,
              {blatt(QStringLiteral("B"), {{1, "three", "tres"},
                                           {2, "four", "cuatro"},
                                           {3, "five", QJsonObject{{"fehler", "#DIV/0!"}}}})});
    MappenImport imp(u.app);
    QVERIFY(imp.OpenExcelFile(pfad));
    // ImportFromExcel returns false here, and the two appended rows are gone from memory and from
    // disk.
    QVERIFY(!imp.ImportFromExcel(QStringLiteral("B"), ImportOptionen{0, 1, 2, false}));
    QCOMPARE(u.texte(), QStringList{"Import failed!"});
    QCOMPARE(u.ui.meldungen[0].stil, int(UserInterface::Critical));
    QCOMPARE(woerter(u.app), (QStringList{"uno|eins|", "dos|zwei|"}));
    QCOMPARE(gespeichert(u), (QStringList{"uno|eins|", "dos|zwei|"}));
    // An error in a column that is not read is no error.
    u.ui.meldungen.clear();
    // Foreign now from column C, empty in every row, so the erroneous column B is never read and
    // nothing is imported.
    QVERIFY(imp.ImportFromExcel(QStringLiteral("B"), ImportOptionen{0, 2, 5, false}));
    QCOMPARE(u.texte(), QStringList{"The file included now words that could be imported!"});
}

// A save that fails reports itself, and no count follows for words that were not saved.
void TstMappenImport::speichernScheitert() {
    MappenUmgebung u(zweiWoerter);
    const QString pfad =
        mappe(u, QStringLiteral("w.xlsx"), {blatt(QStringLiteral("B"), {{1, "three", "tres"}})});
    // Write-protects the unit file so the import's save fails.
    QVERIFY(DateiattributSetzen(u.app, u.app.LektionPfad, Schreibgeschuetzt) == 1);
    const QByteArray vorher = u.inhalt(u.app.LektionPfad);
    MappenImport imp(u.app);
    bool aufgefrischt = false;
    u.app.ExportVonDisplay = true;
    // displayAktualisieren is the hook that refreshes the unit table; it must not run after a
    // failed save.
    imp.displayAktualisieren = [&] { aufgefrischt = true; };
    QVERIFY(imp.OpenExcelFile(pfad));
    QVERIFY(imp.ImportFromExcel(QStringLiteral("B"), ImportOptionen{0, 1, 2, false}));
    // Only the save's write-protection message, with no count of imported words after it.
    QCOMPARE(u.texte().size(), 1);
    QVERIFY2(u.texte()[0].contains(QStringLiteral("write-protected")), qPrintable(u.texte()[0]));
    QCOMPARE(woerter(u.app), (QStringList{"uno|eins|", "dos|zwei|"}));
    QCOMPARE(u.inhalt(u.app.LektionPfad), vorher);
    QVERIFY(!aufgefrischt);
}

void TstMappenImport::tabelleWirdAufgefrischt_data() {
    QTest::addColumn<bool>("vonDisplay");
    QTest::addColumn<QString>("zelle");
    QTest::addColumn<bool>("aufgefrischt");
    QTest::newRow("from the unit table") << true << "tres" << true;
    QTest::newRow("from the main window") << false << "tres" << false;
    // An empty foreign cell gives nothing to import, so there is no refresh even from the table.
    QTest::newRow("nothing imported") << true << "" << false;
}

void TstMappenImport::tabelleWirdAufgefrischt() {
    QFETCH(bool, vonDisplay);
    QFETCH(QString, zelle);
    QFETCH(bool, aufgefrischt);
    MappenUmgebung u;
    const QString pfad =
        mappe(u, QStringLiteral("w.xlsx"), {blatt(QStringLiteral("B"), {{1, "three", zelle}})});
    u.app.ExportVonDisplay = vonDisplay;
    MappenImport imp(u.app);
    int aufrufe = 0;
    // The refresh runs after the save: at that point the unit already counts the one imported
    // word.
    imp.displayAktualisieren = [&] {
        ++aufrufe;
        QCOMPARE(u.app.VokabelAnzahl, 1); // the table is refilled from the saved words
    };
    QVERIFY(imp.OpenExcelFile(pfad));
    QVERIFY(imp.ImportFromExcel(QStringLiteral("B"), ImportOptionen{0, 1, 2, false}));
    QCOMPARE(aufrufe, aufgefrischt ? 1 : 0);
}

// What the export writes, the import reads back, header row skipped.
void TstMappenImport::unsereMappeZurueck() {
    const QList<MappenUmgebung::Wort> liste{
        {QStringLiteral("la casa"), QStringLiteral("das Haus"), QStringLiteral("f.")},
        {QStringLiteral("日本"), QStringLiteral("Japan"), QString()}};
    MappenUmgebung u(liste);
    MappenExport exp(u.app);
    const QString pfad = u.pfad(QStringLiteral("rund.xlsx"));
    QVERIFY(exp.CreateExcelFile(pfad));
    // Default options on both sides; the import skips the header row the export wrote.
    QVERIFY(exp.ExportToExcel(QStringLiteral("W"), ExportOptionen{}, std::nullopt));
    MappenImport imp(u.app);
    QVERIFY(imp.OpenExcelFile(pfad));
    QVERIFY(imp.ImportFromExcel(QStringLiteral("W"), ImportOptionen{}));
    QCOMPARE(woerter(u.app),
             (QStringList{"la casa|das Haus|f.", "日本|Japan|", "la casa|das Haus|f.", "日本|Japan|"}));
}

// Memory that cannot be had while a workbook is read ends as the import's message, wherever it runs short:
// the stream of an .xls file, its cells, the shared strings an .xlsx file reads on a thread of their own.
void TstMappenImport::speicherFehlt_data() {
    QTest::addColumn<QString>("fall");
    // mib is a limit in MiB; it is shifted left by 20 for bytes when passed to imKind.
    QTest::addColumn<int>("mib"); // what the child may take beyond the test's memory
    QTest::addColumn<QStringList>("meldungen");
    const QStringList nichtGeoeffnet{"The file 'w.xls' could not be opened!"};
    const QStringList gescheitert{"Import failed!"};
    // The address sanitizer ends the program where memory runs out, so its build has only the rows with room.
    if (SpeicherMessbar) {
        // The same BIFF2 sheet fails at opening with 1 MiB and while reading its cells with 6 MiB.
        QTest::newRow("BIFF2 worksheet, no room for its stream") << "biff2" << 1 << nichtGeoeffnet;
        QTest::newRow("BIFF2 worksheet, no room for its cells") << "biff2" << 6 << gescheitert;
        QTest::newRow("compound document, no room for its stream") << "xls" << 8 << nichtGeoeffnet;
        QTest::newRow(".xlsx, no room for the shared strings") << "xlsx" << 16 << gescheitert;
    }
    // The "room" rows prove that the same files import fine with 1024 MiB.
    QTest::newRow("BIFF2 worksheet, room") << "biff2" << 1024 << QStringList{"Imported 3 words."};
    QTest::newRow("compound document, room") << "xls" << 1024 << QStringList{"One word was import."};
    QTest::newRow(".xlsx, room") << "xlsx" << 1024 << QStringList{"One word was import."};
}

void TstMappenImport::speicherFehlt() {
    QFETCH(QString, fall);
    QFETCH(int, mib);
    QFETCH(QStringList, meldungen);
    MappenUmgebung u;
    QString pfad = u.pfad(QStringLiteral("w.xls"));
    QString blatt = QStringLiteral("Sheet1");
    if (fall == u"biff2") {
        QVERIFY(u.schreiben(pfad, vollesBlatt()));
    } else if (fall == u"xls") {
        // 32 MiB of empty records after the words of row 2 (cells A and D)
        bool ok = false;
        // The script writes the .xls whose sheet is "Blatt", with the records the comment above
        // describes.
        mappentest::skript({QStringLiteral("biff"), pfad, QStringLiteral("continue-flut")}, &ok);
        QVERIFY(ok);
        blatt = QStringLiteral("Blatt");
    } else {
        // 20000 shared strings of 1000 characters; the words are the last of them
        pfad = u.pfad(QStringLiteral("w.xlsx"));
        blatt = QStringLiteral("B");
        // Twenty thousand strings of 1000 characters, about 20 million characters that the
        // shared-string reader has to hold.
        const QString texte = QStringLiteral("<si><t>%1</t></si>").arg(QString(1000, u'x')).repeated(20000);
        // A1 and D1 both point at index 19999, the last of the 20000 strings, so every string must
        // be read before the words are known.
        const QString zeile = QStringLiteral(R"(<row r="1"><c r="A1" t="s"><v>19999</v></c>)"
                                             R"(<c r="D1" t="s"><v>19999</v></c></row>)");
        const QJsonArray blaetter{QJsonObject{{"name", blatt}, {"daten", zeile}}};
        QVERIFY(mappentest::machen(QStringLiteral("roh"), pfad, {{"blaetter", blaetter}, {"texte", texte}}));
    }
    // The import runs in a child under the memory limit, and only the recorded messages, joined by
    // newlines, come back to the test.
    const QByteArray antwort = imKind(
        [&]() -> QByteArray {
            MappenImport imp(u.app);
            if (imp.OpenExcelFile(pfad))
                imp.ImportFromExcel(blatt, ImportOptionen{0, 3, 5, false});
            return u.texte().join(u'\n').toUtf8();
        },
        rlim_t(mib) << 20);
    QCOMPARE(QString::fromUtf8(antwort).split(u'\n'), meldungen);
}

void TstMappenImport::dialogListetBlaetter_data() {
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("two sheets") << "zwei" << QStringList{"Erste", "Zweite"} << "";
    // A workbook with no sheets, a text file and a missing file all list only the "<No table>"
    // placeholder.
    QTest::newRow("no sheets") << "ohne" << QStringList{"<No table>"} << "";
    QTest::newRow("not a workbook") << "text" << QStringList{"<No table>"}
                                    << "The file 'w.xlsx' could not be opened!";
    // A missing file gives no message while a name is typed; the text file, which exists but is no
    // workbook, does.
    QTest::newRow("no such file") << "fehlt" << QStringList{"<No table>"} << "";
}

void TstMappenImport::dialogListetBlaetter() {
    QFETCH(QString, fall);
    QFETCH(QStringList, liste);
    QFETCH(QString, meldung);
    MappenUmgebung u;
    const QString pfad = u.pfad(QStringLiteral("w.xlsx"));
    if (fall == u"zwei") {
        QVERIFY(!mappe(u, QStringLiteral("w.xlsx"),
                       {blatt(QStringLiteral("Erste"), {}), blatt(QStringLiteral("Zweite"), {})})
                     .isEmpty());
    } else if (fall == u"ohne") {
        QVERIFY(
            mappentest::machen(QStringLiteral("roh"), pfad, {{QStringLiteral("blaetter"), QJsonArray()}}));
    } else if (fall == u"text") {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("house;casa\n");
    }
    frmImport dlg(u.app);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Word Import [Spanish - Lesson 1]"));
    auto* name = dlg.findChild<QLineEdit*>(QStringLiteral("Dateiname"));
    QCOMPARE(name->text(), QStringLiteral("<No file selected>"));
    // Setting the text alone fills the sheet list; no button press is needed.
    name->setText(pfad);
    auto* blaetter = dlg.findChild<QComboBox*>(QStringLiteral("TabellenBlatt"));
    QStringList gelistet;
    for (int i = 0; i < blaetter->count(); ++i)
        gelistet << blaetter->itemText(i);
    QCOMPARE(gelistet, liste);
    QCOMPARE(blaetter->currentIndex(), 0);
    const bool offen = fall == u"zwei";
    // The import controls are enabled only when real sheets are listed. The file name, chooser and
    // Cancel stay usable in every case.
    for (const char* n :
         {"TabellenBlatt", "DeuSpalte", "FreSpalte", "AnmSpalte", "ErsteZeileIgnorieren", "cmdImportieren"})
        QCOMPARE(dlg.findChild<QWidget*>(QLatin1String(n))->isEnabled(), offen);
    for (const char* n : {"Dateiname", "DateiWaehlen", "cmdAbbrechen"})
        QVERIFY(dlg.findChild<QWidget*>(QLatin1String(n))->isEnabled());
    QCOMPARE(u.texte(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
}

void TstMappenImport::dialogMeldungen_data() {
    QTest::addColumn<int>("anm");
    QTest::addColumn<bool>("dateiWeg");
    QTest::addColumn<QString>("meldung");
    // Annotation index 0 equals the default German column 0.
    QTest::newRow("column twice") << 0 << false
                                  << "You can only select each column once for being source of information! ";
    // The file is removed after the name was entered, so the check at import time finds it gone.
    QTest::newRow("file gone") << 2 << true << "The given file does not exist!";
}

void TstMappenImport::dialogMeldungen() {
    QFETCH(int, anm);
    QFETCH(bool, dateiWeg);
    QFETCH(QString, meldung);
    MappenUmgebung u;
    const QString pfad = mappe(u, QStringLiteral("w.xlsx"), {blatt(QStringLiteral("B"), {{1, "a", "b"}})});
    frmImport dlg(u.app);
    dlg.show();
    dlg.findChild<QLineEdit*>(QStringLiteral("Dateiname"))->setText(pfad);
    dlg.findChild<QComboBox*>(QStringLiteral("AnmSpalte"))->setCurrentIndex(anm);
    if (dateiWeg)
        QVERIFY(QFile::remove(pfad));
    dlg.cmdImportieren_Click();
    QCOMPARE(u.texte(), QStringList{meldung});
    QCOMPARE(u.ui.meldungen[0].stil, int(UserInterface::Critical));
    QCOMPARE(u.ui.meldungen[0].titel, QStringLiteral("Word Import"));
    QVERIFY(dlg.isVisible());
    // Neither check imports anything, and the dialog stays open.
    QCOMPARE(u.app.VokabelAnzahl, 0);
}

// The committed .xls file, through the dialog as the user works it.
void TstMappenImport::xlsUeberDenDialog() {
    MappenUmgebung u;
    const QString pfad = u.pfad(QStringLiteral("vokabeln.xls"));
    // MORV_MAPPEN_DATEN is the folder of committed test workbooks; the copy keeps the original
    // unchanged.
    QVERIFY(QFile::copy(QStringLiteral(MORV_MAPPEN_DATEN "/vokabeln.xls"), pfad));
    frmImport dlg(u.app);
    dlg.show();
    dlg.findChild<QLineEdit*>(QStringLiteral("Dateiname"))->setText(pfad);
    // The dialog selects the "Vokabeln" sheet and ticks "skip first row" for this file by itself.
    QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("TabellenBlatt"))->currentText(),
             QStringLiteral("Vokabeln"));
    QVERIFY(dlg.findChild<QCheckBox*>(QStringLiteral("ErsteZeileIgnorieren"))->isChecked());
    // A real click rather than cmdImportieren_Click, so the button's connection is exercised too.
    dlg.findChild<QPushButton*>(QStringLiteral("cmdImportieren"))->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(u.texte(), QStringList{"Imported 5 words."});
    QCOMPARE(gespeichert(u), (QStringList{"la casa|house|noun", "decir 'sí'|to say 'yes'|",
                                          "2.5|two and a half|a number", "3|third|", "2024-03-05|day|"}));
}

void TstMappenImport::einstellungenBleiben() {
    MappenUmgebung u;
    const QString pfad = u.app.ProgrammPfad + QStringLiteral("/import.xlsx");
    // The data sits on the second sheet; the first is empty.
    QJsonArray b{blatt(QStringLiteral("Erste"), {}), blatt(QStringLiteral("Zweite"), {{1, "x", "y", "z"}})};
    QVERIFY(mappentest::machen(QStringLiteral("schreiben"), pfad, {{QStringLiteral("blaetter"), b}}));
    {
        frmImport dlg(u.app);
        dlg.show();
        dlg.findChild<QLineEdit*>(QStringLiteral("Dateiname"))->setText(pfad);
        dlg.findChild<QComboBox*>(QStringLiteral("TabellenBlatt"))->setCurrentIndex(1);
        // German from column C (index 2) and foreign from A (index 0), so the row x,y,z gives
        // "x|z|".
        dlg.findChild<QComboBox*>(QStringLiteral("DeuSpalte"))->setCurrentIndex(2);
        dlg.findChild<QComboBox*>(QStringLiteral("FreSpalte"))->setCurrentIndex(0);
        dlg.findChild<QComboBox*>(QStringLiteral("AnmSpalte"))->setCurrentIndex(5);
        dlg.findChild<QCheckBox*>(QStringLiteral("ErsteZeileIgnorieren"))->setChecked(false);
        dlg.cmdImportieren_Click();
        QCOMPARE(u.texte(), QStringList{"One word was import."});
        QCOMPARE(woerter(u.app), QStringList{"x|z|"});
    }
    const Einstellungsspeicher s;
    // The file lies in the program folder, so only its relative name is stored.
    QCOMPARE(s.leseText(Einstellung::VokabelImport, u"Dateiname", QString()), QStringLiteral("import.xlsx"));
    QCOMPARE(s.lese(Einstellung::ImportTabellenBlatt), 1);
    frmImport wieder(u.app);
    QCOMPARE(wieder.findChild<QLineEdit*>(QStringLiteral("Dateiname"))->text(), pfad);
    // The sheet index is stored as 1, but a new dialog starts at index 0.
    QCOMPARE(wieder.findChild<QComboBox*>(QStringLiteral("TabellenBlatt"))->currentIndex(),
             0); // never read back
    QCOMPARE(wieder.findChild<QComboBox*>(QStringLiteral("DeuSpalte"))->currentIndex(), 2);
    QCOMPARE(wieder.findChild<QComboBox*>(QStringLiteral("FreSpalte"))->currentIndex(), 0);
    QCOMPARE(wieder.findChild<QComboBox*>(QStringLiteral("AnmSpalte"))->currentText(),
             QStringLiteral("<Do not import>"));
    QVERIFY(!wieder.findChild<QCheckBox*>(QStringLiteral("ErsteZeileIgnorieren"))->isChecked());
}

void TstMappenImport::dateiWaehlen() {
    MappenUmgebung u;
    QList<MappenDateiWunsch> wuensche;
    setzeMappenDateiWahl([&](const MappenDateiWunsch& w) {
        wuensche << w;
        // An empty answer means the chooser was cancelled, so the placeholder name stays.
        return QString();
    });
    frmImport dlg(u.app);
    dlg.findChild<QToolButton*>(QStringLiteral("DateiWaehlen"))->click();
    QCOMPARE(wuensche.size(), 1);
    QVERIFY(!wuensche[0].speichern);
    // Import offers both .xls and .xlsx and opens files rather than saving them, unlike the
    // export's chooser.
    QCOMPARE(wuensche[0].filter, QStringLiteral("Microsoft Excel-Dateien (*.xls *.xlsx)"));
    QCOMPARE(wuensche[0].titel, QStringLiteral("Select file ..."));
    QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("Dateiname"))->text(),
             QStringLiteral("<No file selected>"));
}

QTEST_MAIN(TstMappenImport)
#include "tst_mappenimport.moc"
