/*
 * Checks the per-word arithmetic behind grades and quiz order: the knowledge score from five dated
 * result slots, the quiz priority with an injected random source, the recording of a new result
 * into the history, and Zufallszahl. Each slot builds a fresh StichtagFixture with three words.
 * The helper slot writes one result and its date directly, so a test can set up any history.
 * Priority and random tests replace the fixture's random source through f_->env.setzeZufall to get
 * fixed draws.
 */
#include "base/zufall.h"
#include "core/appstate.h"
#include "core/lernwert.h"
#include "stichtag.h"

#include <QTest>
#include <limits>
#include <optional>

namespace {

// Writes one result and its date into slot k of the FL or EN history of v.
void slot(Vokabel& v, bool fl, int k, int ergebnis, Datum datum) {
    (fl ? v.ErgebnisseFL : v.ErgebnisseEN)[std::size_t(k)] = ergebnis;
    (fl ? v.AbfragedatumFL : v.AbfragedatumEN)[std::size_t(k)] = datum;
}

} // namespace

class TestLernwert : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_.emplace();
        // Three words make indexes 1 to 3 valid, so 4 lands just past the end.
        f_->st.VokabelAnzahl = 3;
    }
    void cleanup() { f_.reset(); }

    // Age bands: up to 30 days gives factor 10, 31 to 60 gives 9, 61 to 120 gives 7, and anything
    // older gives 5; a date in the future also gives 5. The last rows show the date is rounded to
    // a whole day half to even: 30.5 days back counts as 31 (factor 9), while 29.5 stays in the
    // top band.
    void altersfaktor_data() {
        QTest::addColumn<double>("datum");
        QTest::addColumn<int>("faktor");
        QTest::newRow("today") << TestHeute << 10;
        QTest::newRow("30 days") << TestHeute - 30 << 10;
        QTest::newRow("31 days") << TestHeute - 31 << 9;
        QTest::newRow("60 days") << TestHeute - 60 << 9;
        QTest::newRow("61 days") << TestHeute - 61 << 7;
        QTest::newRow("120 days") << TestHeute - 120 << 7;
        QTest::newRow("121 days") << TestHeute - 121 << 5;
        QTest::newRow("tomorrow") << TestHeute + 1 << 5;
        QTest::newRow("time of day rounds to the nearest day") << TestHeute - 30.6 << 9;
        QTest::newRow("noon rounds to the even day (31 days)") << TestHeute - 30.5 << 9;
        QTest::newRow("noon rounds to the even day (29 days)") << TestHeute - 29.5 << 10;
    }
    void altersfaktor() {
        QFETCH(double, datum);
        QFETCH(int, faktor);
        Vokabel& v = f_->st.Vokabeln[2];
        slot(v, true, 0, 10, datum);
        VokabelWissenBerechnen(f_->st, 2, true);
        // With result 10 in slot 0 the score is 6 · factor · 10, so slot 0 weighs 6 under the
        // fixture's weights. The EN history is empty, so that direction scores 0.
        QCOMPARE(v.Wert, 6 * faktor * 10);
        VokabelWissenBerechnen(f_->st, 2, false);
        QCOMPARE(v.Wert, 0);
    }

    // The score is the sum of weight · result · age factor over the slots that have a date. In row
    // 2, 6·10·10 = 600 today plus 4·10·9 = 360 forty days back gives 960, and the wrong answer
    // adds 0, so slot 1 weighs 4. In row 5, slot 4 weighs 1: 1·6·5 = 30 after 200 days. Five right
    // answers today give 1600, so the weights sum to 16.
    void wissen_data() {
        QTest::addColumn<QList<int>>("ergebnisse");
        QTest::addColumn<QList<double>>("daten");
        QTest::addColumn<int>("wert");
        const double k = KeinDatum;
        QTest::newRow("never asked") << QList<int>{0, 0, 0, 0, 0} << QList<double>{k, k, k, k, k} << 0;
        QTest::newRow("today, forty days ago, a wrong answer")
            << QList<int>{10, 10, 0, 0, 0} << QList<double>{TestHeute, TestHeute - 40, TestHeute - 3, k, k}
            << 960;
        QTest::newRow("all right today")
            << QList<int>{10, 10, 10, 10, 10}
            << QList<double>{TestHeute, TestHeute, TestHeute, TestHeute, TestHeute} << 1600;
        QTest::newRow("a result without a date counts nothing")
            << QList<int>{10, 10, 10, 0, 0} << QList<double>{k, TestHeute, k, k, k} << 400;
        QTest::newRow("weights by slot")
            << QList<int>{0, 0, 0, 0, 6} << QList<double>{k, k, k, k, TestHeute - 200} << 30;
        // A damaged file can hold any 32-bit result: the score must not wrap.
        QTest::newRow("damaged result")
            << QList<int>{std::numeric_limits<qint32>::max(), 0, 0, 0, 0}
            << QList<double>{TestHeute, k, k, k, k} << std::numeric_limits<qint32>::max();
    }
    void wissen() {
        QFETCH(QList<int>, ergebnisse);
        QFETCH(QList<double>, daten);
        QFETCH(int, wert);
        Vokabel& v = f_->st.Vokabeln[1];
        for (int k = 0; k < 5; ++k)
            slot(v, true, k, ergebnisse[k], daten[k]);
        // A preset value that no row expects shows that Wert is overwritten, including with 0 for
        // a never-asked word.
        v.Wert = 12345;
        VokabelWissenBerechnen(f_->st, 1, true);
        QCOMPARE(v.Wert, wert);
    }

    // A word with no history gets a random priority of 0 to 50, mirrored so that draws 0.0 and
    // 0.999 both give 50 and 0.5 gives 0. An asked word gets its score ±50, here 600 from 6·10·10
    // today. A previous Wert of 26000 or more is kept with the same ±50 jitter, while 25999 is
    // rescored.
    void prioritaet_data() {
        QTest::addColumn<int>("ergebnis"); // today's FL result in slot 1, or -1 for no history
        QTest::addColumn<int>("vorher");
        QTest::addColumn<double>("zufall");
        QTest::addColumn<int>("wert");
        QTest::newRow("new word, lowest draw is mirrored") << -1 << 0 << 0.0 << 50;
        QTest::newRow("new word, middle draw") << -1 << 0 << 0.5 << 0;
        QTest::newRow("new word, highest draw") << -1 << 0 << 0.999 << 50;
        QTest::newRow("score 600, lowest") << 10 << 0 << 0.0 << 550;
        QTest::newRow("score 600, middle") << 10 << 0 << 0.5 << 600;
        QTest::newRow("score 600, highest") << 10 << 0 << 0.999 << 650;
        QTest::newRow("held back, lowest") << 10 << 30000 << 0.0 << 29950;
        QTest::newRow("held back, highest") << 10 << 30000 << 0.999 << 30050;
        QTest::newRow("lowest held-back value is kept") << 10 << 26000 << 0.5 << 26000;
        QTest::newRow("just below is rescored") << 10 << 25999 << 0.5 << 600;
    }
    void prioritaet() {
        QFETCH(int, ergebnis);
        QFETCH(int, vorher);
        QFETCH(double, zufall);
        QFETCH(int, wert);
        // Every draw of the random source returns the row's fixed value.
        f_->env.setzeZufall([zufall] { return zufall; });
        Vokabel& v = f_->st.Vokabeln[3];
        // −1 leaves the word without history, so it is treated as new.
        if (ergebnis >= 0)
            slot(v, true, 0, ergebnis, TestHeute);
        v.Wert = vorher;
        VokabelPrioritaetBerechnen(f_->st, 3, true);
        QCOMPARE(v.Wert, wert);
    }

    void prioritaetNeuesWortVerteilung() {
        // 0 comes only from offset 0, every other value 1..50 from two offsets.
        QMap<int, int> haeufigkeit;
        // (i + 0.5) / 101 hits the middle of each of 101 equal parts of [0, 1) once, so each of
        // 101 evenly spaced draws is used exactly once.
        for (int i = 0; i < 101; ++i) {
            f_->env.setzeZufall([i] { return (i + 0.5) / 101.0; });
            // Reset so each round starts from the same new-word state, below the held-back level.
            f_->st.Vokabeln[1].Wert = 0;
            VokabelPrioritaetBerechnen(f_->st, 1, false);
            ++haeufigkeit[f_->st.Vokabeln[1].Wert];
        }
        QCOMPARE(haeufigkeit.size(), 51);
        QCOMPARE(haeufigkeit.value(0), 1);
        for (int w = 1; w <= 50; ++w)
            QCOMPARE(haeufigkeit.value(w), 2);
    }

    // Six results go into five slots. Each new result goes to slot 0 and pushes the others one
    // back, so the first 10 falls out and the slots read 0, 6, 10, 0, 6, newest first.
    // AnzahlAbfragen still counts all six, FL is untouched, and the unit's quiz date becomes
    // today.
    void ergebnisEintragenHaeltFuenf() {
        f_->st.AktuelleVokabel = 2;
        f_->st.AbfrageRichtung = false;
        const QList<int> ergebnisse{10, 6, 0, 10, 6, 0};
        for (int e : ergebnisse)
            AbfrageErgebnisEintragen(f_->st, e);
        const Vokabel& v = f_->st.Vokabeln[2];
        QCOMPARE(v.ErgebnisseEN, (std::array<qint32, 5>{0, 6, 10, 0, 6}));
        for (Datum d : v.AbfragedatumEN)
            QCOMPARE(d, TestHeute);
        QCOMPARE(v.ErgebnisseFL, (std::array<qint32, 5>{}));
        QCOMPARE(v.AbfragedatumFL[0], KeinDatum);
        QCOMPARE(v.AnzahlAbfragen, 6);
        QCOMPARE(f_->st.LektionAbgefragtAm, datumAus(TestJetzt));
    }

    // Slot 0's old result and date move to slot 1, the 300-day-old entry in slot 4 is dropped, and
    // empty slots stay KeinDatum.
    void ergebnisEintragenSchiebtDaten() {
        f_->st.AktuelleVokabel = 1;
        f_->st.AbfrageRichtung = true;
        Vokabel& v = f_->st.Vokabeln[1];
        slot(v, true, 0, 10, TestHeute - 100);
        slot(v, true, 4, 6, TestHeute - 300);
        AbfrageErgebnisEintragen(f_->st, 0);
        QCOMPARE(v.ErgebnisseFL, (std::array<qint32, 5>{0, 10, 0, 0, 0}));
        QCOMPARE(v.AbfragedatumFL,
                 (std::array<Datum, 5>{TestHeute, TestHeute - 100, KeinDatum, KeinDatum, KeinDatum}));
    }

    // In multi-unit mode the quiz date goes to the word's own unit entry,
    // MultiLektionen[LektionNr], not to LektionAbgefragtAm, and other units keep KeinDatum.
    void ergebnisEintragenMehrereLektionen() {
        f_->st.MultiUnitAbfrage = true;
        f_->st.AktuelleVokabel = 3;
        f_->st.Vokabeln[3].LektionNr = 2;
        AbfrageErgebnisEintragen(f_->st, 10);
        QCOMPARE(f_->st.LektionAbgefragtAm, KeinDatum);
        QCOMPARE(f_->st.MultiLektionen[2].AbgefragtAm, datumAus(TestJetzt));
        QCOMPARE(f_->st.MultiLektionen[1].AbgefragtAm, KeinDatum);
    }

    // Indexes with no word: 0, one past the three words, and far past the table.
    void ergebnisEintragenOhneGueltigesWort_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("no current word") << 0;
        QTest::newRow("past the end") << 4;
        QTest::newRow("past the table") << 7000;
    }
    void ergebnisEintragenOhneGueltigesWort() {
        QFETCH(int, index);
        f_->st.AktuelleVokabel = index;
        AbfrageErgebnisEintragen(f_->st, 10);
        // Words 0 to 5 are checked: none may have gained a quiz, and no unit date may be set.
        for (int i = 0; i <= 5; ++i)
            QCOMPARE(f_->st.Vokabeln[std::size_t(i)].AnzahlAbfragen, 0);
        QCOMPARE(f_->st.LektionAbgefragtAm, KeinDatum);
    }

    // Zufallszahl(low, high) includes both ends. The rows fit low + ⌊draw · (high − low + 1)⌋, for
    // example 1 + ⌊0.2·5⌋ = 2 and −3 + ⌊0.5·3⌋ = −2. When low exceeds high the answer is low.
    void zufallszahl_data() {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<double>("zufall");
        QTest::addColumn<int>("zahl");
        QTest::newRow("1..5 lowest") << 1 << 5 << 0.0 << 1;
        QTest::newRow("1..5 second fifth") << 1 << 5 << 0.2 << 2;
        QTest::newRow("1..5 highest") << 1 << 5 << 0.999999 << 5;
        QTest::newRow("k..k") << 7 << 7 << 0.999 << 7;
        QTest::newRow("negative range") << -3 << -1 << 0.5 << -2;
        QTest::newRow("low above high answers low") << 9 << 2 << 0.5 << 9;
    }
    void zufallszahl() {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(double, zufall);
        QFETCH(int, zahl);
        f_->env.setzeZufall([zufall] { return zufall; });
        QCOMPARE(Zufallszahl(low, high), long(zahl));
    }

    void zufallszahlEchteQuelle() {
        // The real generator: every value of 1..5 comes up, nothing outside.
        QSet<long> gesehen;
        // 2000 draws from five values make missing one of them practically impossible, while any
        // value outside 1..5 fails at once.
        for (int i = 0; i < 2000; ++i) {
            const long z = Zufallszahl(1, 5);
            QVERIFY(z >= 1 && z <= 5);
            gesehen.insert(z);
        }
        QCOMPARE(gesehen.size(), 5);
    }

private:
    std::optional<StichtagFixture> f_;
};

QTEST_GUILESS_MAIN(TestLernwert)
#include "tst_lernwert.moc"
