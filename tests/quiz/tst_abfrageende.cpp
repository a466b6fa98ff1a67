/*
 * Checks how a quiz ends. AbfrageEndeBestimmen decides between a results dialog and a protocol
 * entry, and ProtokollEintragAnhaengen writes that entry into a protocol that holds at most 1000
 * entries. The typed and multiple-choice quiz forms are also driven through a QuizFixture to
 * confirm both paths end to end. Each test builds its own fixture, so protocol counts and settings
 * never carry over between rows. The form tests answer correctly by copying the current foreign
 * word into the answer field, then end the quiz with the end button or by closing the window.
 */
#include "quiz/abfrageende.h"
#include "quiz/abfragezustand.h"
#include "quiz/frmabfrage.h"
#include "quiz/frmmcabfrage.h"

#include "quiztest.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

class TestAbfrageEnde : public QObject {
    Q_OBJECT

    static void richtigAntworten(FrmAbfrage& w, QuizFixture& f, int anzahl) {
        // f.aktuell() is read again on every round, so each typed Fremdwort matches the word shown
        // at that moment and every one of the anzahl answers is correct.
        for (int i = 0; i < anzahl; ++i) {
            w.findChild<QLineEdit*>(QStringLiteral("AntwortK"))->setText(f.aktuell().Fremdwort);
            w.TEST_Click();
        }
    }

private slots:
    // The rows pin the rule. With the results window off, 10 answers give a protocol entry and 9
    // do not. With it on, any answer count from 1 shows the window and writes no entry. Zero
    // answers lead to neither in both cases.
    void weg_data() {
        QTest::addColumn<bool>("ergebnisfenster");
        QTest::addColumn<int>("abgefragt");
        QTest::addColumn<bool>("fenster");
        QTest::addColumn<bool>("protokoll");
        QTest::newRow("off, 0") << false << 0 << false << false;
        QTest::newRow("off, 9") << false << 9 << false << false;
        QTest::newRow("off, 10") << false << 10 << false << true;
        QTest::newRow("on, 0") << true << 0 << false << false;
        QTest::newRow("on, 1") << true << 1 << true << false;
        QTest::newRow("on, 10") << true << 10 << true << false;
    }
    void weg() {
        QFETCH(bool, ergebnisfenster);
        QFETCH(int, abgefragt);
        const AbfrageEndeWeg w = AbfrageEndeBestimmen(ergebnisfenster, abgefragt);
        QTEST(w.ergebnisfenster, "fenster");
        QTEST(w.protokoll, "protokoll");
    }

    void eintragFelder_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("multi");
        QTest::addColumn<int>("note");
        QTest::addColumn<QString>("lektion");
        // Art 0 is the typed quiz and 1 is multiple choice. The same 92 percent is graded 1 in the
        // typed entry and 2 in the multiple-choice entry. A multi-unit quiz records its lesson as
        // "Multi Unit".
        QTest::newRow("typed") << 0 << false << 1 << "Unit 1";
        QTest::newRow("multiple choice") << 1 << false << 2 << "Unit 1";
        QTest::newRow("multi unit") << 0 << true << 1 << "Multi Unit";
    }
    void eintragFelder() {
        QFETCH(int, art);
        QFETCH(bool, multi);
        QuizFixture f;
        f.st.MultiUnitAbfrage = multi;
        f.st.AbgefragteBedeutung = 3;
        // The entry rewrites these names: each double quote becomes a single quote, and each of
        // \r, \n and tab becomes a blank, as the Sprache and Benutzer checks below show.
        f.st.Benutzer = QStringLiteral("Ann \"the\"\r\nLearner");
        f.ui.sprache = QStringLiteral("Fr\"ench\t");
        AbfrageZustand z(f.st);
        z.AnzahlRichtig = 23;
        z.AnzahlAbgefragt = 25;
        z.AbfrageProzent = 92;
        z.AbfrageNote = 6; // not copied: the entry grades the percent on its own scale
        // This is 65 seconds as a fraction of a day. With 25 answers the entry must compute 65 /
        // 25 = 2.6 seconds per word rather than keep the stale ZeitProVokabel text.
        z.LetzteAbfrageDauer = 65.0 / 86400.0;
        z.ZeitProVokabel = QStringLiteral("stale");
        QVERIFY(ProtokollEintragAnhaengen(f.st, z, art));
        QCOMPARE(f.st.ProtokollAnzahl, 1);
        // The first entry lands in slot 1, and ProtokollNeuerEintrag records that slot as the
        // newest entry.
        QCOMPARE(f.st.ProtokollNeuerEintrag, 1);
        const ProtokollEintrag& e = f.st.ProtokollEintraege[1];
        QTEST(e.Lektion, "lektion");
        QCOMPARE(e.Sprache, QStringLiteral("Fr'ench "));
        QCOMPARE(e.Benutzer, QStringLiteral("Ann 'the'  Learner"));
        // The date compared is the fixture's fixed moment, so the entry is stamped from the
        // fixture's clock rather than the real time.
        QCOMPARE(e.Datum, datumAus(QDateTime(QDate(2024, 5, 17), QTime(10, 0))));
        QCOMPARE(e.AbgefragteBedeutung, 3);
        QCOMPARE(e.Dauer, 65.0 / 86400.0);
        QCOMPARE(e.Richtig, 23);
        QCOMPARE(e.Abgefragt, 25);
        QCOMPARE(e.Prozent, 92);
        QTEST(e.Note, "note");
        QCOMPARE(e.Abfrageart, art);
        QCOMPARE(e.ZeitProVokabel, QStringLiteral("2.6"));
    }

    // Under a German default locale the per-word time uses a decimal comma: 60 s / 3 answers =
    // 20.0 is written "20,0". The default is restored before QCOMPARE, because a failing
    // comparison returns from the test and would otherwise leave the locale changed for later
    // tests.
    void zeitProWortImKommaLocale() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QuizFixture f;
        AbfrageZustand z(f.st);
        z.AnzahlAbgefragt = 3;
        z.LetzteAbfrageDauer = 60.0 / 86400.0;
        ProtokollEintragAnhaengen(f.st, z, 0);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(f.st.ProtokollEintraege[1].ZeitProVokabel, QStringLiteral("20,0"));
    }

    void grenzeTausend_data() {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("nachher");
        QTest::addColumn<bool>("meldung");
        // With 999 entries one more is accepted and fills slot 1000. At 1000 entries the append
        // returns false, slot 1000 keeps its old lesson, and exactly one message is raised.
        QTest::newRow("999 becomes 1000") << 999 << 1000 << false;
        QTest::newRow("1000 is full") << 1000 << 1000 << true;
    }
    void grenzeTausend() {
        QFETCH(int, vorher);
        QFETCH(bool, meldung);
        QuizFixture f;
        f.st.ProtokollAnzahl = vorher;
        // Marks slot 1000 so the test can tell whether the append overwrote it.
        f.st.ProtokollEintraege[1000].Lektion = QStringLiteral("old");
        AbfrageZustand z(f.st);
        z.AnzahlAbgefragt = 10;
        QCOMPARE(ProtokollEintragAnhaengen(f.st, z, 0), !meldung);
        QTEST(f.st.ProtokollAnzahl, "nachher");
        QCOMPARE(f.st.ProtokollEintraege[1000].Lektion,
                 meldung ? QStringLiteral("old") : QStringLiteral("Unit 1"));
        QCOMPARE(f.ui.meldungen.size(), meldung ? 1 : 0);
        if (meldung) {
            QCOMPARE(
                f.ui.meldungen[0].text,
                QStringLiteral("The quiz couldn't be enlisted to the protocol! The protocol already contains "
                               "the maximum number of 1000 entries. Reset the protocol to be able to save "
                               "the quizzes again."));
            QCOMPARE(f.ui.meldungen[0].titel, QStringLiteral("Protocol"));
            QCOMPARE(f.ui.meldungen[0].stil, 16);
        }
    }

    void neunGegenZehnAntworten_data() {
        QTest::addColumn<int>("antworten");
        QTest::addColumn<int>("eintraege");
        QTest::newRow("9") << 9 << 0;
        QTest::newRow("10") << 10 << 1;
    }
    void neunGegenZehnAntworten() {
        QFETCH(int, antworten);
        QuizFixture f(12);
        f.st.Ergebnisfenster = false;
        {
            FrmAbfrage w(f.st);
            w.show();
            richtigAntworten(w, f, antworten);
            // Ending through the button hides the form and resets its answer count to 0 while the
            // form object still exists.
            w.findChild<QPushButton*>(QStringLiteral("Abfrage_beenden"))->click();
            QVERIFY(!w.isVisible());
            QCOMPARE(w.zustand().AnzahlAbgefragt, 0);
        }
        // Checked after the inner scope has destroyed the form. Nine correct answers leave the
        // protocol empty, while ten add one entry of type 0 with 10 answers at 100 percent.
        QTEST(f.st.ProtokollAnzahl, "eintraege");
        if (f.st.ProtokollAnzahl == 1) {
            QCOMPARE(f.st.ProtokollEintraege[1].Abfrageart, 0);
            QCOMPARE(f.st.ProtokollEintraege[1].Abgefragt, 10);
            QCOMPARE(f.st.ProtokollEintraege[1].Prozent, 100);
        }
    }

    void mcZehnAntwortenArtEins() {
        QuizFixture f(12);
        f.st.Ergebnisfenster = false;
        {
            FrmMCAbfrage w(f.st);
            w.show();
            auto* liste = w.findChild<QListWidget*>(QStringLiteral("Antwortmöglichkeiten"));
            for (int i = 0; i < 10; ++i) {
                // RichtigePosition counts from 1 and list rows from 0, hence the -1.
                liste->setCurrentRow(w.auswahl().RichtigePosition - 1);
                w.TEST_Click();
            }
            w.close();
        }
        // Ten correct multiple-choice picks followed by a close write one entry, with Abfrageart
        // 1.
        QCOMPARE(f.st.ProtokollAnzahl, 1);
        QCOMPARE(f.st.ProtokollEintraege[1].Abfrageart, 1);
    }

    // With the results window on, closing after 3 answers hides the quiz before frmResults
    // appears. The dialog then shows 3 answered words, and nothing is written to the protocol.
    void ergebnisfensterNachAntworten() {
        QuizFixture f(12);
        f.st.Ergebnisfenster = true;
        FrmAbfrage w(f.st);
        w.show();
        richtigAntworten(w, f, 3);
        bool quizSichtbar = true;
        QString gradiert;
        // The callback runs when the dialog named frmResults opens, and captures the quiz's
        // visibility and the label text at that moment.
        const auto wache = beimDialog(QStringLiteral("frmResults"), [&](QDialog* d) {
            quizSichtbar = w.isVisible();
            gradiert = d->findChild<QLabel*>(QStringLiteral("AbgefragteVokabeln_Feld"))->text();
        });
        w.close();
        QVERIFY(wache->gekommen());
        QVERIFY(!quizSichtbar);
        QCOMPARE(gradiert, QStringLiteral("3"));
        QCOMPARE(f.st.ProtokollAnzahl, 0);
    }

    // With no answer given, closing shows no results dialog and writes nothing, matching the "on,
    // 0" row of weg.
    void ohneAntwortKeinErgebnisfenster() {
        QuizFixture f(12);
        f.st.Ergebnisfenster = true;
        FrmAbfrage w(f.st);
        w.show();
        const auto wache = beimDialog(QStringLiteral("frmResults"));
        w.close();
        QVERIFY(!wache->gekommen());
        QCOMPARE(f.st.ProtokollAnzahl, 0);
    }

    // A multi-unit quiz is logged with the lesson "Multi Unit", and ending it clears the
    // MultiUnitAbfrage setting.
    void mehrereLektionenEnden() {
        QuizFixture f(12);
        f.st.Ergebnisfenster = false;
        f.st.MultiUnitAbfrage = true;
        {
            FrmAbfrage w(f.st);
            w.show();
            richtigAntworten(w, f, 10);
            w.close();
        }
        QVERIFY(!f.st.MultiUnitAbfrage);
        QCOMPARE(f.st.ProtokollEintraege[1].Lektion, QStringLiteral("Multi Unit"));
    }
};

QTEST_MAIN(TestAbfrageEnde)
#include "tst_abfrageende.moc"
