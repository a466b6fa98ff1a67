/*
 * Checks how word and unit grades are derived from knowledge scores, against a fixture whose clock
 * reads TestJetzt on day TestHeute. NoteBerechnen grades percentages and LernnoteAusWert grades
 * scores of 0 to 1600. LernstatusBerechnen averages the words of a unit per direction, and
 * LernstatusAktualisieren recomputes only after a change or a new day. Each slot builds a fresh
 * StichtagFixture in init that weights only the two newest result slots, and fills words through
 * mitWert so a chosen score comes out exactly. Further tests cover grade letters, day counts,
 * last-quiz texts and rounding half to even.
 */
#include "base/uhr.h"
#include "core/appstate.h"
#include "core/lernstatus.h"
#include "core/lernwert.h"
#include "core/rundung.h"
#include "core/vokabeltabelle.h"
#include "stichtag.h"

#include <QTest>
#include <optional>

namespace {

// Gives a word exactly the knowledge score s in one direction. The test uses weights 1, 1, 0, 0, 0 so that
// any score >= 72 is 10 a (today) + 9 b (45 days ago).
void mitWert(Vokabel& v, bool fl, int s) {
    // b is chosen so that s − 9b is a multiple of 10. For example s = 1333 gives s % 10 = 3, b =
    // 7, a = (1333 − 63) / 10 = 127, and 10·127 + 9·7 = 1333. The scores 300 and 900 used below
    // give b = 0, so slot 1 gets result 0.
    const int b = (10 - s % 10) % 10;
    const int a = (s - 9 * b) / 10;
    // Only the arrays of the chosen direction are written, so the other direction keeps whatever
    // history it had.
    auto& e = fl ? v.ErgebnisseFL : v.ErgebnisseEN;
    auto& d = fl ? v.AbfragedatumFL : v.AbfragedatumEN;
    e[0] = a;
    d[0] = TestHeute;
    e[1] = b;
    d[1] = TestHeute - 45;
}

} // namespace

// Each slot runs against its own StichtagFixture held in f_. Tests reach the app state through
// f_->st and the clock through f_->env.
class TestLernstatus : public QObject {
    Q_OBJECT

private slots:
    // A new fixture per test. Weights 1, 1, 0, 0, 0 leave only result slots 0 and 1 counting,
    // which is what mitWert relies on.
    void init() {
        f_.emplace();
        f_->st.Gewichte = {1, 1, 0, 0, 0};
    }
    // Dropping the fixture after every slot keeps state changed by one test from reaching the
    // next.
    void cleanup() { f_.reset(); }

    // Rows mark every grade boundary from both sides. The normal scale (modes 0 and 2) gives 1
    // from 90, 2 from 75, 3 from 65, 4 from 50 and 5 from 35. The strict scale (mode 1) moves each
    // bound 5 higher, so 94 is a 1 normally but a 2 strictly. A negative percentage yields grade 0
    // on both scales.
    void schulnote_data() {
        QTest::addColumn<int>("prozent");
        QTest::addColumn<int>("normal");
        QTest::addColumn<int>("streng");
        QTest::newRow("100") << 100 << 1 << 1;
        QTest::newRow("95") << 95 << 1 << 1;
        QTest::newRow("94") << 94 << 1 << 2;
        QTest::newRow("92") << 92 << 1 << 2;
        QTest::newRow("90") << 90 << 1 << 2;
        QTest::newRow("89") << 89 << 2 << 2;
        QTest::newRow("80") << 80 << 2 << 2;
        QTest::newRow("79") << 79 << 2 << 3;
        QTest::newRow("75") << 75 << 2 << 3;
        QTest::newRow("74") << 74 << 3 << 3;
        QTest::newRow("70") << 70 << 3 << 3;
        QTest::newRow("69") << 69 << 3 << 4;
        QTest::newRow("65") << 65 << 3 << 4;
        QTest::newRow("64") << 64 << 4 << 4;
        QTest::newRow("55") << 55 << 4 << 4;
        QTest::newRow("54") << 54 << 4 << 5;
        QTest::newRow("50") << 50 << 4 << 5;
        QTest::newRow("49") << 49 << 5 << 5;
        QTest::newRow("40") << 40 << 5 << 5;
        QTest::newRow("39") << 39 << 5 << 6;
        QTest::newRow("35") << 35 << 5 << 6;
        QTest::newRow("34") << 34 << 6 << 6;
        QTest::newRow("0") << 0 << 6 << 6;
        QTest::newRow("-1") << -1 << 0 << 0;
    }
    void schulnote() {
        QFETCH(int, prozent);
        QFETCH(int, normal);
        QFETCH(int, streng);
        // Modes 0 and 2 are expected to grade alike; only mode 1 differs.
        QCOMPARE(NoteBerechnen(prozent, 0), normal);
        QCOMPARE(NoteBerechnen(prozent, 2), normal);
        QCOMPARE(NoteBerechnen(prozent, 1), streng);
    }

    // Scores run from 0 to 1600. The rows put the grade bounds at 1333, 1067, 800, 533 and 267,
    // each the nearest whole number to a multiple of 1600 / 6 (1600·5/6 = 1333.3, 1600·4/6 =
    // 1066.7). Each bound itself takes the better grade.
    void lernnote_data() {
        QTest::addColumn<int>("wert");
        QTest::addColumn<int>("note");
        QTest::newRow("1600") << 1600 << 1;
        QTest::newRow("1333") << 1333 << 1;
        QTest::newRow("1332") << 1332 << 2;
        QTest::newRow("1067") << 1067 << 2;
        QTest::newRow("1066") << 1066 << 3;
        QTest::newRow("800") << 800 << 3;
        QTest::newRow("799") << 799 << 4;
        QTest::newRow("533") << 533 << 4;
        QTest::newRow("532") << 532 << 5;
        QTest::newRow("267") << 267 << 5;
        QTest::newRow("266") << 266 << 6;
        QTest::newRow("0") << 0 << 6;
    }
    void lernnote() {
        QFETCH(int, wert);
        QFETCH(int, note);
        QCOMPARE(LernnoteAusWert(wert), note);
    }

    // Each row gives one score per word for FL and EN and the expected unit texts. The average is
    // rounded half to even before grading: 266 and 267 average 266.5, which becomes 266 and grade
    // F, while 267 and 268 give 267.5, which becomes 268 and grade E. A zero FL score leaves that
    // word unasked, yet it still enters the average: 1600 and 0 give 800, grade C.
    void lektionsstatus_data() {
        QTest::addColumn<QList<int>>("flWerte");
        QTest::addColumn<QList<int>>("enWerte");
        QTest::addColumn<QString>("textFL");
        QTest::addColumn<QString>("textEN");
        QTest::newRow("average 1333") << QList<int>{1333} << QList<int>{1332} << "FL: A"
                                      << "EN: B";
        QTest::newRow("266.5 rounds to 266") << QList<int>{266, 267} << QList<int>{800, 800} << "FL: F"
                                             << "EN: C";
        QTest::newRow("267.5 rounds to 268") << QList<int>{267, 268} << QList<int>{532, 533} << "FL: E"
                                             << "EN: E";
        QTest::newRow("a new word weighs as much as a known one")
            << QList<int>{1600, 0} << QList<int>{1067, 1067} << "FL: C"
            << "EN: B";
    }
    void lektionsstatus() {
        QFETCH(QList<int>, flWerte);
        QFETCH(QList<int>, enWerte);
        QFETCH(QString, textFL);
        QFETCH(QString, textEN);
        // Word slots start at index 1, so word i of the row is Vokabeln[i + 1].
        f_->st.VokabelAnzahl = int(flWerte.size());
        for (int i = 0; i < flWerte.size(); ++i) {
            // A zero FL score is left as no history at all, not as answers worth zero, so the word
            // counts as new in that direction.
            if (flWerte[i] > 0)
                mitWert(f_->st.Vokabeln[std::size_t(i + 1)], true, flWerte[i]);
            mitWert(f_->st.Vokabeln[std::size_t(i + 1)], false, enWerte[i]);
        }
        // The stored quiz date is expected to be copied unchanged into LektionLetzteAbfrage, which
        // is checked below.
        f_->st.LektionAbgefragtAm = TestHeute - 3;
        LernstatusBerechnen(f_->st);
        QCOMPARE(f_->st.LektionNoteTextFL, textFL);
        QCOMPARE(f_->st.LektionNoteTextEN, textEN);
        // The grade number follows from the text's last letter: 'C' − 'A' + 1 = 3.
        QCOMPARE(f_->st.LektionNoteFL, textFL.back().unicode() - 'A' + 1);
        QCOMPARE(f_->st.LektionNoteEN, textEN.back().unicode() - 'A' + 1);
        QCOMPARE(f_->st.LektionLetzteAbfrage, TestHeute - 3);
        // The running flag must be cleared once the computation ends. lernstatusLaeuftSchon shows
        // that a flag already set blocks the computation.
        QVERIFY(!f_->st.LernstatusLaeuft);
        // Afterwards each word's Wert is expected to hold its FL score, 0 for the new word.
        for (int i = 0; i < flWerte.size(); ++i)
            QCOMPARE(f_->st.Vokabeln[std::size_t(i + 1)].Wert, flWerte[i]);
    }

    // With no words entered, stale grades are cleared to 0 and the texts to empty, but the quiz
    // date is still copied.
    void lektionOhneWoerter() {
        f_->st.LektionNoteFL = 3;
        f_->st.LektionNoteTextEN = QStringLiteral("EN: C");
        f_->st.LektionAbgefragtAm = TestHeute - 1;
        LernstatusBerechnen(f_->st);
        QCOMPARE(f_->st.LektionNoteFL, 0);
        QCOMPARE(f_->st.LektionNoteEN, 0);
        QCOMPARE(f_->st.LektionNoteTextFL, QString());
        QCOMPARE(f_->st.LektionNoteTextEN, QString());
        QCOMPARE(f_->st.LektionLetzteAbfrage, TestHeute - 1);
    }

    // While LernstatusLaeuft is already set, the call leaves the FL grade at 0 despite a word
    // worth 1600 and does not clear the flag. The last-quiz date is still expected to equal
    // LektionAbgefragtAm.
    void lernstatusLaeuftSchon() {
        f_->st.VokabelAnzahl = 1;
        mitWert(f_->st.Vokabeln[1], true, 1600);
        f_->st.LernstatusLaeuft = true;
        f_->st.LektionAbgefragtAm = TestHeute;
        LernstatusBerechnen(f_->st);
        QCOMPARE(f_->st.LektionNoteFL, 0);
        QCOMPARE(f_->st.LektionLetzteAbfrage, TestHeute);
        QVERIFY(f_->st.LernstatusLaeuft);
    }

    // Every word and direction once asking the clock made a 6000-word unit cost 72 000 time-zone checks.
    void einUhrblickJeDurchlauf() {
        // setzeUhr swaps in a clock that counts its reads and always answers TestJetzt, so the
        // count shows how often one pass looks at the time.
        int blicke = 0;
        setzeUhr([&blicke] {
            ++blicke;
            return TestJetzt;
        });
        f_->st.VokabelAnzahl = 50;
        for (int i = 1; i <= 50; ++i)
            mitWert(f_->st.Vokabeln[std::size_t(i)], true, 800);
        LernstatusBerechnen(f_->st);
        // One read serves the whole unit of 50 words, and below one read serves a single word's
        // grade.
        QCOMPARE(blicke, 1);
        // All 50 words at 800 average 800, grade C, so the single reading still reached every
        // word.
        QCOMPARE(f_->st.LektionNoteTextFL, QStringLiteral("FL: C"));
        blicke = 0;
        f_->st.AktuelleVokabel = 3;
        VokabelNoteBerechnen(f_->st);
        QCOMPARE(blicke, 1);
        // Puts the fixture's clock back in charge, so nothing keeps calling the lambda that holds
        // a reference to the local blicke after this slot returns.
        f_->env.setzeJetzt(TestJetzt);
    }

    // The status bar's refresh computes again after a change of the table or of the day, else keeps it.
    void aktualisieren_data() {
        // Row 'none' expects the old grade A to survive although both words were forgotten. Row
        // 'count' empties the table, which yields empty text. Every other row expects the
        // forgotten words to show as F.
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<QString>("textFL");
        QTest::newRow("nothing marked") << "none"
                                        << "FL: A";
        QTest::newRow("marked") << "mark"
                                << "FL: F";
        QTest::newRow("quiz result") << "result"
                                     << "FL: F";
        QTest::newRow("word added") << "add"
                                    << "FL: F";
        QTest::newRow("word deleted") << "delete"
                                      << "FL: F";
        QTest::newRow("meanings exchanged") << "exchange"
                                            << "FL: F";
        QTest::newRow("word count") << "count"
                                    << "";
        QTest::newRow("next day") << "day"
                                  << "FL: F";
    }
    void aktualisieren() {
        QFETCH(QString, aenderung);
        QFETCH(QString, textFL);
        AppState& st = f_->st;
        // Two words in a table allowed 10, so the 'add' row has room for a third.
        st.MaxWordsPerUnit = 10;
        st.VokabelAnzahl = 2;
        // Both words start at 1600 in FL, so the first refresh must give grade A.
        mitWert(st.Vokabeln[1], true, 1600);
        mitWert(st.Vokabeln[2], true, 1600);
        LernstatusAktualisieren(st);
        QCOMPARE(st.LektionNoteTextFL, QStringLiteral("FL: A"));

        // Both words forgotten, which the status sees only once it is told or the day moves on.
        for (int i = 1; i <= 2; ++i)
            st.Vokabeln[std::size_t(i)].ErgebnisseFL = {0, 0, 0, 0, 0};
        // Word 1 in FL direction is what the rows acting on the current word, such as result and
        // delete, operate on.
        st.AktuelleVokabel = 1;
        st.AbfrageRichtung = true;
        // Each row applies one kind of change; 'day' only moves the fixture's clock forward by one
        // day.
        if (aenderung == u"mark")
            LektionGeaendert(st);
        else if (aenderung == u"result")
            AbfrageErgebnisEintragen(st, 0);
        else if (aenderung == u"add")
            VokabelHinzufuegen(st, QStringLiteral("neu"), QStringLiteral("new"), QString());
        else if (aenderung == u"delete")
            VokabelLoeschen(st);
        else if (aenderung == u"exchange")
            BedeutungenTauschen(st, 1, 2);
        else if (aenderung == u"count")
            st.VokabelAnzahl = 0;
        else if (aenderung == u"day")
            f_->env.setzeJetzt(TestJetzt.addDays(1));
        // This is set after the change because recording a result also stamps LektionAbgefragtAm
        // with today, as the result-recording test shows. Setting it here lets every row expect
        // the same copied date.
        st.LektionAbgefragtAm = TestHeute - 2;
        // The second refresh decides whether to recompute. The date check shows the quiz date is
        // copied even in the 'none' row, where the grade is kept.
        LernstatusAktualisieren(st);
        QCOMPARE(st.LektionNoteTextFL, textFL);
        QCOMPARE(st.LektionLetzteAbfrage, TestHeute - 2);
    }

    // Word 2 scores 300 in FL, grade 5 (E, between 267 and 532), and 900 in EN, grade 3 (C,
    // between 800 and 1066). Afterwards Wert holds 900, the EN score.
    void vokabelNote() {
        f_->st.VokabelAnzahl = 2;
        f_->st.AktuelleVokabel = 2;
        mitWert(f_->st.Vokabeln[2], true, 300);
        mitWert(f_->st.Vokabeln[2], false, 900);
        VokabelNoteBerechnen(f_->st);
        QCOMPARE(f_->st.VokabelNoteFL, 5);
        QCOMPARE(f_->st.VokabelNoteEN, 3);
        QCOMPARE(f_->st.VokabelNoteTextFL, QStringLiteral("FL: E"));
        QCOMPARE(f_->st.VokabelNoteTextEN, QStringLiteral("EN: C"));
        QCOMPARE(f_->st.Vokabeln[2].Wert, 900);
    }

    // These rows set AktuelleVokabel to no word: an empty table, index 0, and one past the last of
    // three words.
    void vokabelNoteOhneWort_data() {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("index");
        QTest::newRow("empty table") << 0 << 1;
        QTest::newRow("index 0") << 3 << 0;
        QTest::newRow("past the end") << 3 << 4;
    }
    void vokabelNoteOhneWort() {
        QFETCH(int, anzahl);
        QFETCH(int, index);
        f_->st.VokabelAnzahl = anzahl;
        f_->st.AktuelleVokabel = index;
        f_->st.VokabelNoteFL = 4;
        f_->st.VokabelNoteTextEN = QStringLiteral("EN: D");
        VokabelNoteBerechnen(f_->st);
        // Without a word the grades fall back to 1, not to 0 as for an empty unit, and both texts
        // are cleared.
        QCOMPARE(f_->st.VokabelNoteFL, 1);
        QCOMPARE(f_->st.VokabelNoteEN, 1);
        QCOMPARE(f_->st.VokabelNoteTextFL, QString());
        QCOMPARE(f_->st.VokabelNoteTextEN, QString());
    }

    // For 'en' in any case, grades 1 to 6 become letters A to F and anything outside that range
    // becomes empty. 'ge' and any other language write the number itself, 0 included.
    void noteAlsText_data() {
        QTest::addColumn<int>("note");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("text");
        QTest::newRow("en 3") << 3 << "en"
                              << "C";
        QTest::newRow("EN 1") << 1 << "EN"
                              << "A";
        QTest::newRow("en 6") << 6 << "en"
                              << "F";
        QTest::newRow("en 0") << 0 << "en"
                              << "";
        QTest::newRow("en 7") << 7 << "en"
                              << "";
        QTest::newRow("ge 3") << 3 << "ge"
                              << "3";
        QTest::newRow("ge 0") << 0 << "ge"
                              << "0";
        QTest::newRow("other language") << 2 << "fr"
                                        << "2";
    }
    void noteAlsText() {
        QFETCH(int, note);
        QFETCH(QString, sprache);
        QFETCH(QString, text);
        f_->st.AppLanguage = sprache;
        QCOMPARE(NoteAlsText(f_->st, note), text);
    }

    // TageSeit counts calendar days, not 24-hour spans. 23:59 yesterday is already 1 day back, any
    // time today is 0, a date tomorrow gives −1, and KeinDatum gives 0.
    void tageSeit_data() {
        QTest::addColumn<double>("datum");
        QTest::addColumn<qint64>("tage");
        QTest::newRow("no date") << double(KeinDatum) << qint64(0);
        QTest::newRow("today early") << TestHeute << qint64(0);
        QTest::newRow("today later") << TestHeute + 0.9 << qint64(0);
        QTest::newRow("yesterday 23:59") << TestHeute - 1 + 1439.0 / 1440.0 << qint64(1);
        QTest::newRow("a year ago") << datumAus(QDate(2025, 12, 13)) << qint64(365);
        QTest::newRow("tomorrow") << TestHeute + 1.2 << qint64(-1);
    }
    void tageSeit() {
        QFETCH(double, datum);
        QFETCH(qint64, tage);
        QCOMPARE(TageSeit(datum), tage);
    }

    // 0 and 1 get words of their own, and exactly 365 reads 'a year ago'. Anything above 365 reads
    // 'more than a year ago'. A negative count falls through to the plain 'N days ago' form.
    void letzteAbfrageText_data() {
        QTest::addColumn<qint64>("tage");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "Last quiz was today";
        QTest::newRow("1") << qint64(1) << "Last quiz was yesterday";
        QTest::newRow("2") << qint64(2) << "Last quiz was 2 days ago";
        QTest::newRow("364") << qint64(364) << "Last quiz was 364 days ago";
        QTest::newRow("365") << qint64(365) << "Last quiz was a year ago";
        QTest::newRow("366") << qint64(366) << "Last quiz was more than a year ago";
        QTest::newRow("1000") << qint64(1000) << "Last quiz was more than a year ago";
        QTest::newRow("future") << qint64(-2) << "Last quiz was -2 days ago";
    }
    void letzteAbfrageText() {
        QFETCH(qint64, tage);
        QFETCH(QString, text);
        QCOMPARE(LetzteAbfrageText(tage), text);
    }

    // Both the integer quotient and the double rounding must round halves to the even neighbour:
    // 533/2 = 266.5 gives 266, 7/2 = 3.5 gives 4, and −5/2 = −2.5 gives −2. Non-halves go to the
    // nearest value: −13/5 = −2.6 gives −3.
    void rundung_data() {
        QTest::addColumn<qint64>("zaehler");
        QTest::addColumn<qint64>("nenner");
        QTest::addColumn<qint64>("ergebnis");
        QTest::newRow("266.5") << qint64(533) << qint64(2) << qint64(266);
        QTest::newRow("266.51") << qint64(26651) << qint64(100) << qint64(267);
        QTest::newRow("2.5") << qint64(5) << qint64(2) << qint64(2);
        QTest::newRow("3.5") << qint64(7) << qint64(2) << qint64(4);
        QTest::newRow("-2.5") << qint64(-5) << qint64(2) << qint64(-2);
        QTest::newRow("-2.6") << qint64(-13) << qint64(5) << qint64(-3);
    }
    void rundung() {
        QFETCH(qint64, zaehler);
        QFETCH(qint64, nenner);
        QFETCH(qint64, ergebnis);
        QCOMPARE(QuotientGerade(zaehler, nenner), ergebnis);
        // The double path must agree with the integer path on every row.
        QCOMPARE(RundeGerade(double(zaehler) / double(nenner)), ergebnis);
    }

private:
    std::optional<StichtagFixture> f_;
};

// Builds a main that runs the slots without a GUI application. The .moc include supplies the
// meta-object code for the Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(TestLernstatus)
#include "tst_lernstatus.moc"
