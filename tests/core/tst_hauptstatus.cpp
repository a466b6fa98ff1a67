#include "core/lernbalken.h"
#include "core/statuszeile.h"

#include <QTest>

class TstHauptstatus : public QObject {
    Q_OBJECT
private slots:
    void balkenbreite_data();
    void balkenbreite();
    void farben_data();
    void farben();
    void zeilentext_data();
    void zeilentext();
    void wechselImModusEins();
    void ohneModusBleibtDieLektionszeile();
};

void TstHauptstatus::balkenbreite_data() {
    QTest::addColumn<double>("back");
    QTest::addColumn<int>("note");
    QTest::addColumn<double>("breite");
    // At a back width of 660, grades 1 to 6 expect widths falling by 100 per grade step, from 600
    // at grade 1 to 100 at grade 6.
    QTest::newRow("660 grade 1") << 660.0 << 1 << 600.0;
    QTest::newRow("660 grade 3") << 660.0 << 3 << 400.0;
    QTest::newRow("660 grade 6") << 660.0 << 6 << 100.0;
    QTest::newRow("660 grade 2") << 660.0 << 2 << 500.0;
    QTest::newRow("660 grade 5") << 660.0 << 5 << 200.0;
    // The row names fix that halves round to the even neighbour: at grade 1, 62.5 must give 2.0
    // and 63.5 must give 4.0.
    QTest::newRow("half rounds to even down") << 62.5 << 1 << 2.0;
    QTest::newRow("half rounds to even up") << 63.5 << 1 << 4.0;
    // Grade 0 counts as no grade and expects 700, wider than the grade-1 bar.
    QTest::newRow("no grade keeps the full width") << 660.0 << 0 << 700.0;
}

void TstHauptstatus::balkenbreite() {
    QFETCH(double, back);
    QFETCH(int, note);
    QFETCH(double, breite);
    QCOMPARE(LernbalkenBreite(LernbalkenNutzbreite(back), note), breite);
}

void TstHauptstatus::farben_data() {
    QTest::addColumn<int>("note");
    QTest::addColumn<bool>("bekannt");
    QTest::addColumn<int>("wort");
    QTest::addColumn<int>("lektion");
    QTest::newRow("1 dark green") << 1 << true << 0x008000 << 0x008000;
    QTest::newRow("2 green") << 2 << true << 0x00FF00 << 0x00FF00;
    QTest::newRow("3 yellow") << 3 << true << 0x00FFFF << 0x00FFFF;
    QTest::newRow("4 orange") << 4 << true << 0x0080FF << 0x0080FF;
    QTest::newRow("5 red") << 5 << true << 0x0000FF << 0x0000FF;
    QTest::newRow("6 dark red") << 6 << true << 0x000080 << 0x000080;
    // Grades outside 1 to 6 have no word colour, while the unit colour falls back to the grade-6
    // value.
    QTest::newRow("0 unknown") << 0 << false << 0 << 0x000080;
    QTest::newRow("7 unknown") << 7 << false << 0 << 0x000080;
}

void TstHauptstatus::farben() {
    QFETCH(int, note);
    QFETCH(bool, bekannt);
    QFETCH(int, wort);
    QFETCH(int, lektion);
    QCOMPARE(LernstatusFarbeBekannt(note), bekannt);
    // LernstatusFarbe is only called for grades that LernstatusFarbeBekannt accepts, so its result
    // for an unknown grade is never relied on.
    if (bekannt)
        QCOMPARE(LernstatusFarbe(note), wort);
    QCOMPARE(LektionsstatusFarbe(note), lektion);
}

void TstHauptstatus::zeilentext_data() {
    QTest::addColumn<bool>("lektionszeile");
    QTest::addColumn<int>("lektionen");
    QTest::addColumn<int>("woerter");
    QTest::addColumn<QString>("text");
    // Only a unit line with at least one unit and a positive word count names the two language
    // labels; exactly one word takes the singular.
    QTest::newRow("one word") << true << 4 << 1 << "FL: A  -  EN: B (1 word)";
    QTest::newRow("many words") << true << 4 << 1234 << "FL: A  -  EN: B (1234 words)";
    QTest::newRow("no words") << true << 4 << 0 << "The unit includes no words.";
    // A negative word count is treated like zero.
    QTest::newRow("negative count") << true << 4 << -1 << "The unit includes no words.";
    QTest::newRow("no unit whatever the count") << true << 0 << 12 << "No unit available.";
    QTest::newRow("copyright phase") << false << 0 << 12 << Copyrightzeile();
}

void TstHauptstatus::zeilentext() {
    QFETCH(bool, lektionszeile);
    QFETCH(int, lektionen);
    QFETCH(int, woerter);
    QFETCH(QString, text);
    QCOMPARE(
        StatuszeilenText(lektionszeile, lektionen, woerter, QStringLiteral("FL: A"), QStringLiteral("EN: B")),
        text);
}

void TstHauptstatus::wechselImModusEins() {
    Statuszeile z;
    QVERIFY(z.weiter(false, 1));
    const QList<bool> erwartet{true, true, false, false, false, true, true, true, false};
    for (int i = 0; i < erwartet.size(); ++i) {
        QVERIFY(z.weiter(true, 1));
        QCOMPARE(z.lektionszeile(), erwartet.at(i));
    }
    // A refresh restarts the cycle with the unit line.
    QVERIFY(z.weiter(false, 1));
    QVERIFY(z.lektionszeile());
    // Two steps after a refresh are still inside the unit line's three-step phase.
    z.weiter(true, 1);
    z.weiter(true, 1);
    QVERIFY(z.lektionszeile());
}

void TstHauptstatus::ohneModusBleibtDieLektionszeile() {
    Statuszeile z;
    z.weiter(true, 1);
    z.weiter(true, 1);
    z.weiter(true, 1);
    QVERIFY(!z.lektionszeile());
    for (int i = 0; i < 6; ++i) {
        QVERIFY(!z.weiter(true, 0)); // nothing written
        QVERIFY(z.lektionszeile());
    }
}

// Runs the slots under a QCoreApplication, so no widgets are needed.
QTEST_GUILESS_MAIN(TstHauptstatus)
#include "tst_hauptstatus.moc"
