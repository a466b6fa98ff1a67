/*
 * Tests the start-up screens: the splash form, the login dialog and the hints dialog. The splash's
 * timer ticks are fired by hand until the 24th tick creates the main widget and then calls the
 * login and hints callbacks, as the stored settings allow. The login and hints dialogs are built
 * directly. Their effects are read back through a new Einstellungsspeicher, which proves each
 * setting reached storage and did not just stay in the dialog. init() gives every test function a
 * new TestEnv, and tipps() uses it to fix the random source.
 */
#include "core/appstate.h"
#include "core/einstellungstabelle.h"
#include "scriptedui.h"
#include "shell/frmlogin.h"
#include "shell/frmsinfo.h"
#include "shell/frmtip.h"
#include "testenv.h"
#include "wartefrist.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

// Start-up: the splash's ticks and hand-over, then login and hints as the settings say.
class TstStart : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function. The previous TestEnv is destroyed and replaced,
    // so a random source set by one test does not carry into the next.
    void init();
    void splashUebergabe_data();
    void splashUebergabe();
    void splashLaeuftVonSelbst();
    void loginOk();
    void loginLeer();
    void loginLaenge_data();
    void loginLaenge();
    void loginAbbrechen();
    void tipps();

private:
    // Owns the environment of the running test. tipps() fixes its random source with setzeZufall
    // so that the first tip is predictable.
    std::unique_ptr<TestEnv> env_;
};

void TstStart::init() {
    env_ = std::make_unique<TestEnv>();
}

// A value of -1 in login or tipps leaves that key unwritten, so the default applies. folge is the
// expected order of events, and an empty titel skips the title check. Example: "no login" writes
// LoginAnzeigen 0 and TipAnzeigen 1 and expects main then tips, with the user name appended to the
// title because no login dialog sets it.
void TstStart::splashUebergabe_data() {
    QTest::addColumn<int>("login");
    QTest::addColumn<int>("tipps");
    QTest::addColumn<QStringList>("folge");
    QTest::addColumn<QString>("titel");
    QTest::newRow("defaults") << -1 << -1 << QStringList{"main", "login", "tips"} << QString();
    QTest::newRow("no login") << 0 << 1 << QStringList{"main", "tips"} << "Morvellanquist 2.6b - Anna";
    QTest::newRow("no tips") << 1 << 0 << QStringList{"main", "login"} << QString();
    QTest::newRow("neither") << 0 << 0 << QStringList{"main"} << "Morvellanquist 2.6b - Anna";
}

void TstStart::splashUebergabe() {
    QFETCH(int, login);
    QFETCH(int, tipps);
    QFETCH(QStringList, folge);
    QFETCH(QString, titel);
    // The settings are written before the splash is created, so they are in place at the hand-over
    // tick.
    Einstellungsspeicher s;
    if (login >= 0)
        s.schreibe(Einstellung::LoginAnzeigen, login);
    if (tipps >= 0)
        s.schreibe(Einstellung::TipAnzeigen, tipps);
    AppState app;
    app.Benutzer = QStringLiteral("Anna");
    QStringList ereignisse;
    QWidget haupt;
    // The factory records "main" and shows the widget before returning it. loginZeigen asserts the
    // widget is visible, so the window must be up before login is asked. The QPointer lets the
    // test see the splash delete itself without keeping a dangling pointer.
    QPointer<FrmSInfo> splash = new FrmSInfo(app, [&] {
        ereignisse << QStringLiteral("main");
        haupt.show();
        return &haupt;
    });
    splash->timer()->stop(); // ticks by hand
    splash->loginZeigen = [&](QWidget* h) {
        QCOMPARE(h, &haupt);
        QVERIFY(h->isVisible());
        ereignisse << QStringLiteral("login");
    };
    splash->tippsZeigen = [&](QWidget* h) {
        QCOMPARE(h, &haupt);
        ereignisse << QStringLiteral("tips");
    };
    splash->show();
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("Action"))->text(),
             QStringLiteral("Starting Morvellanquist..."));
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
             QStringLiteral("Version 2.6b"));
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("lblBuild"))->text(), QStringLiteral("Build 5189"));
    // Ticks 1 to 23 must raise no event. The status label is checked at ticks 8 and 16 and FZ2 at
    // tick 7. After the loop, lamps 0 to 6 must all be on and FZ1 to FZ4 hidden.
    for (int i = 1; i <= 23; ++i) {
        splash->Start_Timer_Timer();
        QVERIFY(ereignisse.isEmpty());
        if (i == 8)
            QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("Action"))->text(),
                     QStringLiteral("Loading settings..."));
        if (i == 16)
            QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("Action"))->text(),
                     QStringLiteral("Checking files..."));
        if (i == 7)
            QVERIFY(splash->findChild<QLabel*>(QStringLiteral("FZ2"))->isHidden());
    }
    for (int l = 0; l < 7; ++l)
        QVERIFY(splash->lampeAn(l));
    for (const char* fz : {"FZ1", "FZ2", "FZ3", "FZ4"})
        QVERIFY(splash->findChild<QLabel*>(QLatin1String(fz))->isHidden());
    splash->Start_Timer_Timer(); // tick 24: hand-over
    QCOMPARE(ereignisse, folge);
    // The counter still counts the hand-over tick, so it reads 24 and not 23.
    QCOMPARE(splash->ticks(), 24);
    if (!titel.isEmpty())
        QCOMPARE(haupt.windowTitle(), titel);
    // QTRY_VERIFY polls while processing events, so a deletion queued on the event loop gets the
    // chance to happen.
    QTRY_VERIFY(splash.isNull());
}

// With login and hints both off, the running timer alone must reach the hand-over. At a 100 ms
// interval the 24 ticks take about 2.4 s, all within Wartefrist.
void TstStart::splashLaeuftVonSelbst() {
    Einstellungsspeicher s;
    s.schreibe(Einstellung::LoginAnzeigen, 0);
    s.schreibe(Einstellung::TipAnzeigen, 0);
    AppState app;
    QWidget haupt;
    bool gezeigt = false;
    auto* splash = new FrmSInfo(app, [&] {
        gezeigt = true;
        return &haupt;
    });
    splash->show();
    QCOMPARE(splash->timer()->interval(), 100);
    QTRY_VERIFY_WITH_TIMEOUT(gezeigt, Wartefrist);
}

void TstStart::loginOk() {
    AppState app;
    app.Benutzer = QStringLiteral("Old");
    app.LetzterStart = QStringLiteral("Unknown");
    // The limit of 8 becomes the name field's maxLength, which is checked below.
    app.MaxLenUserName = 8;
    QWidget haupt;
    // Building the dialog already sets the main window's title to the bare program name, before
    // any button is pressed.
    FrmLogin dlg(app, &haupt, &haupt);
    QCOMPARE(haupt.windowTitle(), QStringLiteral("Morvellanquist 2.6b"));
    auto* name = dlg.findChild<QLineEdit*>(QStringLiteral("txtUserName"));
    QCOMPARE(name->text(), QStringLiteral("Old"));
    // The stored name starts selected, so the first key typed replaces it.
    QCOMPARE(name->selectedText(), QStringLiteral("Old"));
    QCOMPARE(name->maxLength(), 8);
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("lblLastStart"))->text(), QStringLiteral("Unknown"));
    auto* immer = dlg.findChild<QCheckBox*>(QStringLiteral("Benutzernamenabfrage_immer"));
    QVERIFY(immer->isChecked()); // no key: shown at each start
    name->setText(QStringLiteral("  "));
    // Clicking the checkbox stores LoginAnzeigen 0 at once, before OK is pressed.
    immer->click();
    QCOMPARE(Einstellungsspeicher().lese(Einstellung::LoginAnzeigen), 0);
    dlg.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(app.Benutzer, QStringLiteral("  ")); // blanks are a name, stored as typed
    QCOMPARE(Einstellungsspeicher().lese(Einstellung::Benutzer), QStringLiteral("  "));
    // The title is the separator " - " followed by the two blanks, with nothing trimmed.
    QCOMPARE(haupt.windowTitle(), QStringLiteral("Morvellanquist 2.6b -   "));
}

void TstStart::loginLeer() {
    AppState app;
    ScriptedUi ui;
    // ScriptedUi records each message box instead of showing it, so its text, style and title can
    // be compared.
    app.setUi(&ui);
    app.Benutzer = QStringLiteral("Old");
    FrmLogin dlg(app, nullptr, nullptr);
    dlg.show();
    dlg.findChild<QLineEdit*>(QStringLiteral("txtUserName"))->clear();
    dlg.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    QCOMPARE(ui.letzterText(), QStringLiteral("Enter your username!"));
    QCOMPARE(ui.meldungen.last().stil, 48);
    QCOMPARE(ui.meldungen.last().titel, QStringLiteral("Morvellanquist 2.6b"));
    // An empty name is refused with a message and the dialog stays open for another try.
    QVERIFY(dlg.isVisible());
    // A quote or line break in a name would break the protocol's records.
    dlg.findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(QStringLiteral("A\"B"));
    dlg.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    // On acceptance the double quote is stored as a single quote.
    QCOMPARE(app.Benutzer, QStringLiteral("A'B"));
}

// grenze is the length limit, gespeichert the prefilled name, getippt the text typed and name the
// result expected. Example: a limit of 8 cuts "Maximilian" (10 characters) to "Maximili". A limit
// of 0 or below lets all 40 'n' through.
void TstStart::loginLaenge_data() {
    QTest::addColumn<int>("grenze");
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("name");
    const QString lang(40, u'n');
    QTest::newRow("typing stops at the limit") << 8 << "Old"
                                               << "Maximilian"
                                               << "Maximili";
    QTest::newRow("limit 0: no limit") << 0 << "Old" << lang << lang;
    QTest::newRow("negative limit: no limit") << -1 << "Old" << lang << lang;
    QTest::newRow("longer stored name kept by a plain OK") << 8 << "Alexandra Long"
                                                           << ""
                                                           << "Alexandra Long";
}

// The limit holds for typing; a stored name longer than it is shown and stored whole.
void TstStart::loginLaenge() {
    QFETCH(int, grenze);
    QFETCH(QString, gespeichert);
    QFETCH(QString, getippt);
    AppState app;
    app.Benutzer = gespeichert;
    app.MaxLenUserName = grenze;
    FrmLogin dlg(app, nullptr, nullptr);
    auto* feld = dlg.findChild<QLineEdit*>(QStringLiteral("txtUserName"));
    QCOMPARE(feld->text(), gespeichert);
    // An empty getippt types nothing, so the last row presses OK on the untouched 14-character
    // name even though the limit is 8.
    QTest::keyClicks(feld, getippt); // replaces the selected name
    dlg.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    // QTEST compares the value against the "name" column of the current row.
    QTEST(app.Benutzer, "name");
    QTEST(Einstellungsspeicher().lese(Einstellung::Benutzer), "name");
}

void TstStart::loginAbbrechen() {
    AppState app;
    app.Benutzer = QStringLiteral("Old");
    QWidget haupt;
    FrmLogin dlg(app, &haupt, &haupt);
    dlg.findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(QStringLiteral("New"));
    dlg.findChild<QCheckBox*>(QStringLiteral("Benutzernamenabfrage_immer"))->setChecked(false);
    // Cancel keeps the old user but still gives the main window a title with that name.
    dlg.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    QCOMPARE(app.Benutzer, QStringLiteral("Old"));
    QCOMPARE(haupt.windowTitle(), QStringLiteral("Morvellanquist 2.6b - Old"));
    QCOMPARE(Einstellungsspeicher().lese(Einstellung::LoginAnzeigen), 0); // stored anyway
}

void TstStart::tipps() {
    // The random value 0.999 selects the last tip, 12, and 0.0 later selects tip 1.
    env_->setzeZufall([] { return 0.999; });
    FrmTip dlg(nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Application Hints"));
    QCOMPARE(dlg.tips().size(), 12);
    QCOMPARE(dlg.currentTip(), 12);
    auto* text = dlg.findChild<QLabel*>(QStringLiteral("lblTipText"));
    QVERIFY(text->text().startsWith(QStringLiteral("... that you can jump to the very first")));
    // Next from 12 wraps round to 1, and Previous from 1 wraps back to 12.
    dlg.findChild<QPushButton*>(QStringLiteral("cmdNextTip"))->click();
    QCOMPARE(dlg.currentTip(), 1);
    QVERIFY(text->text().contains(QStringLiteral("meanig of a word")));
    dlg.findChild<QPushButton*>(QStringLiteral("cmdPrevTip"))->click();
    QCOMPARE(dlg.currentTip(), 12);
    dlg.show();
    // The dialog is shown and exposed before the mouse click, so the click reaches a mapped label.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Clicking the header label advances like Next, from 12 to 1.
    QTest::mouseClick(dlg.findChild<QLabel*>(QStringLiteral("lblHeader")), Qt::LeftButton);
    QCOMPARE(dlg.currentTip(), 1);
    auto* chk = dlg.findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"));
    // The checkbox starts checked while no zero has been stored yet. The second dialog starts
    // unchecked after the click stored 0.
    QVERIFY(chk->isChecked());
    chk->click();
    QCOMPARE(Einstellungsspeicher().lese(Einstellung::TipAnzeigen), 0);
    dlg.close(); // the close box stores nothing more, the click did
    QCOMPARE(Einstellungsspeicher().lese(Einstellung::TipAnzeigen), 0);

    // Opened from a window in a corner, it still stands in the middle of the screen.
    env_->setzeZufall([] { return 0.0; });
    QWidget owner;
    // The owner is placed in the screen's top-left corner, far from the centre checked below.
    owner.setGeometry(0, 0, 200, 150);
    owner.show();
    FrmTip zweiter(&owner);
    QCOMPARE(zweiter.currentTip(), 1);
    QVERIFY(!zweiter.findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"))->isChecked());
    zweiter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&zweiter));
    const QPoint mitte = owner.screen()->availableGeometry().center();
    // The frame the platform adds may shift it by its own width.
    QVERIFY((zweiter.geometry().center() - mitte).manhattanLength() <= 8);
}

QTEST_MAIN(TstStart)
#include "tst_start.moc"
