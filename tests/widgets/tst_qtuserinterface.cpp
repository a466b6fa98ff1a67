/*
 * Checks the Qt message-box interface in two ways: the static mappings from a style number to
 * buttons, icon, default button and answer codes, and live boxes answered while meldung or
 * meldungMitHilfe blocks. Those calls wait in the box's own event loop, so each live test arms a
 * Druecker or a zero-delay timer first; that timer is the only test code that runs while the box
 * is open. Further tests cover the title a box gets after Main has run, which window a box belongs
 * to, the help window beside a waiting question, and the nesting of the busy cursor.
 */
#include "core/appstate.h"
#include "meldungsbeobachter.h"
#include "offenehilfe.h"
#include "scriptedui.h"
#include "testenv.h"
#include "wartefrist.h"
#include "widgets/hilfe.h"
#include "widgets/hilfefenster.h"
#include "widgets/programmstart.h"
#include "widgets/qtuserinterface.h"
#include "widgets/singleinstance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

// Waits for the message box and presses a button of it; returns what the box looked like.
struct Druecker {
    // Button pressed when folge is empty; the fields from text to vorgabe are filled again from
    // the box each time one is found.
    QMessageBox::StandardButton knopf = QMessageBox::NoButton;
    QString text;
    QString titel;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QMessageBox::StandardButtons knoepfe;
    QMessageBox::StandardButton vorgabe = QMessageBox::NoButton;
    // Counts the boxes found; a box left open after Help is found again on the next poll and
    // counted again.
    int gesehen = 0;
    QList<QMessageBox::StandardButton> folge; // pressed one after the other, for boxes shown again

    // Call just before the blocking message call, because the zero-delay timer fires only once
    // that call's event loop runs. The timers hold this object's address, so it must live until
    // the box is answered.
    void starten() {
        QTimer::singleShot(0, [this] { drueckenWennDa(); });
    }
    // Polls every 10 ms until a message box is the active modal widget, records how it looks,
    // presses the next button, and polls again when buttons are still queued or Help was pressed,
    // since Help leaves the box open.
    void drueckenWennDa() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, [this] { drueckenWennDa(); });
            return;
        }
        ++gesehen;
        text = box->text();
        titel = box->windowTitle();
        format = box->textFormat();
        symbol = box->icon();
        knoepfe = box->standardButtons();
        vorgabe = box->standardButton(box->defaultButton());
        // Queued buttons go first, in order; with folge {Help, Ok}, Help is clicked on the first
        // find and Ok on the second.
        const auto k = folge.isEmpty() ? knopf : folge.takeFirst();
        box->button(k)->click();
        if (!folge.isEmpty() || k == QMessageBox::Help)
            QTimer::singleShot(10, [this] { drueckenWennDa(); });
    }
};

} // namespace

class TestQtUserInterface : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a style number, the buttons it must yield and its icon; the help row expects
    // 16384 + 48 to give the same buttons and icon as 48 alone.
    void stile_data() {
        QTest::addColumn<int>("stil");
        QTest::addColumn<int>("knoepfe");
        QTest::addColumn<int>("symbol");
        QTest::newRow("16 critical ok") << 16 << int(QMessageBox::Ok) << int(QMessageBox::Critical);
        QTest::newRow("20 critical yes no")
            << 20 << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Critical);
        QTest::newRow("35 question yes no cancel")
            << 35 << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
            << int(QMessageBox::Question);
        QTest::newRow("36 question yes no")
            << 36 << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Question);
        QTest::newRow("48 exclamation") << 48 << int(QMessageBox::Ok) << int(QMessageBox::Warning);
        QTest::newRow("64 information") << 64 << int(QMessageBox::Ok) << int(QMessageBox::Information);
        QTest::newRow("help bit ignored for buttons")
            << 16384 + 48 << int(QMessageBox::Ok) << int(QMessageBox::Warning);
        QTest::newRow("5 retry cancel")
            << 5 << int(QMessageBox::Retry | QMessageBox::Cancel) << int(QMessageBox::NoIcon);
    }
    void stile() {
        QFETCH(int, stil);
        QFETCH(int, knoepfe);
        QFETCH(int, symbol);
        QCOMPARE(int(QtUserInterface::knoepfe(stil)), knoepfe);
        QCOMPARE(int(QtUserInterface::symbol(stil)), symbol);
    }

    // Besides the answer code of each button, extra style values choose the default: 36 alone
    // gives Yes, 36 + 256 gives No, and 35 + 512 gives Cancel.
    void antwortNummern() {
        QCOMPARE(QtUserInterface::antwort(QMessageBox::Yes), 6);
        QCOMPARE(QtUserInterface::antwort(QMessageBox::No), 7);
        QCOMPARE(QtUserInterface::antwort(QMessageBox::Cancel), 2);
        QCOMPARE(QtUserInterface::antwort(QMessageBox::Ok), 1);
        QCOMPARE(QtUserInterface::vorgabeKnopf(36), QMessageBox::Yes);
        QCOMPARE(QtUserInterface::vorgabeKnopf(36 + 256), QMessageBox::No);
        QCOMPARE(QtUserInterface::vorgabeKnopf(35 + 512), QMessageBox::Cancel);
    }

    void meldungZeigtKlartextUndAntwortet() {
        QtUserInterface ui;
        Druecker d;
        d.knopf = QMessageBox::No;
        d.starten();
        // Markup, an ampersand and CR-LF line ends must reach the box unchanged and be shown as
        // plain text, not rendered.
        const QString text = "<b>Unit</b> 'a & b'\r\n\r\npossible.";
        // Style 20 + 256 is a critical Yes/No box whose default is No; pressing No must come back
        // as UserInterface::No.
        QCOMPARE(ui.meldung(text, 20 + 256, "Reset User Path?"), int(UserInterface::No));
        QCOMPARE(d.vorgabe, QMessageBox::No);
        QCOMPARE(d.text, text);
        QCOMPARE(d.titel, QString("Reset User Path?"));
        QCOMPARE(d.format, Qt::PlainText);
        QCOMPARE(d.symbol, QMessageBox::Critical);
    }

    // Window titles stay as each window sets them; a message without a title carries the program's.
    void titelNachDemStart() {
        TestEnv env;
        ScriptedUi skript;
        AppState st;
        st.setUi(&skript);
        // The lock name carries the process id, so test runs in parallel never meet each other's
        // lock.
        SingleInstance instanz(
            QStringLiteral("MorvquilMutexTitel%1").arg(QCoreApplication::applicationPid()));
        QVERIFY(Main(st, instanz));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
        QtUserInterface ui;
        Druecker d;
        d.knopf = QMessageBox::Ok;
        d.starten();
        // An empty title must be replaced by AppState::Titel.
        ui.meldung(QStringLiteral("x"), 64, QString());
        QCOMPARE(d.titel, AppState::Titel);
    }

    void hilfeKnopfLaesstMeldungStehen() {
        QtUserInterface ui;
        QList<int> themen;
        ui.setHilfeAufruf([&](int thema) { themen << thema; });
        Druecker d;
        // Help first, which calls the callback with topic 20 and keeps the box up; only Ok ends
        // the call.
        d.folge = {QMessageBox::Help, QMessageBox::Ok};
        d.starten();
        QCOMPARE(ui.meldungMitHilfe("x", 48 + 16384, "Error", 20), int(UserInterface::Ok));
        QCOMPARE(themen, QList<int>{20});
        QCOMPARE(d.gesehen, 2);
    }

    // A message belongs to the window the user is in, and so does one that follows another at once, when no
    // window is active yet: a modal window of ours first, else the window that was in front.
    void meldungGehoertZumFenster_data() {
        QTest::addColumn<bool>("modal");
        QTest::newRow("modal dialog") << true;
        QTest::newRow("window") << false;
    }
    void meldungGehoertZumFenster() {
        QFETCH(bool, modal);
        QtUserInterface ui;
        MeldungsBeobachter b;
        QWidget hinten; // another window of the program, shown first
        hinten.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hinten));
        QDialog fenster;
        // The second box follows the first at once, when the first has just closed and no window
        // need be active.
        auto zweiMeldungen = [&ui] {
            ui.meldung(QStringLiteral("first"), 36, QString());
            ui.meldung(QStringLiteral("second"), 64, QString());
        };
        if (modal) {
            // The timer runs inside exec's event loop, so the dialog is the active modal window
            // while both messages are shown; reject then ends exec.
            QTimer::singleShot(0, &fenster, [&] {
                zweiMeldungen();
                fenster.reject();
            });
            fenster.exec();
        } else {
            fenster.show();
            QVERIFY(QTest::qWaitForWindowActive(&fenster));
            zweiMeldungen();
        }
        // Each recorded box must have the dialog as parent and the dialog's window handle as
        // vorgesetzt, not the window hinten that was shown first.
        QCOMPARE(b.texte(), QStringList({"first", "second"}));
        for (const auto& g : b.gesehen) {
            QCOMPARE(g.eltern, &fenster);
            QCOMPARE(g.vorgesetzt, fenster.windowHandle());
        }
    }

    // The help asked for from a question stands in front of it and takes keys while the question waits;
    // back at the question, Enter gives the question's answer instead of asking for the help again.
    void hilfeNebenDerFrage() {
        TestEnv env;
        ScriptedUi skript;
        AppState app;
        app.setUi(&skript);
        app.HilfePfad = QCoreApplication::applicationDirPath() + QStringLiteral("/Help.html");
        QVERIFY(QFile::exists(app.HilfePfad));
        QtUserInterface ui;
        int hilfeAufrufe = 0;
        // Counts requests for help, so Enter asking for help a second time would show as a second
        // call.
        ui.setHilfeAufruf([&](int thema) {
            ++hilfeAufrufe;
            HilfeThemaZeigen(app, thema);
        });
        QWidget haupt;
        haupt.show();
        QVERIFY(QTest::qWaitForWindowActive(&haupt));

        bool boxBleibt = false;
        bool hilfeBeiBox = false;
        int rollenVorher = -1;
        int rollenNachher = -1;
        bool fokusAufAntwort = false;
        // Runs inside the question's event loop; if no message box is active it does nothing and
        // the checks below fail.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            box->button(QMessageBox::Help)->click();
            boxBleibt = box->isVisible();
            HilfeFenster* hilfe = nullptr;
            (void)QTest::qWaitFor([&hilfe] { return (hilfe = OffeneHilfe()) != nullptr; }, Wartefrist);
            if (hilfe) {
                // Parenting to the box is what lets the help stand in front of the question that
                // is still waiting.
                hilfeBeiBox = hilfe->parentWidget() == box;
                hilfe->resize(320, 160); // short enough to scroll
                // The scroll range exists only once the page is laid out, so the test waits for
                // it; starting at 0 makes any movement from PageDown visible.
                QScrollBar* leiste = hilfe->browser()->verticalScrollBar();
                (void)QTest::qWaitFor([leiste] { return leiste->maximum() > 0; }, Wartefrist);
                leiste->setValue(0);
                rollenVorher = leiste->value();
                // The key goes to the help's own window, so a value above 0 afterwards proves the
                // help took keys while the question waited.
                hilfe->browser()->setFocus();
                QTest::keyClick(hilfe->windowHandle(), Qt::Key_PageDown);
                rollenNachher = leiste->value();
            }
            // Back at the question, focus must sit on No, its default, so that Return answers No
            // rather than pressing Help again.
            QWidget* fokus = box->focusWidget();
            fokusAufAntwort = fokus == box->button(QMessageBox::No);
            if (fokus)
                QTest::keyClick(fokus, Qt::Key_Return);
            // If Return left the box open, Cancel closes it on the next turn so the call returns;
            // the answer check then fails instead of the test hanging.
            if (box->isVisible())
                QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Cancel)->click(); });
        });
        // "No" is the question's default answer.
        const int antwort = ui.meldungMitHilfe(QStringLiteral("Should unit 'x' be reset?"),
                                               UserInterface::Question + UserInterface::YesNoCancel + 256 +
                                                   UserInterface::HelpButton,
                                               QStringLiteral("Reset"), 20);
        QVERIFY(boxBleibt);
        QCOMPARE(rollenVorher, 0);
        QVERIFY2(rollenNachher > 0, "the help took no key");
        QVERIFY(hilfeBeiBox);
        QVERIFY(fokusAufAntwort);
        QCOMPARE(antwort, int(UserInterface::No));
        // A single call means Return did not ask for the help again.
        QCOMPARE(hilfeAufrufe, 1);
    }

    // beschaeftigt nests: each true needs its own false before the wait cursor goes, and a false
    // with no true left must leave a cursor set by other code in place.
    void sanduhrGeschachtelt() {
        QtUserInterface ui;
        ui.beschaeftigt(true);
        ui.beschaeftigt(true);
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        ui.beschaeftigt(false);
        QVERIFY(QApplication::overrideCursor());
        ui.beschaeftigt(false);
        QVERIFY(!QApplication::overrideCursor());
        ui.beschaeftigt(false); // one too many must not take someone else's cursor
        QApplication::setOverrideCursor(Qt::CrossCursor);
        ui.beschaeftigt(false);
        QVERIFY(QApplication::overrideCursor());
        // Removes the foreign cursor so that later tests do not inherit it.
        QApplication::restoreOverrideCursor();
    }
};

QTEST_MAIN(TestQtUserInterface)
#include "tst_qtuserinterface.moc"
