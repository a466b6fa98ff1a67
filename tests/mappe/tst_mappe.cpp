/*
 * Checks the workbook layer in two ways. The rules for number text, number formats, date text and
 * sheet names run alone through data rows. Whole .xlsx and .xls files are opened with MappeOeffnen
 * and read sheet by sheet into a Blattinhalt. Files come from our own MappenSchreiber, from the
 * mappentest helper fed a JSON order (typed cells, or raw sheet XML in the "roh" mode), or from a
 * stored .xls copied into place. Each test puts its file under env_.pfad, opens it and compares
 * single cells, with rows and columns counted from 1. The expected values pin down the reader's
 * limits: rows past 65536 and columns past the fifth read as empty, and damaged input fails
 * instead of giving a sheet.
 */
#include "mappe/blattname.h"
#include "mappe/mappeoeffnen.h"
#include "mappe/mappenschreiber.h"
#include "mappe/zellwert.h"
#include "mappentest.h"
#include "testausgang.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTest>
#include <cmath>

namespace {

// One entry of the "blaetter" array for the "roh" mode: the sheet's name, and the raw XML of its
// rows under "daten".
QJsonObject blatt(const QString& name, const QString& daten) {
    return {{QStringLiteral("name"), name}, {QStringLiteral("daten"), daten}};
}

// Wraps sheet entries into an order object; callers add keys such as "texte", "formate" or
// "datum1904" to it afterwards. An empty array gives a workbook without sheets, as
// mappeOhneBlaetter uses.
QJsonObject rohAuftrag(const QJsonArray& blaetter) {
    return {{QStringLiteral("blaetter"), blaetter}};
}

// True only if the file opened and every byte was written. An empty array writes an empty file and
// still succeeds, which keineMappe's "empty" row relies on.
bool schreiben(const QString& pfad, const QByteArray& daten) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
}

// The shown text only; tests that must tell an empty cell from other cells compare its art
// instead.
QString text(const Blattinhalt& b, int zeile, int spalte) {
    return b.zelle(zeile, spalte).text;
}

// The bytes this process has read so far through its file descriptors; -1 when the system does not say.
qint64 gelesenAusDateien() {
    // rchar counts every byte passed through read-like calls, whether it came from disk or cache,
    // so the same work gives the same count on a busy machine. Without procfs the open fails and
    // the answer is -1.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : io.readAll().split('\n')) {
        // The number follows the six characters of "rchar:"; trimmed() drops the spaces before it.
        if (zeile.startsWith("rchar:"))
            return zeile.mid(6).trimmed().toLongLong();
    }
    return -1;
}

} // namespace

// QTest runs the private slots in the order declared, and each _data slot feeds its rows to the
// slot of the same name.
class TstMappe : public QObject {
    Q_OBJECT

private slots:
    void zahlAlsText_data();
    void zahlAlsText();
    void zahlformat_data();
    void zahlformat();
    void datumAlsText_data();
    void datumAlsText();
    void blattname_data();
    void blattname();

    void unsereMappeZurueckgelesen();
    void openpyxlZellarten();
    void gespeicherteErgebnisseUndTexte();
    void datumssystem1904UndAbsoluteTeile();
    void zeilenHinter65536WerdenUebergangen();
    void millionZeilen();
    void mappeOhneBlaetter();
    void xlsDatei();
    void keineMappe_data();
    void keineMappe();

private:
    // Hands each test a path for its files; several rows reuse one name, as keineMappe writes
    // kaputt.xlsx for every row.
    TestEnv env_;
};

void TstMappe::zahlAlsText_data() {
    QTest::addColumn<double>("zahl");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 3.0 << "3";
    QTest::newRow("half") << 2.5 << "2.5";
    // 0.1 + 0.2 is 0.30000000000000004 as a double. The row expects the short form a cell shows,
    // at most fifteen significant digits, and the last row shows that fifteen whole digits are
    // kept.
    QTest::newRow("sum shown as the cell shows it") << 0.1 + 0.2 << "0.3";
    QTest::newRow("negative") << -12.75 << "-12.75";
    QTest::newRow("zero") << 0.0 << "0";
    // Exponents carry a sign and at least two digits: 1e20 gives 1E+20, and 1.5e-7 gives 1.5E-07.
    QTest::newRow("large") << 1e20 << "1E+20";
    QTest::newRow("small") << 1.5e-7 << "1.5E-07";
    QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
}

void TstMappe::zahlAlsText() {
    QFETCH(double, zahl);
    QFETCH(QString, text);
    QCOMPARE(ZahlAlsText(zahl), text);
}

void TstMappe::zahlformat_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("art");
    // The enum goes into int columns so QTest rows can carry it; zahlformat casts its result to
    // int to compare.
    const int zahl = int(Zahlformat::Zahl), datum = int(Zahlformat::Datum), zeit = int(Zahlformat::Zeit),
              beides = int(Zahlformat::DatumZeit), stunden = int(Zahlformat::Stunden),
              minuten = int(Zahlformat::Minuten), sekunden = int(Zahlformat::Sekunden);
    // Built-in ids with no code of their own: 14, 21 and 22 map to date, time and both, while 0, 2
    // and 49 stay numbers.
    QTest::newRow("general") << 0 << "" << zahl;
    QTest::newRow("two decimals") << 2 << "" << zahl;
    QTest::newRow("built-in date") << 14 << "" << datum;
    QTest::newRow("built-in time") << 21 << "" << zeit;
    QTest::newRow("built-in date and time") << 22 << "" << beides;
    QTest::newRow("text") << 49 << "" << zahl;
    QTest::newRow("own date") << 164 << "dd/mm/yyyy" << datum;
    QTest::newRow("own month") << 165 << "mmm" << datum;
    QTest::newRow("own time") << 166 << "h:mm AM/PM" << zeit;
    // Only brackets around h, m or s mean elapsed time. A colour name in brackets does not count,
    // and [HH] in capitals still counts as hours.
    QTest::newRow("elapsed hours") << 167 << "[h]:mm:ss" << stunden;
    QTest::newRow("elapsed hours, two digits, after a colour") << 167 << "[Red][HH]:mm" << stunden;
    QTest::newRow("elapsed minutes") << 167 << "[mm]:ss" << minuten;
    QTest::newRow("elapsed seconds") << 167 << "[ss].00" << sekunden;
    // Seconds come first here, yet minutes win, because the largest bracketed unit decides.
    QTest::newRow("the largest elapsed unit counts") << 167 << "[s] [m]" << minuten;
    QTest::newRow("built-in elapsed hours") << 46 << "" << stunden;
    // Id 45 has no bracket, so its minutes are a clock time; id 46 counts elapsed hours.
    QTest::newRow("built-in minutes are a time") << 45 << "" << zeit;
    QTest::newRow("own date and time") << 168 << "yyyy-mm-dd hh:mm" << beides;
    // Letters in quotes or after a backslash are literal, so a d, m or y there makes no date;
    // General with a quoted m stays a number too.
    QTest::newRow("quoted letters") << 169 << "0.00\" days\"" << zahl;
    QTest::newRow("colour and currency") << 170 << "[Red][$-407]#,##0.00" << zahl;
    QTest::newRow("escaped letter") << 171 << "0\\d" << zahl;
    QTest::newRow("general with text") << 172 << "General\" m\"" << zahl;
    // The E of a scientific format, in either case and with either sign, is never taken for a date
    // part.
    QTest::newRow("scientific") << 173 << "0.00E+00" << zahl;
    QTest::newRow("scientific, negative exponent") << 174 << "0.000E-00" << zahl;
    QTest::newRow("engineering") << 175 << "##0.0E+0" << zahl;
    QTest::newRow("scientific, small letter") << 176 << "0.0e+0" << zahl;
    // Here e stands as a date part, the era year, whether it comes first or last in the code.
    QTest::newRow("era year") << 177 << "[$-411]ge.m.d" << datum;
    QTest::newRow("era year at the end") << 178 << "m/d/e" << datum;
    // A built-in id the workbook gives a code of its own shows by that code.
    QTest::newRow("East Asian date id left undefined") << 52 << "" << datum;
    QTest::newRow("East Asian date id defined as a time") << 52 << "hh\":\"mm AM/PM" << zeit;
    QTest::newRow("built-in date id defined as a number") << 14 << "0.00" << zahl;
}

void TstMappe::zahlformat() {
    QFETCH(int, id);
    QFETCH(QString, code);
    QFETCH(int, art);
    QCOMPARE(int(ZahlformatBestimmen(id, code)), art);
}

void TstMappe::datumAlsText_data() {
    QTest::addColumn<double>("serial");
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("system1904");
    QTest::addColumn<QString>("text");
    // Serial 45356 is 2024-03-05. The fraction .57299768519 of a day is 49507 seconds, which is
    // 13:45:07.
    QTest::newRow("date") << 45356.0 << int(Zahlformat::Datum) << false << "2024-03-05";
    QTest::newRow("date and time") << 45356.57299768519 << int(Zahlformat::DatumZeit) << false
                                   << "2024-03-05 13:45:07";
    QTest::newRow("time") << 0.5729166666666666 << int(Zahlformat::Zeit) << false << "13:45:00";
    QTest::newRow("first day") << 1.0 << int(Zahlformat::Datum) << false << "1900-01-01";
    // Serial 60 would be a 29 February 1900 that never existed, so 59 and 61 lie on either side of
    // it.
    QTest::newRow("before the missing leap day") << 59.0 << int(Zahlformat::Datum) << false << "1900-02-28";
    QTest::newRow("after it") << 61.0 << int(Zahlformat::Datum) << false << "1900-03-01";
    // In the 1904 system serial 0 is the first day, and every serial lands 1462 days later than in
    // the 1900 system: 45356 gives 2028-03-06 instead of 2024-03-05.
    QTest::newRow("1904 system") << 0.0 << int(Zahlformat::Datum) << true << "1904-01-01";
    QTest::newRow("a second short of midnight rounds up")
        << 45356.99999999 << int(Zahlformat::DatumZeit) << false << "2024-03-06 00:00:00";
    // Once seconds are shown, 86399.6 seconds rounds to 86400 and carries into the next day. A
    // date shown alone is not rounded to the second, so it stays on the 5th.
    const double knapp = 45356 + 86399.6 / 86400; // 2024-03-05 23:59:59.6
    QTest::newRow("just before midnight, the date alone is that day")
        << knapp << int(Zahlformat::Datum) << false << "2024-03-05";
    QTest::newRow("just before midnight, a time shown rounds into the next day")
        << knapp << int(Zahlformat::DatumZeit) << false << "2024-03-06 00:00:00";
    QTest::newRow("just before midnight, the time alone rounds to midnight")
        << knapp << int(Zahlformat::Zeit) << false << "00:00:00";
    QTest::newRow("just before midnight in the 1904 system")
        << knapp << int(Zahlformat::Datum) << true << "2028-03-06";
    // A date alone still snaps to midnight when it falls short by a tiny margin only: these rows
    // place that margin above 0.00009 and below 0.0005 seconds.
    QTest::newRow("the nearest number below midnight is midnight")
        << std::nextafter(45357.0, 0.0) << int(Zahlformat::Datum) << false << "2024-03-06";
    QTest::newRow("a ten-thousandth of a second short of midnight is midnight")
        << 45357 - 0.00009 / 86400 << int(Zahlformat::Datum) << false << "2024-03-06";
    QTest::newRow("half a millisecond short of midnight is still that day")
        << 45357 - 0.0005 / 86400 << int(Zahlformat::Datum) << false << "2024-03-05";
    // A negative serial is no date and falls back to the number's text.
    QTest::newRow("negative is no date") << -3.0 << int(Zahlformat::Datum) << false << "-3";
    const int stunden = int(Zahlformat::Stunden);
    // 10.6320601851852 days is 918610 seconds. That is 255 hours 10:10, or 15310 minutes 10
    // seconds, or the seconds alone.
    QTest::newRow("elapsed hours past a day") << 10.6320601851852 << stunden << false << "255:10:10";
    QTest::newRow("elapsed minutes past an hour")
        << 10.6320601851852 << int(Zahlformat::Minuten) << false << "15310:10";
    QTest::newRow("elapsed seconds past a minute")
        << 10.6320601851852 << int(Zahlformat::Sekunden) << false << "918610";
    QTest::newRow("36 elapsed hours") << 1.5 << stunden << false << "36:00:00";
    QTest::newRow("elapsed hours, the same in the 1904 system") << 1.5 << stunden << true << "36:00:00";
    // Elapsed hours below ten keep two digits: 0.0625 days is 1.5 hours, shown as 01:30:00.
    QTest::newRow("elapsed hours under ten") << 0.0625 << stunden << false << "01:30:00";
    QTest::newRow("no time elapsed") << 0.0 << stunden << false << "00:00:00";
    // One day plus 3599.6 seconds is 89999.6 seconds, which rounds to 90000, exactly 25 hours. The
    // carry runs through minutes into hours.
    QTest::newRow("rounded seconds carry into the hour")
        << 1 + 3599.6 / 86400 << stunden << false << "25:00:00";
    QTest::newRow("negative elapsed time is a number") << -1.5 << stunden << false << "-1.5";
}

void TstMappe::datumAlsText() {
    QFETCH(double, serial);
    QFETCH(int, art);
    QFETCH(bool, system1904);
    QFETCH(QString, text);
    QCOMPARE(DatumAlsText(serial, Zahlformat(art), system1904), text);
}

void TstMappe::blattname_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("gueltig");
    QTest::newRow("plain") << "Lesson 1" << true;
    QTest::newRow("non-ASCII") << u"Übung – Straße"_qs << true;
    // 31 characters pass and 32 fail.
    QTest::newRow("31 characters") << QString(31, u'x') << true;
    QTest::newRow("32 characters") << QString(32, u'x') << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("colon") << "a:b" << false;
    QTest::newRow("question mark") << "a?" << false;
    QTest::newRow("star") << "a*" << false;
    QTest::newRow("brackets") << "[a]" << false;
    // An apostrophe is refused only at either end; Tom's passes.
    QTest::newRow("leading apostrophe") << "'a" << false;
    QTest::newRow("trailing apostrophe") << "a'" << false;
    QTest::newRow("inner apostrophe") << "Tom's" << true;
    QTest::newRow("tab") << "a\tb" << false;
    // A name may be refused though every character is allowed, as this reserved word shows.
    QTest::newRow("reserved") << "history" << false;
}

void TstMappe::blattname() {
    QFETCH(QString, name);
    QFETCH(bool, gueltig);
    QCOMPARE(BlattnameGueltig(name), gueltig);
    // blattAnlegen must accept and refuse exactly the names BlattnameGueltig does.
    MappenSchreiber s(env_.pfad(QStringLiteral("blatt.xlsx")));
    QCOMPARE(s.blattAnlegen(name), gueltig);
}

// What our writer makes, our reader reads back unchanged, whatever the text holds.
void TstMappe::unsereMappeZurueckgelesen() {
    // A cell of 5004 characters must come back whole, its end included.
    const QString lang = QString(5000, u'ä') + QStringLiteral("Ende");
    // _x000D_ written as literal text must survive. The reader turns that escape into a carriage
    // return, as gespeicherteErgebnisseUndTexte shows, so the writer must keep a literal one apart
    // from it.
    const QString steuer = QStringLiteral("eins\r\nzwei\tdrei _x000D_ vier");
    const QString pfad = env_.pfad(QStringLiteral("rund.xlsx"));
    MappenSchreiber s(pfad);
    QVERIFY(s.blattAnlegen(QStringLiteral("Wörter")));
    s.spalteFormatieren(2, true);
    QVERIFY(s.zelle(1, 1, QStringLiteral("Deutsch:"), true));
    QVERIFY(s.zelle(2, 1, QStringLiteral("say \"hi\"")));
    QVERIFY(s.zelle(2, 2, lang));
    QVERIFY(s.zelle(3, 5, steuer));
    QVERIFY(s.zelle(3, 6, QStringLiteral("column six")));
    QVERIFY(s.zelle(4, 2, QStringLiteral("日本語 😀")));
    s.spaltenbreite(1, 50);
    // Reading starts only after fertigstellen reports no error.
    QCOMPARE(s.fertigstellen(), Schreibfehler::Keiner);

    auto leser = MappeOeffnen(pfad);
    QVERIFY(leser);
    QCOMPARE(leser->blattNamen(), QStringList{QStringLiteral("Wörter")});
    Blattinhalt b;
    QVERIFY(leser->blattLesen(QStringLiteral("Wörter"), b));
    QCOMPARE(text(b, 1, 1), QStringLiteral("Deutsch:"));
    QCOMPARE(text(b, 2, 1), QStringLiteral("say \"hi\""));
    QCOMPARE(text(b, 2, 2), lang);
    QCOMPARE(text(b, 3, 5), steuer);
    QCOMPARE(b.zelle(3, 6).art, Zellwert::Art::Leer); // beyond column 5
    QCOMPARE(text(b, 4, 2), QStringLiteral("日本語 😀"));
    QVERIFY(!leser->blattLesen(QStringLiteral("wörter"), b)); // names are exact
}

void TstMappe::openpyxlZellarten() {
    // The leading number of each array is its row; the values after it fill columns A onward, and
    // an object gives a typed value such as a date, a time, a formula or an error.
    const QJsonArray zeilen{
        QJsonArray{1, "text", 3, 2.5, true, QJsonObject{{"datum", "2024-03-05"}}},
        QJsonArray{2, QJsonObject{{"datumzeit", "2024-03-05T13:45:07"}}, QJsonObject{{"zeit", "13:45:00"}},
                   QJsonObject{{"formel", "=1+2"}}, QJsonObject{{"fehler", "#N/A"}}, false},
        QJsonArray{4, "merged", QJsonValue::Null, "after"},
    };
    // A4:B5 is merged, and the sheet named Chart is a chart, which leaves it out of the sheet
    // names.
    const QJsonObject auftrag{
        {"blaetter",
         QJsonArray{QJsonObject{{"name", "Erste"}, {"zeilen", zeilen}, {"verbunden", QJsonArray{"A4:B5"}}},
                    QJsonObject{{"name", "Chart"}, {"diagramm", true}}, QJsonObject{{"name", "Zweite"}}}}};
    const QString pfad = env_.pfad(QStringLiteral("arten.xlsx"));
    QVERIFY(mappentest::machen(QStringLiteral("schreiben"), pfad, auftrag));
    auto leser = MappeOeffnen(pfad);
    QVERIFY(leser);
    QCOMPARE(leser->blattNamen(), (QStringList{QStringLiteral("Erste"), QStringLiteral("Zweite")}));
    Blattinhalt b;
    QVERIFY(leser->blattLesen(QStringLiteral("Erste"), b));
    QCOMPARE(text(b, 1, 1), QStringLiteral("text"));
    QCOMPARE(text(b, 1, 2), QStringLiteral("3"));
    QCOMPARE(text(b, 1, 3), QStringLiteral("2.5"));
    QCOMPARE(text(b, 1, 4), QStringLiteral("TRUE"));
    QCOMPARE(text(b, 1, 5), QStringLiteral("2024-03-05"));
    QCOMPARE(text(b, 2, 1), QStringLiteral("2024-03-05 13:45:07"));
    QCOMPARE(text(b, 2, 2), QStringLiteral("13:45:00"));
    QCOMPARE(b.zelle(2, 3).art, Zellwert::Art::Leer); // a formula without a stored result
    QCOMPARE(b.zelle(2, 4), Zellwert::fehler(QStringLiteral("#N/A")));
    QCOMPARE(text(b, 2, 5), QStringLiteral("FALSE"));
    QCOMPARE(text(b, 4, 1), QStringLiteral("merged"));
    // B4 and A5 lie in the merged range, so only A4 keeps a value.
    QCOMPARE(b.zelle(4, 2).art, Zellwert::Art::Leer);
    QCOMPARE(b.zelle(5, 1).art, Zellwert::Art::Leer);
    QCOMPARE(text(b, 4, 3), QStringLiteral("after"));
    QVERIFY(leser->blattLesen(QStringLiteral("Zweite"), b));
    // A sheet without rows reads without error and holds zero rows.
    QCOMPARE(b.zeilen(), 0);
}

// Formula cells give the result the file stores; shared strings with formatting runs and phonetic
// guides give their text alone; a missing cell reference counts on from the previous cell.
void TstMappe::gespeicherteErgebnisseUndTexte() {
    // Row 2's first four cells carry no r attribute, so they fall in columns A to D in turn. F2
    // names its column, lies past the read area and reads empty though it points at a string.
    const QString daten = QStringLiteral(
        R"(<row r="1"><c r="A1" t="str"><f>A2&amp;"x"</f><v>Wort</v></c><c r="B1"><f>1+2</f><v>3</v></c>)"
        R"(<c r="C1" t="e"><f>1/0</f><v>#DIV/0!</v></c><c r="D1" t="b"><f>TRUE()</f><v>1</v></c></row>)"
        R"(<row r="2"><c t="s"><v>0</v></c><c t="s"><v>2</v></c><c s="1"><v>45356</v></c><c s="2"><v>7.5</v></c>)"
        R"(<c r="F2" t="s"><v>1</v></c></row>)"
        R"(<row r="3"><c r="A3" t="inlineStr"><is><t xml:space="preserve">a_x000D_b &amp; c</t></is></c></row>)");
    // Index 0 has two formatting runs and index 2 a phonetic guide, whose reading must not join
    // the text.
    const QString texte = QStringLiteral(
        R"(<si><r><rPr><b/></rPr><t>fett</t></r><r><t xml:space="preserve"> und normal</t></r></si>)"
        R"(<si><t>nie gebraucht</t></si>)"
        R"(<si><t>漢字</t><rPh sb="0" eb="2"><t>かんじ</t></rPh></si>)");
    // C2 takes cell format 1, the custom code 164, and reads as a date; D2 takes cell format 2,
    // built-in 2, and stays a number.
    const QString formate = QStringLiteral(
        R"(<numFmts count="1"><numFmt numFmtId="164" formatCode="dd/mm/yyyy"/></numFmts>)"
        R"(<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>)"
        R"(<cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="2"/></cellXfs>)");
    QJsonObject auftrag = rohAuftrag({blatt(QStringLiteral("Blatt"), daten)});
    auftrag[QStringLiteral("texte")] = texte;
    auftrag[QStringLiteral("formate")] = formate;
    const QString pfad = env_.pfad(QStringLiteral("ergebnisse.xlsx"));
    QVERIFY(mappentest::machen(QStringLiteral("roh"), pfad, auftrag));
    auto leser = MappeOeffnen(pfad);
    QVERIFY(leser);
    Blattinhalt b;
    QVERIFY(leser->blattLesen(QStringLiteral("Blatt"), b));
    QCOMPARE(text(b, 1, 1), QStringLiteral("Wort"));
    QCOMPARE(text(b, 1, 2), QStringLiteral("3"));
    QCOMPARE(b.zelle(1, 3), Zellwert::fehler(QStringLiteral("#DIV/0!")));
    QCOMPARE(text(b, 1, 4), QStringLiteral("TRUE"));
    QCOMPARE(text(b, 2, 1), QStringLiteral("fett und normal"));
    QCOMPARE(text(b, 2, 2), QStringLiteral("漢字"));
    QCOMPARE(text(b, 2, 3), QStringLiteral("2024-03-05"));
    QCOMPARE(text(b, 2, 4), QStringLiteral("7.5"));
    QCOMPARE(b.zelle(2, 6).art, Zellwert::Art::Leer);
    // The inline string's _x000D_ becomes a carriage return, and &amp; becomes an ampersand.
    QCOMPARE(text(b, 3, 1), QStringLiteral("a\rb & c"));
}

void TstMappe::datumssystem1904UndAbsoluteTeile() {
    // Sheet A's cell uses date format 14 and sheet B's cell no format, so only A shows a date:
    // serial 0 in the 1904 system is 1904-01-01.
    QJsonObject auftrag = rohAuftrag(
        {blatt(QStringLiteral("A"), QStringLiteral(R"(<row r="1"><c r="A1" s="1"><v>0</v></c></row>)")),
         blatt(QStringLiteral("B"), QStringLiteral(R"(<row r="1"><c r="A1"><v>1</v></c></row>)"))});
    auftrag[QStringLiteral("formate")] =
        QStringLiteral(R"(<cellXfs count="2"><xf numFmtId="0"/><xf numFmtId="14"/></cellXfs>)");
    auftrag[QStringLiteral("datum1904")] = true;
    // Both flags go to the helper alongside the raw sheets; the sheet names and cells must still
    // be found.
    auftrag[QStringLiteral("absolut")] = true;
    const QString pfad = env_.pfad(QStringLiteral("1904.xlsx"));
    QVERIFY(mappentest::machen(QStringLiteral("roh"), pfad, auftrag));
    auto leser = MappeOeffnen(pfad);
    QVERIFY(leser);
    QCOMPARE(leser->blattNamen(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    Blattinhalt b;
    QVERIFY(leser->blattLesen(QStringLiteral("A"), b));
    QCOMPARE(text(b, 1, 1), QStringLiteral("1904-01-01"));
    QVERIFY(leser->blattLesen(QStringLiteral("B"), b));
    QCOMPARE(text(b, 1, 1), QStringLiteral("1"));
}

// The read area ends with row 65536: rows past it are passed over, and a row in range after them is read.
void TstMappe::zeilenHinter65536WerdenUebergangen() {
    // The rows are out of order on purpose: row 3 follows rows 65537 and 70000, so the reader must
    // not stop at the first row past the limit.
    const QString daten =
        QStringLiteral(R"(<row r="2"><c r="A2" t="inlineStr"><is><t>zwei</t></is></c></row>)"
                       R"(<row r="65536"><c r="E65536"><v>5</v></c></row>)"
                       R"(<row r="65537"><c r="A65537"><v>6</v></c></row>)"
                       R"(<row r="70000"><c r="A70000"><v>7</v></c></row>)"
                       R"(<row r="3"><c r="A3" t="inlineStr"><is><t>drei</t></is></c></row>)");
    const QString pfad = env_.pfad(QStringLiteral("grenze.xlsx"));
    QVERIFY(mappentest::machen(QStringLiteral("roh"), pfad, rohAuftrag({blatt(QStringLiteral("S"), daten)})));
    auto leser = MappeOeffnen(pfad);
    QVERIFY(leser);
    Blattinhalt b;
    QVERIFY(leser->blattLesen(QStringLiteral("S"), b));
    // E65536, the highest row kept, sets the row count; rows 65537 and 70000 add nothing.
    QCOMPARE(b.zeilen(), 65536);
    QCOMPARE(text(b, 2, 1), QStringLiteral("zwei"));
    QCOMPARE(text(b, 3, 1), QStringLiteral("drei"));
    QCOMPARE(text(b, 65536, 5), QStringLiteral("5"));
    QCOMPARE(b.zelle(65537, 1).art, Zellwert::Art::Leer);
}

// A sheet of a million rows costs no more than its first 65536: the reader reads about as much of the file
// as for a sheet of only those rows. Counted in bytes read, which a busy machine does not change.
void TstMappe::millionZeilen() {
    const QString million = env_.pfad(QStringLiteral("million.xlsx"));
    const QString grenze = env_.pfad(QStringLiteral("65536.xlsx"));
    bool ok = false;
    // Both files come from the same script mode and differ only in their row count; each must have
    // "f65536" in B65536, as the loop checks.
    mappentest::skript({QStringLiteral("gross"), million, QStringLiteral("1000000")}, &ok);
    QVERIFY(ok);
    mappentest::skript({QStringLiteral("gross"), grenze, QStringLiteral("65536")}, &ok);
    QVERIFY(ok);
    // Without /proc/self/io there are no bytes to compare, so the test is not run here.
    if (gelesenAusDateien() < 0)
        MORV_NICHT_HIER("the bytes a process reads are not known here");
    qint64 bytes[2] = {};
    // Pass 0 reads the 65536-row file into bytes[0] as the baseline, and pass 1 reads the
    // million-row file into bytes[1]; the reader goes out of scope at the end of each pass.
    for (int i = 0; i < 2; ++i) {
        const qint64 vorher = gelesenAusDateien();
        auto leser = MappeOeffnen(i == 0 ? grenze : million);
        QVERIFY(leser);
        Blattinhalt b;
        QVERIFY(leser->blattLesen(QStringLiteral("Gross"), b));
        // Only the reads between opening and the end of blattLesen count, so the script's reads
        // above are left out.
        bytes[i] = gelesenAusDateien() - vorher;
        QCOMPARE(b.zeilen(), 65536);
        QCOMPARE(text(b, 65536, 2), QStringLiteral("f65536"));
    }
    // The file holds far more than that: a reader that went on to its end would read it all.
    QVERIFY2(QFileInfo(million).size() > 4 * bytes[0], qPrintable(QString::number(bytes[0])));
    // Say the short file costs 3 MB of reads. Then the million-row file must be larger than 12 MB,
    // and reading it must cost under 6 MB.
    QVERIFY2(bytes[1] < 2 * bytes[0],
             qPrintable(QStringLiteral("%1 against %2").arg(bytes[1]).arg(bytes[0])));
}

void TstMappe::mappeOhneBlaetter() {
    const QString pfad = env_.pfad(QStringLiteral("ohne.xlsx"));
    // An empty blaetter array makes a workbook with no sheets, which must still open.
    QVERIFY(mappentest::machen(QStringLiteral("roh"), pfad, rohAuftrag({})));
    auto leser = MappeOeffnen(pfad);
    QVERIFY(leser);
    QVERIFY(leser->blattNamen().isEmpty());
    Blattinhalt b;
    // Reading any name then fails instead of giving an empty sheet.
    QVERIFY(!leser->blattLesen(QStringLiteral("Sheet1"), b));
}

void TstMappe::xlsDatei() {
    // Chosen by what the file holds: the same .xls under an .xlsx name reads the same.
    const QString pfad = env_.pfad(QStringLiteral("vokabeln.xlsx"));
    QVERIFY(QFile::copy(QStringLiteral(MORV_MAPPEN_DATEN "/vokabeln.xls"), pfad));
    auto leser = MappeOeffnen(pfad);
    QVERIFY(leser);
    // The second sheet is listed though it holds nothing.
    QCOMPARE(leser->blattNamen(), (QStringList{QStringLiteral("Vokabeln"), QStringLiteral("Leer")}));
    Blattinhalt b;
    QVERIFY(leser->blattLesen(QStringLiteral("Vokabeln"), b));
    QCOMPARE(text(b, 1, 2), QStringLiteral("Spanish"));
    // Quotes and an accented letter come through from the .xls unchanged.
    QCOMPARE(text(b, 3, 2), QStringLiteral("decir \"sí\""));
    QCOMPARE(b.zelle(3, 3).art, Zellwert::Art::Leer);
    QCOMPARE(text(b, 4, 2), QStringLiteral("2.5"));
    QCOMPARE(text(b, 5, 2), QStringLiteral("3"));
    QCOMPARE(text(b, 6, 2), QStringLiteral("2024-03-05"));
    QVERIFY(!leser->blattLesen(QStringLiteral("Fehlt"), b));
}

void TstMappe::keineMappe_data() {
    QTest::addColumn<QByteArray>("inhalt");
    // Each row must either fail to open or fail to read sheet S. "zip" and "halb" are markers that
    // keineMappe replaces with a damaged copy of a real workbook.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("English;Spanish\nhouse;casa\n");
    QTest::newRow("compound document that is no workbook (as an encrypted one)")
        << (QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(4096, '\x01'));
    QTest::newRow("zip without a workbook") << QByteArray("zip");
    QTest::newRow("truncated workbook") << QByteArray("halb");
}

void TstMappe::keineMappe() {
    QFETCH(QByteArray, inhalt);
    const QString pfad = env_.pfad(QStringLiteral("kaputt.xlsx"));
    QFile::remove(pfad);
    if (inhalt == "zip" || inhalt == "halb") {
        const QString gut = env_.pfad(QStringLiteral("gut.xlsx"));
        MappenSchreiber s(gut);
        QVERIFY(s.blattAnlegen(QStringLiteral("S")));
        // The cells go on sheet S, the name the last check reads, so only the damage below can
        // make that read fail.
        for (int z = 1; z <= 500; ++z)
            s.zelle(z, 1, QStringLiteral("Zeile %1").arg(z));
        QCOMPARE(s.fertigstellen(), Schreibfehler::Keiner);
        QFile gelesen(gut);
        QVERIFY(gelesen.open(QIODevice::ReadOnly));
        QByteArray daten = gelesen.readAll();
        if (inhalt == "zip")
            daten.replace("xl/workbook.xml", "xl/workbook.xmX");
        else
            daten.truncate(daten.size() / 2);
        inhalt = daten;
    }
    QVERIFY(schreiben(pfad, inhalt));
    auto leser = MappeOeffnen(pfad);
    Blattinhalt b;
    // Either outcome counts: the file does not open, or it opens and sheet S cannot be read.
    QVERIFY(!leser || !leser->blattLesen(QStringLiteral("S"), b));
}

int main(int argc, char** argv) {
    return Testausgang::ausfuehren<QCoreApplication, TstMappe>(argc, argv);
}
#include "tst_mappe.moc"
