/*
 * Lets a Python helper write an .xlsx workbook from a JSON description, imports its sheet of words
 * through MappenImport, and checks the words stored, the single message shown and the import's
 * answer. The same rows are written once in the 1900 and once in the 1904 date system, and once
 * more with a cell whose formula result is an error.
 */
#include "../mappe/mappentest.h"
#include "mappenumgebung.h"
#include "testausgang.h"
#include "words/mappenimport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTest>

namespace {

// A workbook as spreadsheet programs write it: made by openpyxl, with formulas given their stored results
// and some texts moved into the shared-string table.
QJsonObject auftrag(bool epoch1904) {
    // Each row is a number and three cells; objects stand for a date, a time or a date with time,
    // and null stands for an empty cell.
    const QJsonArray zeilen{
        QJsonArray{1, "house", "casa", "noun"},
        QJsonArray{2, "to say \"yes\"", "decir", QJsonValue::Null},
        QJsonArray{3, "x", "gatos", "x"},
        QJsonArray{4, true, "verdadero", false},
        QJsonArray{5, QJsonObject{{"datum", "2024-03-05"}}, "fecha", QJsonObject{{"zeit", "13:45:00"}}},
        QJsonArray{6, 2.5, "dos y medio", QJsonObject{{"datumzeit", "2024-03-05T13:45:07"}}},
        QJsonArray{7, "x", "wahr", "x"},
    };
    // Raw cell XML that replaces what the helper wrote: t="s" cells point by index into the
    // geteilt list, so A1 is house, B1 casa and C7 über, and the formula cells carry their stored
    // results cats, 5 and a true boolean.
    const QJsonObject ersetzt{
        {"A1", R"(<c r="A1" t="s"><v>0</v></c>)"},
        {"B1", R"(<c r="B1" t="s"><v>1</v></c>)"},
        {"A3", R"(<c r="A3" t="str"><f>LOWER("CATS")</f><v>cats</v></c>)"},
        {"C3", R"(<c r="C3"><f>2+3</f><v>5</v></c>)"},
        {"A7", R"(<c r="A7" t="b"><f>1=1</f><v>1</v></c>)"},
        {"C7", R"(<c r="C7" t="s"><v>2</v></c>)"},
    };
    return {{"name", "Words"},
            {"epoch1904", epoch1904},
            {"zeilen", zeilen},
            {"ersetzt", ersetzt},
            {"geteilt", QJsonArray{"house", "casa", "über"}}};
}

} // namespace

class TstXlsxImport : public QObject {
    Q_OBJECT

private slots:
    void fremdeMappe_data();
    void fremdeMappe();
};

void TstXlsxImport::fremdeMappe_data() {
    QTest::addColumn<QJsonObject>("mappe");
    QTest::addColumn<QStringList>("erwartet");
    QTest::addColumn<QString>("meldung");
    // Each entry joins the three imported fields with |: formulas arrive as their stored results,
    // booleans as TRUE and FALSE, dates as ISO text, an empty cell as nothing, and the double
    // quotes of the second word as single quotes.
    const QStringList woerter{
        "casa|house|noun",      "decir|to say 'yes'|",       "gatos|cats|5",
        "verdadero|TRUE|FALSE", "fecha|2024-03-05|13:45:00", "dos y medio|2.5|2024-03-05 13:45:07",
        "wahr|TRUE|über"};
    QTest::newRow("1900 date system") << auftrag(false) << woerter << "Imported 7 words.";
    QTest::newRow("1904 date system") << auftrag(true) << woerter << "Imported 7 words.";
    QJsonObject fehler = auftrag(false);
    QJsonObject ersetzt = fehler["ersetzt"].toObject();
    // The single error value in A7 fails the whole import, and no word is stored.
    ersetzt["A7"] = R"(<c r="A7" t="e"><f>1/0</f><v>#DIV/0!</v></c>)";
    fehler["ersetzt"] = ersetzt;
    QTest::newRow("a formula whose stored result is an error") << fehler << QStringList() << "Import failed!";
}

// Every word of a workbook another program wrote arrives as the cell shows it.
void TstXlsxImport::fremdeMappe() {
    QFETCH(QJsonObject, mappe);
    QFETCH(QStringList, erwartet);
    QFETCH(QString, meldung);
    // Without the interpreter the workbook can't be written.
    if (!QFile::exists(mappentest::python()))
        MORV_NICHT_INSTALLIERT("no python3 to write the workbook with");
    MappenUmgebung u;
    const QString pfad = u.pfad(QStringLiteral("fremd.xlsx"));
    QVERIFY(mappentest::machen(QStringLiteral("fremd"), pfad, mappe));
    MappenImport imp(u.app);
    QVERIFY(imp.OpenExcelFile(pfad));
    // The import answers true exactly when words are expected to arrive.
    QCOMPARE(imp.ImportFromExcel(QStringLiteral("Words"), ImportOptionen{0, 1, 2, false}),
             !erwartet.isEmpty());
    QCOMPARE(woerter(u.app), erwartet);
    QCOMPARE(u.texte(), QStringList{meldung});
}

int main(int argc, char** argv) {
    return Testausgang::ausfuehren<QCoreApplication, TstXlsxImport>(argc, argv);
}
#include "tst_xlsximport.moc"
