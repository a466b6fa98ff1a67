/*
 * Drives the quiz windows and the dialogs around a quiz from the keyboard, and checks which button
 * each key presses and whether the window stays open. Each data-driven test builds a QuizFixture
 * and one window, then hands it to druecken. druecken records the objectName of every QPushButton
 * that emits clicked, focuses one control and sends one key. befehl turns the expected button name
 * from a data row into the list druecken should answer. init installs a help opener that only
 * returns true, and cleanup clears it again; tabFolge walks the tab chain instead of pressing
 * keys.
 */
#include "quiz/abfragezustand.h"
#include "quiz/frmabfrage.h"
#include "quiz/frmabfrageeinstellungen.h"
#include "quiz/frmcorrect.h"
#include "quiz/frmmcabfrage.h"
#include "quiz/frmmultiunit.h"
#include "quiz/frmresults.h"
#include "widgets/hilfe.h"

#include "../widgets/tabfolge.h"
#include "quiztest.h"

#include <QFile>
#include <QListWidget>
#include <QTest>
#include <memory>

// Which command a key runs on which focused control, in the quiz windows and the dialogs around a quiz:
// Enter presses the focused button, the default button only while no other button has the focus, and
// Escape closes only a window with a cancel button.
class TestTasten : public QObject {
    Q_OBJECT

    // Shows the window, puts the focus on the control and presses the key. Answers the buttons that were
    // pressed, in order.
    static QStringList druecken(QWidget& fenster, const QString& fokus, int taste) {
        // The buttons are connected before the window is shown, so a click caused by the key is
        // recorded. Each lambda captures its own button and reads the name when the signal fires,
        // so a list with several entries shows the order of the presses.
        QStringList gedrueckt;
        for (QPushButton* k : fenster.findChildren<QPushButton*>())
            connect(k, &QPushButton::clicked, &fenster, [&gedrueckt, k] { gedrueckt << k->objectName(); });
        fenster.show();
        fenster.activateWindow();
        // hasFocus below only turns true once the window is active. qFatal stops the whole run,
        // because a row whose key went nowhere could still match an empty expected list.
        if (!QTest::qWaitForWindowActive(&fenster))
            qFatal("window not active");
        QWidget* ziel = fenster.findChild<QWidget*>(fokus);
        if (!ziel)
            qFatal("no control %s", qPrintable(fokus));
        ziel->setFocus(Qt::TabFocusReason);
        if (!ziel->hasFocus())
            qFatal("no focus on %s", qPrintable(fokus));
        // A real keypad Enter arrives as Key_Enter with KeypadModifier, so only that key carries
        // the modifier. For example, the row "typed: Hint, keypad Enter" sends Key_Enter plus
        // KeypadModifier to Tip; Return, Space and Escape go without a modifier.
        const auto modifier = taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(ziel, Qt::Key(taste), modifier);
        return gedrueckt;
    }

    // An empty name in a data row means no button was pressed, which is an empty list. Any other
    // name is a one-entry list, since each row expects at most one press.
    static QStringList befehl(const QString& name) {
        return name.isEmpty() ? QStringList() : QStringList{name};
    }

private slots:
    // Runs before every row, so any test that presses Help reaches this opener; einstellungen
    // replaces it with its own.
    void init() {
        setzeHilfeOeffner([](const QUrl&) { return true; });
    }
    void cleanup() { setzeHilfeOeffner({}); }

    // In each row, mc picks the multiple-choice window, fokus is the objectName that gets the
    // focus, taste is the key, befehl is the button expected to be pressed ("" for none), and
    // offen says whether the window is still visible afterwards.
    void abfrage_data() {
        QTest::addColumn<bool>("mc");
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<bool>("offen");
        const int ret = Qt::Key_Return;
        const int esc = Qt::Key_Escape;
        QTest::newRow("typed: answer, Return") << false << "AntwortK" << ret << "TEST" << true;
        QTest::newRow("typed: answer, keypad Enter")
            << false << "AntwortK" << int(Qt::Key_Enter) << "TEST" << true;
        QTest::newRow("typed: Check, Return") << false << "TEST" << ret << "TEST" << true;
        QTest::newRow("typed: Hint, Return") << false << "Tip" << ret << "Tip" << true;
        QTest::newRow("typed: Hint, keypad Enter") << false << "Tip" << int(Qt::Key_Enter) << "Tip" << true;
        QTest::newRow("typed: Hint, Space") << false << "Tip" << int(Qt::Key_Space) << "Tip" << true;
        QTest::newRow("typed: Break, Return") << false << "Uhr_an_aus" << ret << "Uhr_an_aus" << true;
        QTest::newRow("typed: Exit quiz, Return")
            << false << "Abfrage_beenden" << ret << "Abfrage_beenden" << false;
        // With a check box focused, Return falls through to the default button TEST; a focused
        // push button such as Tip presses itself instead.
        QTest::newRow("typed: quiz help box, Return") << false << "AHilfeAnzeigen" << ret << "TEST" << true;
        QTest::newRow("typed: beep box, Return") << false << "Beep" << ret << "TEST" << true;
        // The quiz windows have no cancel button, so every Escape row expects no press and the
        // window still open.
        QTest::newRow("typed: answer, Escape") << false << "AntwortK" << esc << "" << true;
        QTest::newRow("typed: Exit quiz, Escape") << false << "Abfrage_beenden" << esc << "" << true;
        QTest::newRow("typed: Hint, Escape") << false << "Tip" << esc << "" << true;
        QTest::newRow("mc: answers, Return") << true << "Antwortmöglichkeiten" << ret << "TEST" << true;
        QTest::newRow("mc: Hint, Return") << true << "Tip" << ret << "Tip" << true;
        QTest::newRow("mc: Break, Return") << true << "Uhr_an_aus" << ret << "Uhr_an_aus" << true;
        QTest::newRow("mc: Exit quiz, Return")
            << true << "Abfrage_beenden" << ret << "Abfrage_beenden" << false;
        QTest::newRow("mc: beep box, Return") << true << "Beep" << ret << "TEST" << true;
        QTest::newRow("mc: answers, Escape") << true << "Antwortmöglichkeiten" << esc << "" << true;
        QTest::newRow("mc: Exit quiz, Escape") << true << "Abfrage_beenden" << esc << "" << true;
    }
    void abfrage() {
        QFETCH(bool, mc);
        QFETCH(QString, fokus);
        QFETCH(int, taste);
        QFETCH(QString, befehl);
        QFETCH(bool, offen);
        QuizFixture f(5);
        // The results-window setting is off in every row, including the Exit quiz rows where the
        // window closes.
        f.st.Ergebnisfenster = false;
        const std::unique_ptr<AbfrageFenster> w = f.abfrageFenster(mc);
        // The returned object is kept alive across druecken, because the key may press TEST and
        // bring up the dialog named frmCorrect.
        const auto korrektur = beimDialog(QStringLiteral("frmCorrect"));
        // Written as TestTasten::befehl because the QFETCH local named befehl hides the member
        // function.
        QCOMPARE(druecken(*w, fokus, taste), TestTasten::befehl(befehl));
        QCOMPARE(w->isVisible(), offen);
        // Only Check judges an answer and writes a result into the word's history.
        QCOMPARE(w->zustand().AnzahlAbgefragt, befehl == u"TEST" ? 1 : 0);
    }

    void einstellungen_data() {
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("befehl");
        // The dialog's result after the key, or -1 while the dialog is still visible.
        QTest::addColumn<int>("ergebnis"); // -1: still open
        const int ret = Qt::Key_Return;
        const int esc = Qt::Key_Escape;
        const int offen = -1;
        QTest::newRow("OK, Return") << "Okay" << ret << "Okay" << int(QDialog::Accepted);
        QTest::newRow("Cancel, Return") << "Abbrechen" << ret << "Abbrechen" << int(QDialog::Rejected);
        QTest::newRow("Cancel, keypad Enter")
            << "Abbrechen" << int(Qt::Key_Enter) << "Abbrechen" << int(QDialog::Rejected);
        // Help presses itself and leaves the settings dialog open; Escape with Help focused still
        // rejects the dialog without recording a press.
        QTest::newRow("Help, Return") << "cmdHelp" << ret << "cmdHelp" << offen;
        QTest::newRow("check box, Return") << "Beep1" << ret << "Okay" << int(QDialog::Accepted);
        QTest::newRow("option, Return") << "Abfrageart" << ret << "Okay" << int(QDialog::Accepted);
        QTest::newRow("check box, Escape") << "Beep1" << esc << "" << int(QDialog::Rejected);
        QTest::newRow("Help, Escape") << "cmdHelp" << esc << "" << int(QDialog::Rejected);
    }
    void einstellungen() {
        QFETCH(QString, fokus);
        QFETCH(int, taste);
        QFETCH(QString, befehl);
        QFETCH(int, ergebnis);
        QuizFixture f(5);
        f.st.Beep = true;
        // Writes an empty Help.html in the fixture's directory before the dialog is built, so
        // HilfePfad names an existing file.
        f.st.HilfePfad = f.env.pfad(QStringLiteral("Help.html"));
        QFile datei(f.st.HilfePfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        int hilfe = 0;
        // Replaces init's opener for this test only. It stores the URL fragment as a number, so
        // the last check can tell whether the Help row asked for fragment 5. Since hilfe starts at
        // 0, every other row must leave it at 0.
        setzeHilfeOeffner([&hilfe](const QUrl& u) {
            hilfe = u.fragment().toInt();
            return true;
        });
        FrmAbfrageEinstellungen w(f.st);
        // QDialog::Rejected is 0, which is also a fresh dialog's result. Starting at -1 keeps a
        // dialog that hides without calling done from matching a Rejected row.
        w.setResult(-1);
        QCOMPARE(druecken(w, fokus, taste), TestTasten::befehl(befehl));
        // A visible dialog counts as -1, matching the "still open" rows whatever result it holds.
        QCOMPARE(w.isVisible() ? -1 : w.result(), ergebnis);
        QCOMPARE(hilfe, befehl == u"cmdHelp" ? 5 : 0);
    }

    // The multi-unit selection: the move buttons move, Continue answers Enter elsewhere, Escape cancels.
    void mehrereLektionen_data() {
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<int>("ergebnis"); // -1: still open
        QTest::newRow("Add, Return") << QStringLiteral("Hinzuf\u00FCgen") << int(Qt::Key_Return)
                                     << QStringLiteral("Hinzuf\u00FCgen") << -1;
        QTest::newRow("Remove all, Return") << "cmdAlleEnt" << int(Qt::Key_Return) << "cmdAlleEnt" << -1;
        // Escape rejects the dialog without clicking Abbrechen, so no press is recorded.
        QTest::newRow("Cancel, Escape") << "Abbrechen" << int(Qt::Key_Escape) << "" << int(QDialog::Rejected);
    }
    void mehrereLektionen() {
        QFETCH(QString, fokus);
        QFETCH(int, taste);
        QFETCH(QString, befehl);
        QFETCH(int, ergebnis);
        QuizFixture f(5);
        FrmMultiUnit w(f.st, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        auto* vorhanden = w.findChild<QListWidget*>(QStringLiteral("VorhandeneLektionen"));
        vorhanden->item(0)->setSelected(true);
        w.findChild<QPushButton*>(QStringLiteral("Hinzuf\u00FCgen"))->click(); // Continue can now be pressed
        vorhanden->item(0)->setSelected(true);                                 // and Add again
        // Checked before the key, so the Add and Remove-all rows run with Continue able to take
        // Enter.
        QVERIFY(w.findChild<QPushButton*>(QStringLiteral("Weiter"))->isEnabled());
        // Same -1 start as in einstellungen, for the same reason.
        w.setResult(-1);
        QCOMPARE(druecken(w, fokus, taste), TestTasten::befehl(befehl));
        QCOMPARE(w.isVisible() ? -1 : w.result(), ergebnis);
    }

    // The correction and results windows have no cancel button: OK closes them, Escape does nothing.
    void korrekturUndErgebnis_data() {
        QTest::addColumn<bool>("ergebnisfenster");
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("befehl");
        // Aha is the correction window's OK button.
        QTest::newRow("correction: OK, Return") << false << "Aha" << int(Qt::Key_Return) << "Aha";
        QTest::newRow("correction: OK, Escape") << false << "Aha" << int(Qt::Key_Escape) << "";
        QTest::newRow("results: OK, Return") << true << "OK" << int(Qt::Key_Return) << "OK";
        // Enter on the results window's check box falls through to OK.
        QTest::newRow("results: check box, Return")
            << true << "Abfrageergebnissesichern" << int(Qt::Key_Return) << "OK";
        QTest::newRow("results: check box, Escape")
            << true << "Abfrageergebnissesichern" << int(Qt::Key_Escape) << "";
    }
    void korrekturUndErgebnis() {
        QFETCH(bool, ergebnisfenster);
        QFETCH(QString, fokus);
        QFETCH(int, taste);
        QFETCH(QString, befehl);
        QuizFixture f(5);
        // Word 1 is made current before AbfrageZustand is built from st; z then goes to whichever
        // window is made.
        f.st.AktuelleVokabel = 1;
        AbfrageZustand z(f.st);
        std::unique_ptr<QDialog> w;
        if (ergebnisfenster)
            w = std::make_unique<FrmResults>(f.st, z);
        else
            w = std::make_unique<FrmCorrect>(f.st, z);
        QCOMPARE(druecken(*w, fokus, taste), TestTasten::befehl(befehl));
        // Each of these windows closes on its one button, so it stays visible exactly when no
        // button was pressed.
        QCOMPARE(w->isVisible(), befehl.isEmpty());
        w->close();
    }

    // Tab goes from the answer straight to Check, on to the row under the fields, and through the selection
    // from left to right.
    void tabFolge_data() {
        QTest::addColumn<QString>("fenster");
        // The object names in the order Tab should reach them, starting from the first entry.
        QTest::addColumn<QStringList>("folge");
        const QStringList abfrage{"AntwortK",        "TEST",           "Tip",  "Uhr_an_aus",
                                  "Abfrage_beenden", "AHilfeAnzeigen", "Beep", "Sonderzeichen"};
        const QStringList auswahl{"VorhandeneLektionen",
                                  QStringLiteral("Hinzuf\u00FCgen"),
                                  "cmdAlleHin",
                                  "Entfernen",
                                  "cmdAlleEnt",
                                  QStringLiteral("Ausgew\u00E4hlteLektionen"),
                                  "Weiter",
                                  "Abbrechen",
                                  "cmdHelp"};
        QTest::newRow("typed quiz") << "frmAbfrage" << abfrage;
        QTest::newRow("multi-unit selection") << "frmMultiUnit" << auswahl;
    }
    void tabFolge() {
        QFETCH(QString, fenster);
        QFETCH(QStringList, folge);
        QuizFixture f(5);
        std::unique_ptr<QDialog> w;
        if (fenster == u"frmAbfrage") {
            w = std::make_unique<FrmAbfrage>(f.st);
        } else {
            // Ownership passes to w at once; m stays as a typed pointer to call the FrmMultiUnit
            // methods below.
            auto* m = new FrmMultiUnit(f.st, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
            w.reset(m);
            // Every button enabled: one unit chosen, one entry selected in each list.
            auto* vorhanden = m->findChild<QListWidget*>(QStringLiteral("VorhandeneLektionen"));
            vorhanden->item(0)->setSelected(true);
            // Moves the selected unit across, as Add does, so the right-hand list has an entry to
            // select.
            m->AddUnits(false);
            vorhanden->item(1)->setSelected(true);
            m->findChild<QListWidget*>(QStringLiteral("Ausgew\u00E4hlteLektionen"))
                ->item(0)
                ->setSelected(true);
            // Recomputes the buttons' enabled state from the selections set directly above.
            m->RefreshButtons();
        }
        // TabFolge starts at the first control and returns the names it visits; the whole list
        // must match, order included.
        QCOMPARE(TabFolge(*w, w->findChild<QWidget*>(folge.first())), folge);
    }
};

// Uses a full QApplication, because the windows are shown and take keyboard focus.
QTEST_MAIN(TestTasten)
#include "tst_tasten.moc"
