#include "mappe/mappenleser.h"
#include "mappentest.h"
#include "speicherkind.h"
#include "testenv.h"

#include <QFile>
#include <QJsonArray>
#include <QTest>

namespace {

QString text(const Blattinhalt& b, int zeile, int spalte) {
    return b.zelle(zeile, spalte).text;
}

// A cell as "text" or "!error" or "" (empty), to compare whole rows at once.
QString zeigen(const Zellwert& z) {
    return z.art == Zellwert::Art::Fehler ? u'!' + z.text : z.text;
}

QStringList zeile(const Blattinhalt& b, int z) {
    QStringList zellen;
    for (int s = 1; s <= Blattinhalt::MaxSpalten; ++s)
        zellen.append(zeigen(b.zelle(z, s)));
    return zellen;
}

bool lesen(const QString& pfad, const QString& blatt, Blattinhalt& b) {
    const auto leser = MappeOeffnen(pfad);
    return leser && leser->blattLesen(blatt, b);
}

// How reading a file ended in a child process: 0 every sheet read, 1 not opened, 2 a sheet not read; -1 the
// child died (a crash, or an allocation past the limit). The child may take 1 GiB more than the test holds.
int liestImKind(const QString& pfad) {
    const QByteArray antwort = imKind([&pfad]() -> QByteArray {
        const auto leser = MappeOeffnen(pfad);
        if (!leser)
            return "1";
        for (const QString& name : leser->blattNamen()) {
            Blattinhalt b;
            if (!leser->blattLesen(name, b))
                return "2";
        }
        return "0";
    });
    return antwort == "0" || antwort == "1" || antwort == "2" ? antwort.toInt() : -1;
}

} // namespace

class TstXlsLeser : public QObject {
    Q_OBJECT

private slots:
    void jederSatz_data();
    void jederSatz();
    void beschaedigt_data();
    void beschaedigt();
    void xlwtZellen_data();
    void xlwtZellen();
    void ssconvertWieXlsx_data();
    void ssconvertWieXlsx();

private:
    TestEnv env_;
};

// A sheet made record by record holds every kind of cell record; each gives the word the cell shows.
void TstXlsLeser::jederSatz_data() {
    QTest::addColumn<QString>("variante");
    QTest::addColumn<QStringList>("zeile1");
    QTest::addColumn<QStringList>("zeile3");
    QTest::addColumn<QStringList>("zeile5");
    const QStringList zeile1{"house", "la casa", "", "", ""};
    const QStringList zeile3{"1", "2024-03-05", "-7", "", ""};
    // formula results: text, number, error, empty text; then a 16-bit shared string
    const QStringList zeile5{"CHAT", "3", "!#N/A", "", u"слово"_qs};
    QTest::newRow("every record") << "gut" << zeile1 << zeile3 << zeile5;
    QTest::newRow("1904 date system")
        << "datum1904" << zeile1 << QStringList{"1", "2028-03-06", "-7", "", ""} << zeile5;
    QTest::newRow("shared string cut by CONTINUE, 8-bit then 16-bit characters")
        << "sst-fortgesetzt" << QStringList{"abcdéf", "xyz", "", "", ""} << zeile3
        << QStringList{"CHAT", "3", "!#N/A", "", "xyz"};
    QTest::newRow("more strings declared than held") << "sst-anzahl-riesig" << zeile1 << zeile3 << zeile5;
    QTest::newRow("CONTINUE records where none belongs")
        << "continue-verstreut" << zeile1 << zeile3 << zeile5;
    QTest::newRow("charts nested in the sheet") << "verschachtelt" << zeile1 << zeile3 << zeile5;
    QTest::newRow("formula text result missing")
        << "formel-ohne-text" << zeile1 << zeile3 << QStringList{"", "3", "!#N/A", "", u"слово"_qs};
}

void TstXlsLeser::jederSatz() {
    QFETCH(QString, variante);
    QFETCH(QStringList, zeile1);
    QFETCH(QStringList, zeile3);
    QFETCH(QStringList, zeile5);
    const QString pfad = env_.pfad(variante + QStringLiteral(".xls"));
    bool ok = false;
    mappentest::skript({QStringLiteral("biff"), pfad, variante}, &ok);
    QVERIFY(ok);
    Blattinhalt b;
    QVERIFY(lesen(pfad, QStringLiteral("Blatt"), b));
    QCOMPARE(zeile(b, 1), zeile1);
    QCOMPARE(zeile(b, 2), (QStringList{"Wörter", "5", "2.5", "12.34", ""}));
    QCOMPARE(zeile(b, 3), zeile3);
    // booleans, an error cell, a formula's boolean result
    QCOMPARE(zeile(b, 4), (QStringList{"TRUE", "!#DIV/0!", "FALSE", "", ""}));
    QCOMPARE(zeile(b, 5), zeile5);
}

// Damaged and hostile files give a sheet or fail as damaged, within bounded memory.
void TstXlsLeser::beschaedigt_data() {
    QTest::addColumn<QString>("variante");
    QTest::addColumn<int>("ergebnis"); // as liestImKind answers
    QTest::newRow("shared string index out of range") << "labelsst-ausserhalb" << 2;
    QTest::newRow("record longer than the stream") << "satz-zu-lang" << 2;
    QTest::newRow("sheet position past the stream") << "blatt-hinter-ende" << 2;
    QTest::newRow("stream cut in the shared strings") << "abgeschnitten" << 1;
    QTest::newRow("shared string longer than its records") << "sst-zeichen-fehlen" << 1;
    QTest::newRow("16-bit characters cut in half, empty CONTINUE") << "continue-ohne-flag" << 1;
    QTest::newRow("encrypted") << "verschluesselt" << 1;
    QTest::newRow("stream declared 4 GiB") << "strom-riesig" << 1;
    QTest::newRow("stream declared 400 MiB in a small file") << "strom-groesser-als-datei" << 1;
}

void TstXlsLeser::beschaedigt() {
    QFETCH(QString, variante);
    QFETCH(int, ergebnis);
    const QString pfad = env_.pfad(variante + QStringLiteral(".xls"));
    bool ok = false;
    mappentest::skript({QStringLiteral("biff"), pfad, variante}, &ok);
    QVERIFY(ok);
    QCOMPARE(liestImKind(pfad), ergebnis);
}

// Cells xlwt writes: texts of every script, numbers, booleans, error cells, dates in both date systems, and
// strings long enough to run over the shared-string record into its continuations.
void TstXlsLeser::xlwtZellen_data() {
    QTest::addColumn<bool>("system1904");
    QTest::addColumn<QString>("datum");
    QTest::newRow("1900 date system") << false << "2016-05-23";
    QTest::newRow("1904 date system") << true << "2016-05-23";
}

void TstXlsLeser::xlwtZellen() {
    QFETCH(bool, system1904);
    QFETCH(QString, datum);
    const QString lang8 = QString(6000, u'é') + QStringLiteral("Ende");
    const QString lang16 = QString(7000, u'Ж') + QStringLiteral("конец");
    QJsonArray zeilen{
        QJsonArray{1, "English", "Foreign", "Note"},
        QJsonArray{2, "crème brûlée", u"слово"_qs, u"日本語"_qs},
        QJsonArray{3, 3, 2.5, -0.125, true, false},
        QJsonArray{4, QJsonObject{{"fehler", "#DIV/0!"}}, QJsonObject{{"fehler", "#N/A"}},
                   QJsonObject{{"datum", "2016-05-23"}}},
        QJsonArray{5, lang8, lang16, "after the long ones"},
    };
    for (int i = 6; i <= 400; ++i)
        zeilen.append(QJsonArray{i, QStringLiteral("Wort %1").arg(i), QStringLiteral("слово %1").arg(i)});
    const QJsonObject auftrag{
        {"datum1904", system1904},
        {"blaetter", QJsonArray{QJsonObject{{"name", u"Wörter"_qs}, {"zeilen", zeilen}}}}};
    const QString pfad = env_.pfad(QStringLiteral("xlwt.xls"));
    QVERIFY(mappentest::machen(QStringLiteral("xlswlt"), pfad, auftrag));
    auto leser = MappeOeffnen(pfad);
    QVERIFY(leser);
    QCOMPARE(leser->blattNamen(), QStringList{u"Wörter"_qs});
    Blattinhalt b;
    QVERIFY(leser->blattLesen(u"Wörter"_qs, b));
    QCOMPARE(zeile(b, 1), (QStringList{"English", "Foreign", "Note", "", ""}));
    QCOMPARE(zeile(b, 2), (QStringList{"crème brûlée", u"слово"_qs, u"日本語"_qs, "", ""}));
    QCOMPARE(zeile(b, 3), (QStringList{"3", "2.5", "-0.125", "TRUE", "FALSE"}));
    QCOMPARE(zeile(b, 4), (QStringList{"!#DIV/0!", "!#N/A", datum, "", ""}));
    QCOMPARE(text(b, 5, 1), lang8);
    QCOMPARE(text(b, 5, 2), lang16);
    QCOMPARE(text(b, 5, 3), QStringLiteral("after the long ones"));
    for (int i = 6; i <= 400; ++i) {
        QCOMPARE(text(b, i, 1), QStringLiteral("Wort %1").arg(i));
        QCOMPARE(text(b, i, 2), QStringLiteral("слово %1").arg(i));
    }
    QCOMPARE(b.zeilen(), 400);
}

// One workbook written by ssconvert as .xls and as .xlsx imports the same words: formulas give their stored
// results, booleans and errors read alike, dates in either date system.
void TstXlsLeser::ssconvertWieXlsx_data() {
    QTest::addColumn<QString>("endung");
    QTest::addColumn<bool>("system1904");
    QTest::addColumn<QString>("datum");
    QTest::newRow("BIFF8, 1900") << ".xls" << false << "2012-05-22";
    QTest::newRow("BIFF8, 1904") << ".xls" << true << "2016-05-23";
    QTest::newRow("older format, 1900") << ".xls5" << false << "2012-05-22";
    QTest::newRow("older format, 1904") << ".xls5" << true << "2016-05-23";
}

void TstXlsLeser::ssconvertWieXlsx() {
    QFETCH(QString, endung);
    QFETCH(bool, system1904);
    QFETCH(QString, datum);
    const bool biff8 = endung == QStringLiteral(".xls");
    const QString lang = QString(9000, biff8 ? u'Ж' : u'é') + QStringLiteral("end");
    const QJsonArray zeilen{
        QJsonArray{1, "English", "Foreign", "Note"},
        QJsonArray{2, "cat", "=UPPER(\"chat\")", "=LOWER(\"CATS\")"},
        QJsonArray{3, "five", "=LEN(\"cats\")+1", "=1=1", QJsonObject{{"wahr", true}},
                   QJsonObject{{"wahr", false}}},
        QJsonArray{4, "nothing", "=1/0", "=NA()"},
        QJsonArray{5, "day", QJsonObject{{"datum", 41051}}, 2.5},
        QJsonArray{6, biff8 ? u"слово"_qs : u"crème"_qs, lang, "x"},
    };
    const QJsonObject auftrag{{"datum1904", system1904},
                              {"blaetter", QJsonArray{QJsonObject{{"name", "Vokabeln"}, {"zeilen", zeilen}},
                                                      QJsonObject{{"name", "Zwei"}}}}};
    const QString xls = env_.pfad(QStringLiteral("ssconvert") + endung);
    const QString xlsx = env_.pfad(QStringLiteral("ssconvert.xlsx"));
    bool ok = false;
    QTemporaryFile json;
    QVERIFY(json.open());
    json.write(QJsonDocument(auftrag).toJson());
    json.close();
    QProcess p;
    p.start(mappentest::python(),
            {QStringLiteral(MORV_MAPPEN_SKRIPT), QStringLiteral("ssconvert"), xls, json.fileName()});
    QVERIFY(p.waitForFinished(120000));
    if (p.exitCode() == 3)
        QSKIP("ssconvert (gnumeric) is not installed");
    QCOMPARE(p.exitCode(), 0);
    mappentest::skript({QStringLiteral("ssconvert"), xlsx, json.fileName()}, &ok);
    QVERIFY(ok);

    auto leser = MappeOeffnen(xls);
    QVERIFY(leser);
    QCOMPARE(leser->blattNamen(), (QStringList{"Vokabeln", "Zwei"}));
    Blattinhalt b;
    QVERIFY(leser->blattLesen(QStringLiteral("Vokabeln"), b));
    QCOMPARE(zeile(b, 2), (QStringList{"cat", "CHAT", "cats", "", ""}));
    QCOMPARE(zeile(b, 3), (QStringList{"five", "5", "TRUE", "TRUE", "FALSE"}));
    QCOMPARE(zeile(b, 4), (QStringList{"nothing", "!#DIV/0!", "!#N/A", "", ""}));
    QCOMPARE(zeile(b, 5), (QStringList{"day", datum, "2.5", "", ""}));
    QCOMPARE(text(b, 6, 2), lang);

    Blattinhalt x;
    QVERIFY(lesen(xlsx, QStringLiteral("Vokabeln"), x));
    QCOMPARE(b.zeilen(), x.zeilen());
    for (int z = 1; z <= x.zeilen(); ++z)
        QCOMPARE(zeile(b, z), zeile(x, z));
}

QTEST_GUILESS_MAIN(TstXlsLeser)
#include "tst_xlsleser.moc"
