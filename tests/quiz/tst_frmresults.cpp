/*
 * Tests the results dialog FrmResults: a QuizFixture supplies the state, an AbfrageZustand is
 * filled with counts, percent, grade and time, and the dialog is built from both. Labels are found
 * by object name and compared with the given numbers. The four marks FZ1 to FZ4 are read by their
 * visibility as a string of '1' and '0'. Further tests check that OK or closing the dialog writes
 * at most one protocol entry into the fixture's state, depending on the "Protokoll_Eintrag" check
 * box.
 */
#include "quiz/abfragezustand.h"
#include "quiz/frmresults.h"

#include "quiztest.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

class TestFrmResults : public QObject {
    Q_OBJECT

    static QString label(QWidget& w, const QString& name) { return w.findChild<QLabel*>(name)->text(); }

private slots:
    // In these rows the protocol box is checked and enabled with 10 or more words quizzed and off
    // with 9 or fewer; grade 0 shows " --- ".
    void fuellen_data() {
        QTest::addColumn<int>("abgefragt");
        QTest::addColumn<int>("richtig");
        QTest::addColumn<int>("prozent");
        QTest::addColumn<int>("note");
        QTest::addColumn<QString>("notentext");
        QTest::addColumn<QString>("marken");
        QTest::addColumn<bool>("protokoll");
        QTest::newRow("nothing graded") << 0 << 0 << 0 << 0 << " --- "
                                        << "1111" << false;
        QTest::newRow("grade 1, 9 answers") << 9 << 9 << 100 << 1 << "A"
                                            << "0000" << false;
        QTest::newRow("grade 2, 10 answers") << 10 << 8 << 80 << 2 << "B"
                                             << "0001" << true;
        QTest::newRow("grade 3") << 20 << 14 << 70 << 3 << "C"
                                 << "1001" << true;
        QTest::newRow("grade 4") << 20 << 11 << 55 << 4 << "D"
                                 << "1101" << true;
        QTest::newRow("grade 5") << 20 << 8 << 40 << 5 << "E"
                                 << "1111" << true;
        QTest::newRow("grade 6") << 20 << 2 << 10 << 6 << "F"
                                 << "1111" << true;
        QTest::newRow("grade 0 with answers keeps the marks") << 20 << 2 << 10 << 0 << " --- "
                                                              << "1111" << true;
    }
    void fuellen() {
        QFETCH(int, abgefragt);
        QFETCH(int, richtig);
        QFETCH(int, prozent);
        QFETCH(int, note);
        QFETCH(QString, marken);
        QFETCH(bool, protokoll);
        QuizFixture f;
        AbfrageZustand z(f.st);
        z.AnzahlAbgefragt = abgefragt;
        z.AnzahlRichtig = richtig;
        // The wrong count is derived from the others; for example, 10 quizzed with 8 correct gives
        // 2.
        z.AnzahlFalsch = abgefragt - richtig;
        z.AbfrageProzent = prozent;
        z.AbfrageNote = note;
        // Two minutes and five seconds show as "00:02:05".
        z.Minuten = 2;
        z.Sekunden = 5;
        FrmResults w(f.st, z);
        w.show();
        QCOMPARE(label(w, "AbgefragteVokabeln_Feld"), QString::number(abgefragt));
        QCOMPARE(label(w, "AbgefragteVokabeln_richtig"), QString::number(richtig));
        QCOMPARE(label(w, "AbgefragteVokabeln_falsch"), QString::number(abgefragt - richtig));
        QCOMPARE(label(w, "AbgefragteVokabeln_Prozent"), QStringLiteral("%1 %").arg(prozent));
        QTEST(label(w, "AbgefragteVokabeln_Note"), "notentext");
        QCOMPARE(label(w, "Abfrage_Zeit"), QStringLiteral("00:02:05"));
        auto* balken = w.findChild<QProgressBar*>(QStringLiteral("Abfrage_Prozent_Ergebnis"));
        QCOMPARE(balken->value(), prozent);
        QCOMPARE(balken->toolTip(), QStringLiteral("%1 percent correct").arg(prozent));
        QString sichtbar;
        // For grade 3 this builds "1001": FZ1 and FZ4 are visible.
        for (int i = 1; i <= 4; ++i)
            sichtbar += w.findChild<QLabel*>(QStringLiteral("FZ%1").arg(i))->isVisible() ? u'1' : u'0';
        QCOMPARE(sichtbar, marken);
        auto* box = w.findChild<QCheckBox*>(QStringLiteral("Protokoll_Eintrag"));
        QCOMPARE(box->isChecked(), protokoll);
        QCOMPARE(box->isEnabled(), protokoll);
        QVERIFY(w.findChild<QCheckBox*>(QStringLiteral("Abfrageergebnissesichern"))->isChecked());
    }

    void notenAlsZahl() {
        QuizFixture f;
        f.st.AppLanguage = QStringLiteral("ge");
        AbfrageZustand z(f.st);
        z.AnzahlAbgefragt = 3;
        // The dialog is never shown; the grade label is already filled when the dialog is
        // constructed.
        z.AbfrageNote = 2;
        FrmResults w(f.st, z);
        QCOMPARE(label(w, "AbgefragteVokabeln_Note"), QStringLiteral("2"));
    }

    void okEntscheidetProtokoll_data() {
        QTest::addColumn<bool>("ankreuzen");
        QTest::addColumn<bool>("mc");
        QTest::addColumn<int>("eintraege");
        QTest::newRow("typed, ticked") << true << false << 1;
        QTest::newRow("multiple choice, ticked") << true << true << 1;
        QTest::newRow("unticked") << false << false << 0;
    }
    void okEntscheidetProtokoll() {
        QFETCH(bool, ankreuzen);
        QFETCH(bool, mc);
        QuizFixture f;
        AbfrageZustand z(f.st);
        z.AnzahlAbgefragt = 10;
        z.AnzahlRichtig = 9;
        z.AnzahlAntworten = 10;
        z.AbfrageProzent = 90;
        // The entry's Abfrageart follows this flag (1 for multiple choice, 0 for typed); at 90 %
        // the recorded grade is 2 after multiple choice and 1 after typed answers.
        z.MCAbfrageLetzte = mc;
        {
            FrmResults w(f.st, z);
            w.show();
            w.findChild<QCheckBox*>(QStringLiteral("Protokoll_Eintrag"))->setChecked(ankreuzen);
            w.findChild<QPushButton*>(QStringLiteral("OK"))->click();
            QVERIFY(!w.isVisible());
        }
        QTEST(f.st.ProtokollAnzahl, "eintraege");
        if (ankreuzen) {
            // The new entry is read at index 1.
            QCOMPARE(f.st.ProtokollEintraege[1].Abfrageart, mc ? 1 : 0);
            QCOMPARE(f.st.ProtokollEintraege[1].Note, mc ? 2 : 1);
        }
    }

    void schliessenWieOk() {
        QuizFixture f;
        AbfrageZustand z(f.st);
        z.AnzahlAbgefragt = 12;
        z.AbfrageProzent = 50;
        FrmResults w(f.st, z);
        w.show();
        // Closing acts like OK and writes one entry; closing a second time writes none.
        w.close();
        QCOMPARE(f.st.ProtokollAnzahl, 1);
        w.close();
        QCOMPARE(f.st.ProtokollAnzahl, 1);
    }
};

QTEST_MAIN(TestFrmResults)
#include "tst_frmresults.moc"
