#include "base/zufall.h"
#include "core/appstate.h"
#include "core/lernwert.h"
#include "testenv.h"

#include <QTest>
#include <limits>

namespace {

const QDateTime Jetzt_ = QDateTime(QDate(2026, 12, 13), QTime(8, 30));
const double Heute = 46369; // 2026-12-13

void slot(Vokabel& v, bool fl, int k, int ergebnis, Datum datum) {
    (fl ? v.ErgebnisseFL : v.ErgebnisseEN)[std::size_t(k)] = ergebnis;
    (fl ? v.AbfragedatumFL : v.AbfragedatumEN)[std::size_t(k)] = datum;
}

} // namespace

class TestLernwert : public QObject {
    Q_OBJECT

private slots:
    void init() {
        env_ = std::make_unique<TestEnv>();
        env_->setzeJetzt(Jetzt_);
        s_ = std::make_unique<AppState>();
        s_->VokabelAnzahl = 3;
    }
    void cleanup() {
        s_.reset();
        env_.reset();
    }

    void altersfaktor_data() {
        QTest::addColumn<double>("datum");
        QTest::addColumn<int>("faktor");
        QTest::newRow("today") << Heute << 10;
        QTest::newRow("30 days") << Heute - 30 << 10;
        QTest::newRow("31 days") << Heute - 31 << 9;
        QTest::newRow("60 days") << Heute - 60 << 9;
        QTest::newRow("61 days") << Heute - 61 << 7;
        QTest::newRow("120 days") << Heute - 120 << 7;
        QTest::newRow("121 days") << Heute - 121 << 5;
        QTest::newRow("tomorrow") << Heute + 1 << 5;
        QTest::newRow("time of day rounds to the nearest day") << Heute - 30.6 << 9;
        QTest::newRow("noon rounds to the even day (31 days)") << Heute - 30.5 << 9;
        QTest::newRow("noon rounds to the even day (29 days)") << Heute - 29.5 << 10;
    }
    void altersfaktor() {
        QFETCH(double, datum);
        QFETCH(int, faktor);
        Vokabel& v = s_->Vokabeln[2];
        slot(v, true, 0, 10, datum);
        VokabelWissenBerechnen(*s_, 2, true);
        QCOMPARE(v.Wert, 6 * faktor * 10);
        VokabelWissenBerechnen(*s_, 2, false);
        QCOMPARE(v.Wert, 0);
    }

    void wissen_data() {
        QTest::addColumn<QList<int>>("ergebnisse");
        QTest::addColumn<QList<double>>("daten");
        QTest::addColumn<int>("wert");
        const double k = KeinDatum;
        QTest::newRow("never asked") << QList<int>{0, 0, 0, 0, 0} << QList<double>{k, k, k, k, k} << 0;
        QTest::newRow("today, forty days ago, a wrong answer")
            << QList<int>{10, 10, 0, 0, 0} << QList<double>{Heute, Heute - 40, Heute - 3, k, k} << 960;
        QTest::newRow("all right today")
            << QList<int>{10, 10, 10, 10, 10} << QList<double>{Heute, Heute, Heute, Heute, Heute} << 1600;
        QTest::newRow("a result without a date counts nothing")
            << QList<int>{10, 10, 10, 0, 0} << QList<double>{k, Heute, k, k, k} << 400;
        QTest::newRow("weights by slot")
            << QList<int>{0, 0, 0, 0, 6} << QList<double>{k, k, k, k, Heute - 200} << 30;
        // A damaged file can hold any 32-bit result: the score must not wrap.
        QTest::newRow("damaged result")
            << QList<int>{std::numeric_limits<qint32>::max(), 0, 0, 0, 0} << QList<double>{Heute, k, k, k, k}
            << std::numeric_limits<qint32>::max();
    }
    void wissen() {
        QFETCH(QList<int>, ergebnisse);
        QFETCH(QList<double>, daten);
        QFETCH(int, wert);
        Vokabel& v = s_->Vokabeln[1];
        for (int k = 0; k < 5; ++k)
            slot(v, true, k, ergebnisse[k], daten[k]);
        v.Wert = 12345;
        VokabelWissenBerechnen(*s_, 1, true);
        QCOMPARE(v.Wert, wert);
    }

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
        env_->setzeZufall([zufall] { return zufall; });
        Vokabel& v = s_->Vokabeln[3];
        if (ergebnis >= 0)
            slot(v, true, 0, ergebnis, Heute);
        v.Wert = vorher;
        VokabelPrioritaetBerechnen(*s_, 3, true);
        QCOMPARE(v.Wert, wert);
    }

    void prioritaetNeuesWortVerteilung() {
        // 0 comes only from offset 0, every other value 1..50 from two offsets.
        QMap<int, int> haeufigkeit;
        for (int i = 0; i < 101; ++i) {
            env_->setzeZufall([i] { return (i + 0.5) / 101.0; });
            s_->Vokabeln[1].Wert = 0;
            VokabelPrioritaetBerechnen(*s_, 1, false);
            ++haeufigkeit[s_->Vokabeln[1].Wert];
        }
        QCOMPARE(haeufigkeit.size(), 51);
        QCOMPARE(haeufigkeit.value(0), 1);
        for (int w = 1; w <= 50; ++w)
            QCOMPARE(haeufigkeit.value(w), 2);
    }

    void ergebnisEintragenHaeltFuenf() {
        s_->AktuelleVokabel = 2;
        s_->AbfrageRichtung = false;
        const QList<int> ergebnisse{10, 6, 0, 10, 6, 0};
        for (int e : ergebnisse)
            AbfrageErgebnisEintragen(*s_, e);
        const Vokabel& v = s_->Vokabeln[2];
        QCOMPARE(v.ErgebnisseEN, (std::array<qint32, 5>{0, 6, 10, 0, 6}));
        for (Datum d : v.AbfragedatumEN)
            QCOMPARE(d, Heute);
        QCOMPARE(v.ErgebnisseFL, (std::array<qint32, 5>{}));
        QCOMPARE(v.AbfragedatumFL[0], KeinDatum);
        QCOMPARE(v.AnzahlAbfragen, 6);
        QCOMPARE(s_->LektionAbgefragtAm, datumAus(Jetzt_));
    }

    void ergebnisEintragenSchiebtDaten() {
        s_->AktuelleVokabel = 1;
        s_->AbfrageRichtung = true;
        Vokabel& v = s_->Vokabeln[1];
        slot(v, true, 0, 10, Heute - 100);
        slot(v, true, 4, 6, Heute - 300);
        AbfrageErgebnisEintragen(*s_, 0);
        QCOMPARE(v.ErgebnisseFL, (std::array<qint32, 5>{0, 10, 0, 0, 0}));
        QCOMPARE(v.AbfragedatumFL,
                 (std::array<Datum, 5>{Heute, Heute - 100, KeinDatum, KeinDatum, KeinDatum}));
    }

    void ergebnisEintragenMehrereLektionen() {
        s_->MultiUnitAbfrage = true;
        s_->AktuelleVokabel = 3;
        s_->Vokabeln[3].LektionNr = 2;
        AbfrageErgebnisEintragen(*s_, 10);
        QCOMPARE(s_->LektionAbgefragtAm, KeinDatum);
        QCOMPARE(s_->MultiLektionen[2].AbgefragtAm, datumAus(Jetzt_));
        QCOMPARE(s_->MultiLektionen[1].AbgefragtAm, KeinDatum);
    }

    void ergebnisEintragenOhneGueltigesWort_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("no current word") << 0;
        QTest::newRow("past the end") << 4;
        QTest::newRow("past the table") << 7000;
    }
    void ergebnisEintragenOhneGueltigesWort() {
        QFETCH(int, index);
        s_->AktuelleVokabel = index;
        AbfrageErgebnisEintragen(*s_, 10);
        for (int i = 0; i <= 5; ++i)
            QCOMPARE(s_->Vokabeln[std::size_t(i)].AnzahlAbfragen, 0);
        QCOMPARE(s_->LektionAbgefragtAm, KeinDatum);
    }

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
        env_->setzeZufall([zufall] { return zufall; });
        QCOMPARE(Zufallszahl(low, high), long(zahl));
    }

    void zufallszahlEchteQuelle() {
        // The real generator: every value of 1..5 comes up, nothing outside.
        QSet<long> gesehen;
        for (int i = 0; i < 2000; ++i) {
            const long z = Zufallszahl(1, 5);
            QVERIFY(z >= 1 && z <= 5);
            gesehen.insert(z);
        }
        QCOMPARE(gesehen.size(), 5);
    }

private:
    std::unique_ptr<TestEnv> env_;
    std::unique_ptr<AppState> s_;
};

QTEST_GUILESS_MAIN(TestLernwert)
#include "tst_lernwert.moc"
