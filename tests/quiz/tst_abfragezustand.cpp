/*
 * Tests AbfrageZustand, the state of one quiz. naechsteVokabelWaehlen draws candidate words using
 * a replaceable random source, scores them and picks one, while recently asked words are held
 * back. The state also counts, grades and times answers. StichtagFixture supplies the app state
 * and an environment whose random values each test can fix. init builds a fresh fixture and state
 * before every test and calls vorbereiten(false), and cleanup destroys the state before the
 * fixture whose app state it was built from.
 */
#include "core/appstate.h"
#include "core/lernwert.h"
#include "quiz/abfragezustand.h"
#include "stichtag.h"

#include <QTest>
#include <optional>
#include <random>

class TestAbfrageZustand : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_.emplace();
        z_ = std::make_unique<AbfrageZustand>(f_->st);
        z_->vorbereiten(false);
    }
    void cleanup() {
        z_.reset();
        f_.reset();
    }

    // Tables of 0, 1 or 2 words are drawn exactly that many times. From 3 to 5 words there are 2
    // draws, the count then grows (6 → 3, 7 → 4), and it never exceeds 200.
    void anzahlZiehungen_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("ziehungen");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("3") << 3 << 2;
        QTest::newRow("4") << 4 << 2;
        QTest::newRow("5") << 5 << 2;
        QTest::newRow("6") << 6 << 3;
        QTest::newRow("7") << 7 << 4;
        QTest::newRow("400") << 400 << 200;
        QTest::newRow("401") << 401 << 200;
        QTest::newRow("6000") << 6000 << 200;
    }
    void anzahlZiehungen() {
        QFETCH(int, n);
        QFETCH(int, ziehungen);
        QCOMPARE(AbfrageZustand::anzahlZiehungen(n), ziehungen);

        // Each draw of a word that is not held back takes three random values: the word and two offsets.
        f_->st.VokabelAnzahl = n;
        f_->st.AbgefragteBedeutung = 1;
        int aufrufe = 0;
        // Counts the calls to the random source, which returns a constant 0.5, so only the number
        // of calls is measured.
        f_->env.setzeZufall([&aufrufe] {
            ++aufrufe;
            return 0.5;
        });
        z_->naechsteVokabelWaehlen();
        // For example, 7 words give 4 draws and 12 calls. AbgefragteBedeutung 1 fixes the
        // direction, so no extra random value is taken for it.
        QCOMPARE(aufrufe, 3 * ziehungen);
    }

    void zurueckhalten_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("gesperrt"); // how many of the last answered words are never asked
        // Fewer than 10 words hold nothing back, 12 words hold back 2, and from 15 words on all 5
        // slots of LetzteAbfragen are held back.
        QTest::newRow("9 words") << 9 << 0;
        QTest::newRow("12 words") << 12 << 2;
        QTest::newRow("15 words") << 15 << 5;
        QTest::newRow("40 words") << 40 << 5;
    }
    void zurueckhalten() {
        QFETCH(int, n);
        QFETCH(int, gesperrt);
        f_->st.VokabelAnzahl = n;
        f_->st.AbgefragteBedeutung = 3;
        // One of these results is picked at random after each answer, so word values keep changing
        // during the quiz.
        const int ergebnisse[] = {0, 6, 10};
        int sofortWieder = 0;   // the word just answered came again at once
        int erstNachSperre = 0; // the first word after the held-back ones came again
        // Runs 60 quizzes of 40 answers. A single seeded generator drives both the quiz's random
        // source and the choice of results, so the quiz number in a failure message reproduces the
        // failure.
        for (unsigned quiz = 0; quiz < 60; ++quiz) {
            std::mt19937 gen(quiz);
            std::uniform_real_distribution<double> gleich(0.0, 1.0);
            f_->env.setzeZufall([&] { return gleich(gen); });
            z_->vorbereiten(false);
            // Fresh words for each quiz, so values from the previous quiz do not carry over.
            for (int i = 1; i <= n; ++i)
                f_->st.Vokabeln[std::size_t(i)] = Vokabel();
            z_->naechsteVokabelWaehlen();
            for (int antwort = 0; antwort < 40; ++antwort) {
                // The order follows a real quiz: push the current word into LetzteAbfragen, record
                // its result, then draw. letzte is copied before the draw so the checks compare
                // against the held-back list that the draw saw.
                z_->sichereLetzteAbfragen();
                AbfrageErgebnisEintragen(f_->st, ergebnisse[gen() % 3]);
                const auto letzte = z_->LetzteAbfragen;
                const AbfrageZustand::Wahl wahl = z_->naechsteVokabelWaehlen();
                QVERIFY(wahl.vokabel >= 1 && wahl.vokabel <= n);
                QCOMPARE(f_->st.AktuelleVokabel, wahl.vokabel);
                for (int p = 0; p < gesperrt; ++p)
                    QVERIFY2(wahl.vokabel != letzte[std::size_t(p)],
                             qPrintable(QStringLiteral("quiz %1, answer %2").arg(quiz).arg(antwort)));
                sofortWieder += wahl.vokabel == letzte[0];
                if (gesperrt < 5)
                    erstNachSperre += wahl.vokabel == letzte[std::size_t(gesperrt)];
            }
        }
        // The two counters show the hold-back is no wider than intended. With none held back, the
        // word just answered does come again at once, and with 2 held back, the third most recent
        // word is drawn again.
        if (gesperrt == 0)
            QVERIFY(sofortWieder > 0);
        if (gesperrt == 2)
            QVERIFY(erstNachSperre > 0);
    }

    void zurueckgehalteneBehaltenIhrenWert() {
        // Every draw hits a held-back word: the highest word neither drawn nor held back is asked.
        f_->st.VokabelAnzahl = 15;
        f_->st.AbgefragteBedeutung = 1;
        // A random value of 0.99 puts every draw on word 15, which is held back.
        z_->LetzteAbfragen = {15, 14, 13, 12, 11};
        f_->env.setzeZufall([] { return 0.99; });
        QCOMPARE(z_->naechsteVokabelWaehlen().vokabel, 10);
        // Held-back slot 0 gets 30000 and each later slot 1000 less, while a word neither drawn
        // nor held back gets 3000. The lowest value is chosen and a tie goes to the higher index,
        // so word 10 wins over words 1 to 9.
        QCOMPARE(f_->st.Vokabeln[15].Wert, 30000);
        QCOMPARE(f_->st.Vokabeln[14].Wert, 29000);
        QCOMPARE(f_->st.Vokabeln[11].Wert, 26000);
        QCOMPARE(f_->st.Vokabeln[10].Wert, 3000);
    }

    void gehaltenerWertWieSpaeterPlatz() {
        // A word in two slots holds the value of the later slot.
        f_->st.VokabelAnzahl = 15;
        f_->st.AbgefragteBedeutung = 1;
        // Word 4 sits in slots 0 and 2, and its value 28000 is that of slot 2, while word 7 in
        // slot 1 gets 29000.
        z_->LetzteAbfragen = {4, 7, 4, 0, 0};
        f_->env.setzeZufall([] { return 0.99; }); // all draws on word 15
        QCOMPARE(z_->naechsteVokabelWaehlen().vokabel, 15);
        QCOMPARE(f_->st.Vokabeln[4].Wert, 28000);
        QCOMPARE(f_->st.Vokabeln[7].Wert, 29000);
    }

    void gleichstandHoehererIndex() {
        // 4 words, 2 draws: words 2 and 4, both new, both with offset 0.
        f_->st.VokabelAnzahl = 4;
        f_->st.AbgefragteBedeutung = 1;
        // Each draw takes three values: the first picks the word (0.3 → word 2, 0.8 → word 4), and
        // the two 0.5s give offset 0. With a tie at 0, word 4 is chosen.
        f_->env.setzeZufallFolge({0.3, 0.5, 0.5, 0.8, 0.5, 0.5});
        QCOMPARE(z_->naechsteVokabelWaehlen().vokabel, 4);
        QCOMPARE(f_->st.Vokabeln[2].Wert, 0);
        QCOMPARE(f_->st.Vokabeln[4].Wert, 0);
        QCOMPARE(f_->st.Vokabeln[1].Wert, 3000);
    }

    void zweimalGezogen() {
        // Word 1 drawn twice: its second scoring replaces the first.
        f_->st.VokabelAnzahl = 2;
        f_->st.AbgefragteBedeutung = 1;
        // Both draws pick word 1 with 0.0. The second draw's offsets of 0.5 leave a value of 0,
        // and the never-drawn word 2 keeps 3000.
        f_->env.setzeZufallFolge({0.0, 0.0, 0.0, 0.0, 0.5, 0.5});
        QCOMPARE(z_->naechsteVokabelWaehlen().vokabel, 1);
        QCOMPARE(f_->st.Vokabeln[1].Wert, 0);
        QCOMPARE(f_->st.Vokabeln[2].Wert, 3000);
    }

    void mischung_data() {
        // this direction scores 960, the other 0; each gets its offset, the other one first
        QTest::addColumn<double>("zufallAndere");
        QTest::addColumn<double>("zufallDiese");
        QTest::addColumn<int>("wert");
        QTest::newRow("(3 * 960 + 0) / 4") << 0.5 << 0.5 << 720;
        QTest::newRow("(3 * 960 + 50) / 4 = 732.5") << 0.0 << 0.5 << 732;
        QTest::newRow("(3 * 964 + 50) / 4 = 735.5") << 0.0 << 54.5 / 101.0 << 736;
    }
    void mischung() {
        QFETCH(double, zufallAndere);
        QFETCH(double, zufallDiese);
        QFETCH(int, wert);
        f_->st.VokabelAnzahl = 1;
        f_->st.AbgefragteBedeutung = 2; // the meaning is the answer: EN is this direction
        Vokabel& v = f_->st.Vokabeln[1];
        v.ErgebnisseEN = {10, 10, 0, 0, 0};
        v.AbfragedatumEN = {TestHeute, TestHeute - 40, TestHeute, KeinDatum, KeinDatum};
        // Random values in order: the word pick, then the other direction's offset, then this
        // direction's offset.
        f_->env.setzeZufallFolge({0.0, zufallAndere, zufallDiese});
        QCOMPARE(z_->naechsteVokabelWaehlen().vokabel, 1);
        QCOMPARE(v.Wert, wert);
        // AbgefragteBedeutung 2 leaves AbfrageRichtung false.
        QVERIFY(!f_->st.AbfrageRichtung);
    }

    void richtung_data() {
        QTest::addColumn<int>("bedeutung");
        QTest::addColumn<double>("zufall");
        QTest::addColumn<bool>("vorher");
        QTest::addColumn<bool>("richtung");
        QTest::addColumn<bool>("gesetzt");
        // Bedeutung 1 sets the direction true and 2 sets it false, whatever the draw. Bedeutung 3
        // sets true for draws below 0.5 and false from 0.5. Any other value keeps the previous
        // direction and reports richtungGesetzt false.
        QTest::newRow("foreign word asked") << 1 << 0.7 << false << true << true;
        QTest::newRow("meaning asked") << 2 << 0.1 << true << false << true;
        QTest::newRow("random, low draw") << 3 << 0.49 << false << true << true;
        QTest::newRow("random, high draw") << 3 << 0.5 << true << false << true;
        QTest::newRow("other setting keeps it") << 4 << 0.5 << false << false << false;
        QTest::newRow("other setting keeps it too") << 0 << 0.5 << true << true << false;
    }
    void richtung() {
        QFETCH(int, bedeutung);
        QFETCH(double, zufall);
        QFETCH(bool, vorher);
        QFETCH(bool, richtung);
        QFETCH(bool, gesetzt);
        f_->st.VokabelAnzahl = 5;
        f_->st.AbgefragteBedeutung = bedeutung;
        f_->st.AbfrageRichtung = vorher;
        f_->env.setzeZufall([zufall] { return zufall; });
        QCOMPARE(z_->naechsteVokabelWaehlen().richtungGesetzt, gesetzt);
        QCOMPARE(f_->st.AbfrageRichtung, richtung);
    }

    // With no words the pick is 0, AktuelleVokabel is cleared, TipGenutzt is reset, and both
    // question and solution are empty.
    void leereTabelle() {
        f_->st.AktuelleVokabel = 3;
        z_->TipGenutzt = true;
        QCOMPARE(z_->naechsteVokabelWaehlen().vokabel, 0);
        QCOMPARE(f_->st.AktuelleVokabel, 0);
        QVERIFY(!z_->TipGenutzt);
        QCOMPARE(z_->loesung(), QString());
        QCOMPARE(z_->frage(), QString());
    }

    // Direction 1 asks with the meaning and expects the foreign word, and direction 2 swaps the
    // two.
    void frageUndLoesung() {
        f_->st.VokabelAnzahl = 1;
        f_->st.Vokabeln[1].Fremdwort = QStringLiteral("le chien");
        f_->st.Vokabeln[1].Deutschwort = QStringLiteral("the dog");
        f_->st.AbgefragteBedeutung = 1;
        z_->naechsteVokabelWaehlen();
        QCOMPARE(z_->loesung(), QStringLiteral("le chien"));
        QCOMPARE(z_->frage(), QStringLiteral("the dog"));
        f_->st.AbgefragteBedeutung = 2;
        z_->naechsteVokabelWaehlen();
        QCOMPARE(z_->loesung(), QStringLiteral("the dog"));
        QCOMPARE(z_->frage(), QStringLiteral("le chien"));
    }

    // LetzteAbfragen shifts with the newest word in slot 0, so after six pushes word 1 has dropped
    // out.
    void letzteAbfragenSchieben() {
        for (int i = 1; i <= 6; ++i) {
            f_->st.AktuelleVokabel = i;
            z_->sichereLetzteAbfragen();
        }
        QCOMPARE(z_->LetzteAbfragen, (std::array<qint32, 5>{6, 5, 4, 3, 2}));
    }

    void zaehlen_data() {
        QTest::addColumn<int>("richtig");
        QTest::addColumn<int>("falsch");
        QTest::addColumn<bool>("mc");
        QTest::addColumn<int>("prozent");
        QTest::addColumn<int>("note");
        // The percent is rounded half to even (12.5 → 12, 37.5 → 38). The same 92 percent grades 1
        // in a typed quiz but 2 in multiple choice, so the scale follows the flag given to
        // vorbereiten.
        QTest::newRow("92 % typed") << 12 << 1 << false << 92 << 1;
        QTest::newRow("92 % multiple choice") << 12 << 1 << true << 92 << 2;
        QTest::newRow("12.5 % rounds to 12") << 1 << 7 << false << 12 << 6;
        QTest::newRow("37.5 % rounds to 38") << 3 << 5 << false << 38 << 5;
        QTest::newRow("all wrong") << 0 << 3 << true << 0 << 6;
    }
    void zaehlen() {
        QFETCH(int, richtig);
        QFETCH(int, falsch);
        QFETCH(bool, mc);
        QFETCH(int, prozent);
        QFETCH(int, note);
        z_->vorbereiten(mc);
        for (int i = 0; i < falsch; ++i)
            z_->zaehleFalsch();
        for (int i = 0; i < richtig; ++i)
            z_->zaehleRichtig();
        QCOMPARE(z_->AnzahlRichtig, richtig);
        QCOMPARE(z_->AnzahlFalsch, falsch);
        QCOMPARE(z_->AnzahlAbgefragt, richtig + falsch);
        QCOMPARE(z_->AnzahlAntworten, richtig + falsch);
        QCOMPARE(z_->AbfrageProzent, prozent);
        QCOMPARE(z_->AbfrageNote, note);
    }

    // Marking a word returns the new share of distinct words asked, as a percent of VokabelAnzahl:
    // 1 of 8 gives 12.5 → 12 and 3 of 8 gives 37.5 → 38. A word already marked, or word 0, returns
    // nullopt.
    void anteilAbgefragt() {
        f_->st.VokabelAnzahl = 8;
        f_->st.AktuelleVokabel = 5;
        QCOMPARE(z_->alsAbgefragtMarkieren(), std::optional<int>(12)); // 12.5
        QCOMPARE(z_->alsAbgefragtMarkieren(), std::nullopt);
        f_->st.AktuelleVokabel = 1;
        // Its 25 percent result is not checked; this call only adds the second distinct word.
        z_->alsAbgefragtMarkieren();
        f_->st.AktuelleVokabel = 8;
        QCOMPARE(z_->alsAbgefragtMarkieren(), std::optional<int>(38)); // 37.5
        QCOMPARE(z_->AnzahlVerschiedeneAbgefragt, 3);
        f_->st.AktuelleVokabel = 0;
        QCOMPARE(z_->alsAbgefragtMarkieren(), std::nullopt);
    }

    void uhr_data() {
        // Seconds per word is total seconds divided by answers, shown with one decimal, rounded
        // half to even (1 / 4 = 0.25 → 0.2), with trenner as the decimal mark. The clock text is
        // hh:mm:ss and wraps after 86400 s, while the per-word time keeps counting.
        QTest::addColumn<int>("sekunden");
        QTest::addColumn<int>("antworten");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QString>("uhr");
        QTest::addColumn<QString>("zeitProVokabel");
        QTest::newRow("65 s, 3 answers") << 65 << 3 << "."
                                         << "00:01:05"
                                         << "21.7";
        QTest::newRow("60 s, 3 answers, comma") << 60 << 3 << ","
                                                << "00:01:00"
                                                << "20,0";
        QTest::newRow("half tenths to even") << 1 << 4 << "."
                                             << "00:00:01"
                                             << "0.2";
        QTest::newRow("an hour and more") << 3661 << 1 << "."
                                          << "01:01:01"
                                          << "3661.0";
        QTest::newRow("after a day the clock starts again") << 86405 << 1 << "."
                                                            << "00:00:05"
                                                            << "86405.0";
    }
    void uhr() {
        QFETCH(int, sekunden);
        QFETCH(int, antworten);
        QFETCH(QString, trenner);
        QFETCH(QString, uhr);
        QFETCH(QString, zeitProVokabel);
        for (int i = 0; i < antworten; ++i)
            z_->zaehleRichtig();
        for (int i = 0; i < sekunden; ++i)
            z_->uhrTick(trenner);
        QCOMPARE(z_->uhrText(), uhr);
        QCOMPARE(z_->ZeitProVokabel, zeitProVokabel);
        // AbfrageZeit holds the elapsed time as a fraction of a day, one tick being one second.
        QCOMPARE(z_->AbfrageZeit, sekunden / 86400.0);
    }

    // With no answers, a tick clears ZeitProVokabel in the typed quiz, but after vorbereiten(true)
    // a multiple-choice quiz keeps the old text.
    void uhrOhneAntwort() {
        z_->ZeitProVokabel = QStringLiteral("4.0");
        z_->uhrTick(QStringLiteral("."));
        QCOMPARE(z_->ZeitProVokabel, QString());
        z_->vorbereiten(true);
        z_->ZeitProVokabel = QStringLiteral("4.0");
        z_->uhrTick(QStringLiteral("."));
        QCOMPARE(z_->ZeitProVokabel, QStringLiteral("4.0"));
    }

    void vorbereitenSetztZurueck() {
        f_->st.VokabelAnzahl = 3;
        f_->st.AktuelleVokabel = 2;
        z_->sichereLetzteAbfragen();
        z_->zaehleRichtig();
        z_->alsAbgefragtMarkieren();
        z_->uhrTick(QStringLiteral("."));
        z_->TipGenutzt = true;
        z_->AbfrageLaeuft = false;
        z_->AntwortEingabe = QStringLiteral("x");
        z_->AntwortAnzeige = QStringLiteral("x");
        // vorbereiten resets counters, history, the clock, the tip flag and both answer texts, and
        // sets AbfrageLaeuft and MCAbfrageLetzte. It also forgets the marked words, so word 2 of 3
        // counts again and gives 33.
        z_->vorbereiten(true);
        QCOMPARE(z_->LetzteAbfragen, (std::array<qint32, 5>{}));
        QCOMPARE(z_->AnzahlRichtig, 0);
        QCOMPARE(z_->AnzahlAbgefragt, 0);
        QCOMPARE(z_->AnzahlAntworten, 0);
        QCOMPARE(z_->AbfrageProzent, 0);
        QCOMPARE(z_->AbfrageNote, 0);
        QCOMPARE(z_->AnzahlVerschiedeneAbgefragt, 0);
        QCOMPARE(z_->Sekunden, 0);
        QCOMPARE(z_->AbfrageZeit, 0.0);
        QVERIFY(!z_->TipGenutzt);
        QVERIFY(z_->AbfrageLaeuft);
        QVERIFY(z_->MCAbfrageLetzte);
        QVERIFY(z_->AntwortEingabe.isEmpty());
        QVERIFY(z_->AntwortAnzeige.isEmpty());
        QCOMPARE(z_->alsAbgefragtMarkieren(), std::optional<int>(33));
    }

private:
    // Held in optional and unique_ptr so that init and cleanup can rebuild both for every test in
    // the right order.
    std::optional<StichtagFixture> f_;
    std::unique_ptr<AbfrageZustand> z_;
};

QTEST_GUILESS_MAIN(TestAbfrageZustand)
#include "tst_abfragezustand.moc"
