/*
 * Tests how FensterOeffnen and AbfrageFensterWahl route the quiz commands. Each test sets fields
 * of a QuizFixture's state and registers a beimDialog handler for every dialog name it expects. It
 * then opens a window and checks which dialogs came up, their owner, and the state afterwards. The
 * handlers close or reject their dialog, so each modal run hands control back to the test.
 */
#include "shell/fensteroeffner.h"

#include "../quiz/quiztest.h"

#include <QTest>

// The quiz windows and the protocol as the main window's commands open them.
class TestAbfrageOeffner : public QObject {
    Q_OBJECT

private slots:
    void wahl_data() {
        QTest::addColumn<int>("anzeigen");
        QTest::addColumn<bool>("mc");
        QTest::addColumn<int>("fenster");
        QTest::newRow("settings first") << 1 << true << int(Fenster::AbfrageEinstellungen);
        QTest::newRow("typed") << 0 << false << int(Fenster::Abfrage);
        QTest::newRow("multiple choice") << 0 << true << int(Fenster::MCAbfrage);
    }
    // The rows show that a nonzero AbfrageEinstellungenAnzeigen wins over MChoiceAbfrage; with 0,
    // the flag alone picks the typed or the multiple-choice window.
    void wahl() {
        QFETCH(int, anzeigen);
        QFETCH(bool, mc);
        QuizFixture f;
        f.st.AbfrageEinstellungenAnzeigen = anzeigen;
        f.st.MChoiceAbfrage = mc;
        QTEST(int(AbfrageFensterWahl(f.st)), "fenster");
    }

    void einstellungenDannQuiz_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("fenster");
        QTest::newRow("typed") << 0 << "frmAbfrage";
        QTest::newRow("multiple choice") << 1 << "frmMCAbfrage";
    }
    void einstellungenDannQuiz() {
        QFETCH(int, art);
        QFETCH(QString, fenster);
        QuizFixture f(6);
        // Cleared so that no results window follows the quiz and blocks the test.
        f.st.Ergebnisfenster = false;
        QWidget haupt;
        QWidget* besitzer = nullptr;
        // The quiz handler records the quiz dialog's parent before closing it, so the owner can be
        // compared once FensterOeffnen returns.
        const auto quiz = beimDialog(fenster, [&besitzer](QDialog* d) {
            besitzer = d->parentWidget();
            d->close();
        });
        const auto einstellungen = beimDialog(QStringLiteral("frmAbfrageEinstellungen"),
                                              [art](QDialog* d) { abfrageartBestaetigen(d, art); });
        // The settings dialog must lead on to a quiz. Art 1 must give the multiple-choice window
        // and art 0 the typed one.
        QVERIFY(FensterOeffnen(Fenster::AbfrageEinstellungen, f.st, &haupt));
        QVERIFY(einstellungen->gekommen());
        QVERIFY(quiz->gekommen());
        // The quiz is owned by the main window that was passed in, not by the settings dialog that
        // came before it.
        QCOMPARE(besitzer, &haupt);
        // The kind confirmed in the settings dialog is kept in MChoiceAbfrage.
        QCOMPARE(f.st.MChoiceAbfrage, art == 1);
    }

    void einstellungenAbgebrochen() {
        QuizFixture f(6);
        const auto quiz = beimDialog(QStringLiteral("frmAbfrage"));
        const auto einstellungen =
            beimDialog(QStringLiteral("frmAbfrageEinstellungen"), [](QDialog* d) { d->reject(); });
        // With the fixture's own settings, the choice must be the settings window, because the
        // test expects it to come first.
        QVERIFY(FensterOeffnen(AbfrageFensterWahl(f.st), f.st, nullptr));
        QVERIFY(einstellungen->gekommen());
        // Rejecting the settings ends the chain before any quiz, although FensterOeffnen still
        // returned true above.
        QVERIFY(!quiz->gekommen());
    }

    // Without the settings first, the chosen kind of quiz opens at once.
    void ohneEinstellungen() {
        QuizFixture f(6);
        f.st.AbfrageEinstellungenAnzeigen = 0;
        f.st.MChoiceAbfrage = true;
        f.st.Ergebnisfenster = false;
        const auto einstellungen = beimDialog(QStringLiteral("frmAbfrageEinstellungen"));
        const auto quiz = beimDialog(QStringLiteral("frmMCAbfrage"), [](QDialog* d) { d->close(); });
        QVERIFY(FensterOeffnen(AbfrageFensterWahl(f.st), f.st, nullptr));
        QVERIFY(quiz->gekommen());
        QVERIFY(!einstellungen->gekommen());
    }

    void quizDirekt_data() {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<QString>("name");
        QTest::newRow("typed") << int(Fenster::Abfrage) << "frmAbfrage";
        QTest::newRow("multiple choice") << int(Fenster::MCAbfrage) << "frmMCAbfrage";
    }
    void quizDirekt() {
        QFETCH(int, fenster);
        QFETCH(QString, name);
        QuizFixture f(6);
        f.st.Ergebnisfenster = false;
        QWidget haupt;
        const auto quiz = beimDialog(name, [](QDialog* d) { d->close(); });
        QVERIFY(FensterOeffnen(Fenster(fenster), f.st, &haupt));
        QVERIFY(quiz->gekommen());
    }

    // The protocol opens modal and without an owner.
    void protokoll() {
        QuizFixture f;
        QWidget haupt;
        // besitzer starts at the main window, so the comparison below fails unless the handler ran
        // and found no parent.
        QWidget* besitzer = &haupt;
        bool modal = false;
        const auto fenster = beimDialog(QStringLiteral("frmProtokoll"), [&](QDialog* d) {
            besitzer = d->parentWidget();
            modal = d->isModal();
            d->close();
        });
        QVERIFY(FensterOeffnen(Fenster::Protokoll, f.st, &haupt));
        QVERIFY(fenster->gekommen());
        QVERIFY(modal);
        QCOMPARE(besitzer, nullptr);
    }
};

QTEST_MAIN(TestAbfrageOeffner)
#include "tst_abfrageoeffner.moc"
