/*
 * Checks how the screensaver picks the next word and the question direction. Ziehungen gives the
 * number of random draws for a given number of words. VokabelWaehlen spends one random value per
 * draw and returns the 0-based index of the drawn word with the lowest Auswahlschluessel.
 * MutterspracheZuerstWaehlen chooses the direction from a setting. The tests replace the random
 * source through TestEnv, so every draw is fixed in advance.
 */
#include "saver/wortwahl.h"
#include "testenv.h"

#include <QTest>
#include <memory>

using Verlauf = QList<std::pair<qint64, qint64>>; // times shown, score FL

namespace {

std::vector<SchonerVokabel> Woerter(const Verlauf& angezeigtUndWert) {
    std::vector<SchonerVokabel> v;
    for (const auto& [angezeigt, wert] : angezeigtUndWert) {
        SchonerVokabel w;
        w.AnzahlAngezeigt = angezeigt;
        w.WertFL = wert;
        // The EN score mirrors the FL score, so a word well known in one direction is weak in the
        // other.
        w.WertEN = 1600 - wert;
        v.push_back(w);
    }
    return v;
}

// The random value that makes a draw among n words hit word i (1-based).
double Treffer(int i, int n) {
    // The middle of the i-th of n equal parts of [0, 1). For example, i = 2 and n = 3 give 0.5.
    return (i - 0.5) / n;
}

} // namespace

class TestWortwahl : public QObject {
    Q_OBJECT

private slots:
    // Up to 30 words, each word gets one draw. Above that, n / 10 is rounded to the nearest
    // integer, with halves going to the even one: 3.5 gives 4 and 4.5 gives 4.
    void ziehungen_data() {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<qint64>("ziehungen");
        QTest::newRow("1") << qint64(1) << qint64(1);
        QTest::newRow("5") << qint64(5) << qint64(5);
        QTest::newRow("30") << qint64(30) << qint64(30);
        QTest::newRow("31") << qint64(31) << qint64(3);
        QTest::newRow("35 rounds up to even") << qint64(35) << qint64(4);
        QTest::newRow("45 rounds down to even") << qint64(45) << qint64(4);
        QTest::newRow("46") << qint64(46) << qint64(5);
        QTest::newRow("10000") << qint64(10000) << qint64(1000);
    }
    void ziehungen() {
        QFETCH(qint64, n);
        QFETCH(qint64, ziehungen);
        QCOMPARE(Ziehungen(n), ziehungen);

        // Each draw takes exactly one random value.
        TestEnv env;
        // The counter is shared, so the copy of the lambda kept by TestEnv and this test see the
        // same count.
        auto zaehler = std::make_shared<int>(0);
        env.setzeZufall([zaehler] {
            ++*zaehler;
            // 0.0 always hits the first word, so the pick itself doesn't matter here.
            return 0.0;
        });
        const auto woerter = std::vector<SchonerVokabel>(std::size_t(n));
        QVERIFY(VokabelWaehlen(woerter, true) >= 0);
        QCOMPARE(qint64(*zaehler), ziehungen);
    }

    // The key is the score plus 100 per time shown; the lowest key wins and ties go to the later
    // draw. For example, {1, 400} gives 500, against 499, 500 or 501 for a word never shown.
    void auswahl_data() {
        QTest::addColumn<Verlauf>("woerter");
        QTest::addColumn<QList<int>>("gezogen"); // 1-based
        QTest::addColumn<int>("gewaehlt");       // 1-based
        using W = Verlauf;
        QTest::newRow("ties go to the later draw") << W{{0, 5}, {0, 5}, {0, 5}} << QList<int>{1, 3, 2} << 2;
        QTest::newRow("lower score wins") << W{{0, 500}, {0, 100}, {0, 900}} << QList<int>{1, 2, 3} << 2;
        QTest::newRow("a repeated draw counts") << W{{0, 9}, {0, 1}, {0, 5}} << QList<int>{3, 3, 1} << 3;
        QTest::newRow("never shown beats shown once below +100")
            << W{{1, 400}, {0, 499}} << QList<int>{1, 2} << 2;
        QTest::newRow("at exactly +100 the later draw wins, never shown last")
            << W{{1, 400}, {0, 500}} << QList<int>{1, 2} << 2;
        QTest::newRow("at exactly +100 the later draw wins, shown once last")
            << W{{1, 400}, {0, 500}} << QList<int>{2, 1} << 1;
        QTest::newRow("above +100 the shown word wins") << W{{1, 400}, {0, 501}} << QList<int>{1, 2} << 1;
    }
    void auswahl() {
        QFETCH(Verlauf, woerter);
        QFETCH(QList<int>, gezogen);
        QFETCH(int, gewaehlt);
        TestEnv env;
        const auto v = Woerter(woerter);
        QList<double> zufall;
        for (int i : gezogen)
            zufall << Treffer(i, int(v.size()));
        env.setzeZufallFolge(zufall);
        // The return value is 0-based, while the rows are 1-based.
        QCOMPARE(VokabelWaehlen(v, true) + 1, qsizetype(gewaehlt));
    }

    void richtungEntscheidetDenWert() {
        TestEnv env;
        // Word 1 is well known with the foreign word as the answer, word 2 with the meaning.
        const auto v = Woerter({{0, 1500}, {0, 100}});
        env.setzeZufallFolge({Treffer(1, 2), Treffer(2, 2)});
        QCOMPARE(VokabelWaehlen(v, true), qsizetype(1));
        // The first call used up the sequence, so it is set again before the second call.
        env.setzeZufallFolge({Treffer(1, 2), Treffer(2, 2)});
        QCOMPARE(VokabelWaehlen(v, false), qsizetype(0));
    }

    void leereTabelle() { QCOMPARE(VokabelWaehlen({}, true), qsizetype(-1)); }

    void grosseWerteLaufenNichtUeber() {
        SchonerVokabel a;
        a.AnzahlAngezeigt = 40000;
        a.WertFL = 2'000'000'000;
        // 2,000,000,000 + 40000 × 100 = 2,004,000,000, which is above 2^31 - 1, so the key must be
        // computed in 64 bits.
        QCOMPARE(Auswahlschluessel(a, true), qint64(2'004'000'000));
    }

    // 1 always gives true and 2 always gives false, without drawing. 3 draws once: 0.2 gives true
    // and 0.7 gives false. Any other value keeps bisher and draws nothing.
    void reihenfolge_data() {
        QTest::addColumn<int>("reihenfolge");
        QTest::addColumn<bool>("bisher");
        QTest::addColumn<double>("zufall");
        QTest::addColumn<bool>("mutterspracheZuerst");
        QTest::addColumn<int>("ziehungen");
        QTest::newRow("meaning first") << 1 << false << 0.9 << true << 0;
        QTest::newRow("foreign first") << 2 << true << 0.1 << false << 0;
        QTest::newRow("random draws 1") << 3 << false << 0.2 << true << 1;
        QTest::newRow("random draws 2") << 3 << true << 0.7 << false << 1;
        QTest::newRow("other value keeps true") << 7 << true << 0.9 << true << 0;
        QTest::newRow("other value keeps false") << 0 << false << 0.1 << false << 0;
    }
    void reihenfolge() {
        QFETCH(int, reihenfolge);
        QFETCH(bool, bisher);
        QFETCH(double, zufall);
        QFETCH(bool, mutterspracheZuerst);
        QFETCH(int, ziehungen);
        TestEnv env;
        auto zaehler = std::make_shared<int>(0);
        env.setzeZufall([zaehler, zufall] {
            ++*zaehler;
            return zufall;
        });
        QCOMPARE(MutterspracheZuerstWaehlen(reihenfolge, bisher), mutterspracheZuerst);
        QCOMPARE(*zaehler, ziehungen);
    }
};

QTEST_GUILESS_MAIN(TestWortwahl)
#include "tst_wortwahl.moc"
