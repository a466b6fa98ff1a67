/*
 * Tests the main window's commands through a HauptfensterFixture whose window opener only records
 * each requested Fenster in geoeffnet_ and returns true, so no real dialog opens. init builds a
 * fresh fixture before each test and cleanup destroys it, so the window, its data folder and the
 * replaced opener last for one test only. Tests invoke befehle()'s command slots by name or call
 * them directly, or click and press keys on the shown window. They then compare the recorded
 * windows and the messages the scripted UI collected. Some tests also replace the help, desktop
 * and program-end hooks, and clear them at their end.
 */
#include "../widgets/menuetaste.h"
#include "core/einstellungstabelle.h"
#include "hauptfenstertest.h"
#include "shell/hauptbefehle.h"
#include "shell/hauptmenue.h"
#include "widgets/desktop.h"
#include "widgets/hilfe.h"
#include "widgets/infofenster.h"
#include "widgets/kontextmenuetaste.h"
#include "widgets/programmende.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <optional>

// The commands of the main window: gates, the windows they open, menus, toolbar, bubble and context help.
class TstBefehle : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menueleiste();
    void ohneLektion_data();
    void ohneLektion();
    void mitLektion_data();
    void mitLektion();
    void abfrageWeg_data();
    void abfrageWeg();
    void grosseKnoepfeTasten_data();
    void grosseKnoepfeTasten();
    void neueLektionOhneSprache();
    void toolbar();
    void kontexthilfe();
    void kontexthilfeTastatur_data();
    void kontexthilfeTastatur();
    void blase();
    void blaseDauer_data();
    void blaseDauer();
    void hilfeUndHomepage();
    void beenden();

private:
    FrmVokabelTrainer& fenster();

    // Held in an optional, so each test gets a fixture built in init and destroyed in cleanup,
    // rather than one that lives as long as the test object.
    std::optional<HauptfensterFixture> f_;
    // The windows requested through the fixture's opener, in order; cleared in init and by tests
    // between phases.
    QList<Fenster> geoeffnet_;
};

void TstBefehle::init() {
    geoeffnet_.clear();
    // The lambda captures this, so it records into this object's geoeffnet_; returning true
    // reports the window as opened.
    f_.emplace([this](Fenster f) {
        geoeffnet_.append(f);
        return true;
    });
}

void TstBefehle::cleanup() {
    // Destroying the fixture deletes the window first and then clears the replaced opener.
    f_.reset();
}

FrmVokabelTrainer& TstBefehle::fenster() {
    // The window is built on the first call, so data a test writes before calling this is what the
    // window loads at its start.
    return f_->fenster();
}

void TstBefehle::menueleiste() {
    FrmVokabelTrainer& f = fenster();
    QStringList titel;
    for (QAction* a : f.menuBar()->actions())
        titel.append(a->text());
    // The menu bar's top-level titles, in order, including their mnemonics.
    QCOMPARE(titel, (QStringList{"&Morvquil", "Language", "Unit", "Words", "E&xtras", "&?"}));
    struct Eintrag {
        const char* name;
        const char* text;
        const char* kuerzel;
    };
    // Each item is found by object name and checked for its text, shortcut and icon. An empty
    // shortcut string gives an empty QKeySequence, so items listed with "" must have no shortcut
    // at all.
    const Eintrag eintraege[] = {
        {"ProtokollShow1", "Show protocol...", "Ctrl+P"},
        {"AndererBenutzer", "Change user...", "Ctrl+U"},
        {"Exit", "&Exit", "Ctrl+X"},
        {"mnu_SprAkt", "&Refresh", "F5"},
        {"Neue_Lektion", "Create a &new unit...", "F2"},
        {"Lektion_bearbeiten", "Rename unit...", "F3"},
        {"mnu_Lek_RESET", "Reset unit", "F6"},
        {"Lek_Info", "&Properties...", "F7"},
        {"Abfragen1", "Quiz...", "Ctrl+Q"},
        {"MultiUnit_AbfrageButton", "&Multi Unit Quiz...", "Ctrl+M"},
        {"Editieren", "&Edit...", "Ctrl+E"},
        {"Anzeige", "Show...", "Ctrl+D"},
        {"mnu_Abspielen", "&Play...", "Ctrl+S"},
        {"Suchen", "&Search...", "Ctrl+F"},
        {"Importieren", "&Import...", "F8"},
        {"Exportieren", "Ex&port...", "F9"},
        {"mnu_Einstellungen", "&Settings...", "F11"},
        {"mnu_SearchForUpdate", "Check for updates...", "F12"},
        {"Help", "&Help...", "F1"},
        {"Homepage", "Morvellanquist Home&page...", ""},
        {"Info", "&Info...", ""},
        {"mnu_LekAkt", "&Refresh", ""},
    };
    for (const Eintrag& e : eintraege) {
        QAction* a = f.menues()->aktion(QLatin1String(e.name));
        QVERIFY2(a, e.name);
        QCOMPARE(a->text(), QLatin1String(e.text));
        QCOMPARE(a->shortcut(), QKeySequence(QLatin1String(e.kuerzel)));
        QVERIFY2(!a->icon().isNull(), e.name);
    }
    // Every item in the popup menu must have neither a shortcut nor an icon.
    QMenu* popup = f.menues()->menue(QStringLiteral("PMen\u00FC"));
    QVERIFY(popup);
    for (QAction* a : popup->actions()) {
        QVERIFY(a->shortcut().isEmpty());
        QVERIFY(a->icon().isNull());
    }
    // The popup's properties item has its own text, different from the menu bar's
    // "&Properties...".
    QCOMPARE(f.menues()->aktion(QStringLiteral("Lek_Eigenschaften_PM"))->text(),
             QStringLiteral("Properties of the unit..."));
    QCOMPARE(f.windowTitle(), QStringLiteral("Morvellanquist 2.6b"));
}

void TstBefehle::ohneLektion_data() {
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<QString>("meldung");
    // The rows with an empty message expect no visible effect: no window and no message. The other
    // rows expect exactly one message box with the given text.
    const QString keine = QStringLiteral("There is no unit selected!");
    QTest::newRow("quiz button") << "Abfragen_Click" << keine;
    QTest::newRow("edit") << "Vokabeln_Editieren_Click" << keine;
    QTest::newRow("show") << "Vokabel_Anzeige_Click" << keine;
    QTest::newRow("play") << "mnu_Abspielen_Click" << keine;
    QTest::newRow("search") << "Vokabel_Suchen_Click" << keine;
    QTest::newRow("import") << "Importieren_Click" << keine;
    QTest::newRow("unit properties") << "Lek_Info_Click" << keine;
    QTest::newRow("language properties") << "Spr_Info_Click"
                                         << "There is no language selected!";
    QTest::newRow("multi unit: nothing") << "MultiUnit_AbfrageButton_Click"
                                         << "";
    QTest::newRow("rename unit: nothing") << "Lektion_bearbeiten_Click"
                                          << "";
    QTest::newRow("rename language: nothing") << "Sprache_bearbeiten_Click"
                                              << "";
    QTest::newRow("save language: nothing") << "SprSafe_Click"
                                            << "";
    QTest::newRow("export: nothing") << "Exportieren_Click"
                                     << "";
    QTest::newRow("quiz item: nothing") << "Abfragen1_Click"
                                        << "";
}

void TstBefehle::ohneLektion() {
    QFETCH(QString, befehl);
    QFETCH(QString, meldung);
    FrmVokabelTrainer& f = fenster();
    // invokeMethod takes the slot name as Latin-1 and returns false where befehle() has no
    // invokable of that name, so a misspelt row fails here.
    QVERIFY(QMetaObject::invokeMethod(f.befehle(), befehl.toLatin1().constData()));
    // The data folder is empty, so nothing is selected and every gate must stop before the opener
    // is called.
    QVERIFY(geoeffnet_.isEmpty());
    if (meldung.isEmpty()) {
        QVERIFY(f_->ui.meldungen.isEmpty());
    } else {
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QCOMPARE(f_->ui.letzterText(), meldung);
        QCOMPARE(f_->ui.meldungen.last().stil, 16);
        QCOMPARE(f_->ui.meldungen.last().titel, QStringLiteral("Morvellanquist 2.6b"));
    }
}

void TstBefehle::mitLektion_data() {
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<int>("fenster");
    QTest::newRow("multi unit") << "MultiUnit_AbfrageButton_Click" << int(Fenster::MultiUnit);
    QTest::newRow("edit") << "Vokabeln_Editieren_Click" << int(Fenster::Editor);
    QTest::newRow("show") << "Vokabel_Anzeige_Click" << int(Fenster::VokabelDisplay);
    QTest::newRow("play") << "mnu_Abspielen_Click" << int(Fenster::VokabelShow);
    QTest::newRow("search") << "Vokabel_Suchen_Click" << int(Fenster::VokabelSuche);
    QTest::newRow("import") << "Importieren_Click" << int(Fenster::Import);
    QTest::newRow("protocol") << "ProtokollShow1_Click" << int(Fenster::Protokoll);
    QTest::newRow("save language") << "SprSafe_Click" << int(Fenster::SpracheSichern);
    QTest::newRow("change user") << "AndererBenutzer_Click" << int(Fenster::Login);
    QTest::newRow("new language") << "Neue_Sprache_Click" << int(Fenster::NeueSprache);
    QTest::newRow("rename language") << "Sprache_bearbeiten_Click" << int(Fenster::SpracheBearbeiten);
    QTest::newRow("language properties") << "Spr_Info_Click" << int(Fenster::SprEigenschaften);
    QTest::newRow("new unit") << "Neue_Lektion_Click" << int(Fenster::NeueLektion);
    QTest::newRow("rename unit") << "Lektion_bearbeiten_Click" << int(Fenster::LektionBearbeiten);
    QTest::newRow("unit properties") << "Lek_Info_Click" << int(Fenster::LekEigenschaften);
    QTest::newRow("peculiars") << "mnu_EditSonderzeichen_Click" << int(Fenster::SonderzeichenEditor);
    QTest::newRow("font") << "mnu_ChangeFont_Click" << int(Fenster::Font);
    QTest::newRow("settings") << "mnu_Einstellungen_Click" << int(Fenster::Einstellungen);
    QTest::newRow("update") << "mnu_SearchForUpdate_Click" << int(Fenster::Update);
    QTest::newRow("hints") << "Tips_Click" << int(Fenster::Tip);
    QTest::newRow("about") << "Info_Click" << int(Fenster::PInfo);
}

void TstBefehle::mitLektion() {
    QFETCH(QString, befehl);
    QFETCH(int, fenster);
    // A unit with zero words is enough to pass the gate of every command in the table.
    f_->daten.lektion(QStringLiteral("L.spr"), QStringLiteral("u.lek"), 0);
    // The flags are set both before and after the window is built, so they hold whatever the
    // window's start does to them. The checks below then show which commands clear them.
    f_->app.EditorVonDisplay = true;
    f_->app.SZEditorAufruf = true;
    FrmVokabelTrainer& f = this->fenster();
    f_->app.EditorVonDisplay = true;
    f_->app.SZEditorAufruf = true;
    QVERIFY(QMetaObject::invokeMethod(f.befehle(), befehl.toLatin1().constData()));
    // Exactly one window is opened, and it is the expected one.
    QCOMPARE(geoeffnet_, QList<Fenster>{Fenster(fenster)});
    QVERIFY(f_->ui.meldungen.isEmpty());
    // Opening the editor from the main window clears EditorVonDisplay.
    if (Fenster(fenster) == Fenster::Editor)
        QVERIFY(!f_->app.EditorVonDisplay);
    // Opening the special-character editor clears SZEditorAufruf and leaves no calling form
    // recorded.
    if (Fenster(fenster) == Fenster::SonderzeichenEditor) {
        QVERIFY(!f_->app.SZEditorAufruf);
        QCOMPARE(f_->app.SZAufruferForm, nullptr);
    }
}

void TstBefehle::abfrageWeg_data() {
    QTest::addColumn<int>("einstellungenAnzeigen");
    QTest::addColumn<bool>("mchoice");
    QTest::addColumn<int>("fenster");
    QTest::newRow("settings first") << 1 << true << int(Fenster::AbfrageEinstellungen);
    QTest::newRow("typed") << 0 << false << int(Fenster::Abfrage);
    QTest::newRow("multiple choice") << 0 << true << int(Fenster::MCAbfrage);
}

void TstBefehle::abfrageWeg() {
    QFETCH(int, einstellungenAnzeigen);
    QFETCH(bool, mchoice);
    QFETCH(int, fenster);
    f_->daten.lektion(QStringLiteral("L.spr"), QStringLiteral("u.lek"), 0);
    FrmVokabelTrainer& f = this->fenster();
    // These are set after the window is built, so the command reads them at the moment of the
    // click.
    f_->app.AbfrageEinstellungenAnzeigen = einstellungenAnzeigen;
    f_->app.MChoiceAbfrage = mchoice;
    f_->app.MultiUnitAbfrage = true;
    f.befehle()->Abfragen_Click();
    QCOMPARE(geoeffnet_, QList<Fenster>{Fenster(fenster)});
    // A quiz started from the button clears MultiUnitAbfrage.
    QVERIFY(!f_->app.MultiUnitAbfrage);
    // The menu item and the list's double click go only through an enabled quiz button.
    geoeffnet_.clear();
    f.abfrageBefehleAktivieren(false);
    f.befehle()->Abfragen1_Click();
    f.Lektionen_DblClick();
    f.befehle()->Toolbar_ButtonClick(1);
    QVERIFY(geoeffnet_.isEmpty());
    // Once the commands are enabled again, the double click and toolbar button 1 each open one
    // window, two in all. The menu item is not called a second time.
    f.abfrageBefehleAktivieren(true);
    f.Lektionen_DblClick();
    f.befehle()->Toolbar_ButtonClick(1);
    QCOMPARE(geoeffnet_.size(), 2);
}

void TstBefehle::grosseKnoepfeTasten_data() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("fenster");
    // These rows expect the settings window because the fixture's settings show it before the
    // quiz.
    QTest::newRow("Quiz, Return") << "Abfragen" << int(Qt::Key_Return) << int(Fenster::AbfrageEinstellungen);
    QTest::newRow("Quiz, keypad Enter")
        << "Abfragen" << int(Qt::Key_Enter) << int(Fenster::AbfrageEinstellungen);
    QTest::newRow("Quiz, Space") << "Abfragen" << int(Qt::Key_Space) << int(Fenster::AbfrageEinstellungen);
    QTest::newRow("Edit, Return") << "Vokabeln_Editieren" << int(Qt::Key_Return) << int(Fenster::Editor);
    QTest::newRow("Show, Return") << "Vokabel_Anzeige" << int(Qt::Key_Return) << int(Fenster::VokabelDisplay);
    QTest::newRow("Search, Return") << "Vokabel_Suchen" << int(Qt::Key_Return) << int(Fenster::VokabelSuche);
    // -1 means no window may open: Escape on the search button does not run its command.
    QTest::newRow("Search, Escape") << "Vokabel_Suchen" << int(Qt::Key_Escape) << -1;
}

// Enter on a focused big button runs its command, as Space does.
void TstBefehle::grosseKnoepfeTasten() {
    QFETCH(QString, knopf);
    QFETCH(int, taste);
    QFETCH(int, fenster);
    f_->daten.lektion(QStringLiteral("L.spr"), QStringLiteral("u.lek"), 3);
    FrmVokabelTrainer& f = this->fenster();
    f.show();
    // Keys reach the focused widget only while the window is active, so the test waits for
    // activation before clicking.
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    auto* k = f.findChild<QPushButton*>(knopf);
    QVERIFY(k && k->isEnabled());
    k->setFocus(Qt::TabFocusReason);
    QVERIFY(k->hasFocus());
    // Qt reports the keypad Enter with KeypadModifier, so the Key_Enter row sends it that way.
    QTest::keyClick(k, Qt::Key(taste), taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(geoeffnet_, fenster < 0 ? QList<Fenster>() : QList<Fenster>{Fenster(fenster)});
    // The window must still be visible, so no key closed it.
    QVERIFY(f.isVisible());
}

void TstBefehle::neueLektionOhneSprache() {
    FrmVokabelTrainer& f = fenster();
    // Items start enabled: F2 reaches the command until the Unit menu has been opened.
    QAction* neu = f.menues()->aktion(QStringLiteral("Neue_Lektion"));
    QVERIFY(neu->isEnabled());
    // With no language folder, the enabled item shows a message titled New unit instead of
    // requesting a window.
    neu->trigger();
    QCOMPARE(f_->ui.letzterText(), QStringLiteral("No language available!"));
    QCOMPARE(f_->ui.meldungen.last().titel, QStringLiteral("New unit"));
    QCOMPARE(f_->ui.meldungen.last().stil, 48);
    // freigeben updates the Unit menu's items as opening that menu would, which disables New unit
    // while no language exists.
    f.menues()->freigeben(QStringLiteral("mnu_Lektion"));
    QVERIFY(!neu->isEnabled());
    QVERIFY(geoeffnet_.isEmpty());
}

void TstBefehle::toolbar() {
    f_->daten.lektion(QStringLiteral("L.spr"), QStringLiteral("u.lek"), 0);
    FrmVokabelTrainer& f = fenster();
    // The empty strings stand at positions 3 and 8, where the separators are, so tipps.at(i - 1)
    // lines up with the buttons.
    const QStringList tipps{"Quiz words", "Multi Unit Quiz", "", "Edit words",    "Show words",
                            "Play words", "Search words",    "", "Show protocol", "Settings"};
    for (int i = 1; i <= 10; ++i) {
        QAction* k = f.menues()->toolbarKnopf(i);
        QCOMPARE(k->isSeparator(), i == 3 || i == 8);
        if (!k->isSeparator())
            QCOMPARE(k->toolTip(), tipps.at(i - 1));
    }
    // Clicks on the separator positions open nothing.
    for (int i : {3, 8})
        f.befehle()->Toolbar_ButtonClick(i);
    QVERIFY(geoeffnet_.isEmpty());
    f.befehle()->Toolbar_ButtonClick(4);
    f.befehle()->Toolbar_ButtonClick(9);
    f.befehle()->Toolbar_ButtonClick(10);
    // Buttons 4, 9 and 10 open the editor, the protocol and the settings, in that order.
    QCOMPARE(geoeffnet_, (QList<Fenster>{Fenster::Editor, Fenster::Protokoll, Fenster::Einstellungen}));
    // Buttons 2 and 6 read the Words menu's items as its last opening left them.
    geoeffnet_.clear();
    // With the item disabled by hand, button 2 opens nothing. After freigeben resets the Words
    // menu from the current state, where a unit exists, buttons 2 and 6 open Multi Unit and Play.
    f.menues()->aktion(QStringLiteral("MultiUnit_AbfrageButton"))->setEnabled(false);
    f.befehle()->Toolbar_ButtonClick(2);
    QVERIFY(geoeffnet_.isEmpty());
    f.menues()->freigeben(QStringLiteral("mnu_Vokabeln"));
    f.befehle()->Toolbar_ButtonClick(2);
    f.befehle()->Toolbar_ButtonClick(6);
    QCOMPARE(geoeffnet_, (QList<Fenster>{Fenster::MultiUnit, Fenster::VokabelShow}));
}

void TstBefehle::kontexthilfe() {
    f_->daten.lektion(QStringLiteral("L.spr"), QStringLiteral("u.lek"), 3);
    FrmVokabelTrainer& f = fenster();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto* quiz = f.findChild<QPushButton*>(QStringLiteral("Abfragen"));
    quiz->setEnabled(true);
    // A right press on a big button shows its explanation in the info window that InfoFensterOffen
    // returns.
    QTest::mousePress(quiz, Qt::RightButton);
    FrmInformation* info = InfoFensterOffen();
    QVERIFY(info);
    QCOMPARE(info->findChild<QLabel*>(QStringLiteral("lblHeader"))->text(), QStringLiteral("Quiz words"));
    QVERIFY(geoeffnet_.isEmpty()); // the right button does not start a quiz
    info->close();
    // A left click on the word-count label also shows its explanation.
    QTest::mouseClick(f.findChild<QLabel*>(QStringLiteral("lblVokabelAnzahlDes")), Qt::LeftButton);
    info = InfoFensterOffen();
    QVERIFY(info);
    QCOMPARE(info->findChild<QLabel*>(QStringLiteral("lblHeader"))->text(),
             QStringLiteral("Number of Words"));
    info->close();

    // The popup menu opens when the right button is released over the work area or the header, not over
    // the unit status panel that lies on the work area.
    QMenu* popup = f.menues()->menue(QStringLiteral("PMen\u00FC"));
    // Each pair gives a widget's object name and whether a right release over it must open the
    // popup.
    for (auto [ort, oeffnet] :
         {std::pair{"Arbeitsfl\u00E4che", true}, std::pair{"frmInfo", true}, std::pair{"lblLektion", true},
          std::pair{"InfoArea", false}, std::pair{"Vokabelanzahl", false}}) {
        QWidget* w = f.findChild<QWidget*>(QString::fromUtf8(ort));
        QVERIFY2(w, ort);
        // The popup must stay closed on the press and open only on the release. QTRY_VERIFY2 waits
        // for it, since it may appear only once the event loop has run.
        QTest::mousePress(w, Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(!popup->isVisible());
        QTest::mouseRelease(w, Qt::RightButton, {}, QPoint(5, 5));
        if (oeffnet)
            QTRY_VERIFY2(popup->isVisible(), ort);
        else
            QVERIFY2(!popup->isVisible(), ort);
        // Closed after each place, so the next place starts with the popup hidden.
        popup->close();
    }
    // A click on the unit line of the status bar opens the unit's properties.
    QTest::mouseClick(f.findChild<QLabel*>(QStringLiteral("StatusBar1_Panel1")), Qt::LeftButton);
    // Exactly one window is requested, the unit's properties.
    QCOMPARE(geoeffnet_, QList<Fenster>{Fenster::LekEigenschaften});
}

// The Menu key (and Shift+F10) does what the right button does: on a big button its explanation, beside the
// button; elsewhere in the window the popup menu, at the control that has the focus.
void TstBefehle::kontexthilfeTastatur_data() {
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<bool>("shiftF10");
    // An empty explanation means the popup menu must open.
    QTest::addColumn<QString>("erklaerung"); // empty: the popup menu opens
    QTest::newRow("quiz button") << "Abfragen" << false << "Quiz words";
    QTest::newRow("edit button, Shift+F10") << "Vokabeln_Editieren" << true << "Edit words";
    QTest::newRow("show button") << "Vokabel_Anzeige" << false << "Show words";
    QTest::newRow("search button") << "Vokabel_Suchen" << false << "Word Search";
    QTest::newRow("unit list") << "Lektionen" << false << "";
    QTest::newRow("language list, Shift+F10") << "Sprachen" << true << "";
    // An empty name puts the focus on the main window itself.
    QTest::newRow("no control") << "" << false << "";
}

void TstBefehle::kontexthilfeTastatur() {
    QFETCH(QString, fokus);
    QFETCH(bool, shiftF10);
    QFETCH(QString, erklaerung);
    KontextmenueTasteEinrichten();
    f_->daten.lektion(QStringLiteral("L.spr"), QStringLiteral("u.lek"), 3);
    FrmVokabelTrainer& f = fenster();
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // With the mouse far away, a popup placed at the cursor would fail the position check, so
    // passing proves it was placed at the focused control.
    QCursor::setPos(f.mapToGlobal(QPoint(f.width() - 2, f.height() - 2))); // far from every control
    QWidget* w = fokus.isEmpty() ? static_cast<QWidget*>(&f) : f.findChild<QWidget*>(fokus);
    QVERIFY(w);
    w->setFocus();
    // mitte is the centre of the focused widget's cursor rectangle in global coordinates. The
    // popup or the info window must contain it.
    const QPoint mitte = w->mapToGlobal(w->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
    if (shiftF10)
        QTest::keyClick(w, Qt::Key_F10, Qt::ShiftModifier);
    else
        menueTaste(w);
    QMenu* popup = f.menues()->menue(QStringLiteral("PMen\u00FC"));
    FrmInformation* info = InfoFensterOffen();
    if (erklaerung.isEmpty()) {
        QVERIFY(!info);
        QTRY_VERIFY(popup->isVisible());
        // adjusted(-1, -1, 1, 1) grows the rectangle by one pixel on each side, so a point on its
        // edge still counts.
        QVERIFY(popup->geometry().adjusted(-1, -1, 1, 1).contains(mitte));
        popup->close();
    } else {
        QVERIFY(!popup->isVisible());
        QVERIFY(info);
        QCOMPARE(info->findChild<QLabel*>(QStringLiteral("lblHeader"))->text(), erklaerung);
        // One of its corners stands at the button's middle, whichever way the screen's edges turn it.
        QVERIFY(info->frameGeometry().adjusted(-1, -1, 1, 1).contains(mitte));
        info->close();
    }
    QVERIFY(geoeffnet_.isEmpty()); // the key clicks nothing
}

void TstBefehle::blase() {
    // With AppInfoDuration 20, the start bubble stays through 20 timer ticks and hides on the
    // 21st.
    f_->app.AppInfoDuration = 20;
    FrmVokabelTrainer& f = fenster();
    auto* flaeche = f.findChild<QWidget*>(QStringLiteral("AppInfoArea"));
    auto* text = f.findChild<QLabel*>(QStringLiteral("AppInfoText"));
    QVERIFY(!flaeche->isHidden());
    QVERIFY(!f.findChild<QWidget*>(QStringLiteral("AppInfoShadow"))->isHidden());
    QCOMPARE(text->text(), QStringLiteral("2.6b (Build 5189)"));
    // The start bubble has id 1.
    QCOMPARE(f.AktAppInfo(), 1);
    auto* timer = f.findChild<QTimer*>(QStringLiteral("MainTimer"));
    QVERIFY(timer->isActive());
    f.HideAppInfo(7); // another id: stays
    QVERIFY(!flaeche->isHidden());
    for (int i = 0; i < 20; ++i)
        f.MainTimer_Timer();
    QVERIFY(!flaeche->isHidden());
    f.MainTimer_Timer(); // the 21st tick
    QVERIFY(flaeche->isHidden());
    QCOMPARE(f.AktAppInfo(), 0);
    // Hiding the bubble also stops MainTimer here.
    QVERIFY(!timer->isActive());

    // A new bubble takes the given id 5. A left click on its text hides it, once the window is
    // exposed and the click can be delivered.
    f.ShowAppInfo(QStringLiteral("Careful"), QStringLiteral("tip"), 2, 0x0000FF, 5);
    QCOMPARE(text->text(), QStringLiteral("Careful"));
    QCOMPARE(f.AktAppInfo(), 5);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(text, Qt::LeftButton);
    QVERIFY(flaeche->isHidden());
}

void TstBefehle::blaseDauer_data() {
    QTest::addColumn<int>("dauer");
    QTest::addColumn<int>("modus");
    QTest::addColumn<bool>("sichtbar");
    QTest::addColumn<bool>("timer");
    // A duration of 0 shows no start bubble. 1000 shows it, and MainTimer runs only in
    // StatusBarMode 1.
    QTest::newRow("never") << 0 << 0 << false << false;
    QTest::newRow("until clicked") << 1000 << 0 << true << false;
    QTest::newRow("mode 1 keeps the timer") << 1000 << 1 << true << true;
}

void TstBefehle::blaseDauer() {
    QFETCH(int, dauer);
    QFETCH(int, modus);
    QFETCH(bool, sichtbar);
    QFETCH(bool, timer);
    f_->app.AppInfoDuration = dauer;
    f_->app.StatusBarMode = modus;
    FrmVokabelTrainer& f = fenster();
    auto* flaeche = f.findChild<QWidget*>(QStringLiteral("AppInfoArea"));
    auto* uhr = f.findChild<QTimer*>(QStringLiteral("MainTimer"));
    QCOMPARE(!flaeche->isHidden(), sichtbar);
    QCOMPARE(f.AktAppInfo(), sichtbar ? 1 : 0);
    QCOMPARE(uhr->isActive(), timer);
    // An id of -1 hides whatever bubble is shown. The timer then keeps running only in
    // StatusBarMode 1.
    f.HideAppInfo(-1);
    QVERIFY(flaeche->isHidden());
    QCOMPARE(uhr->isActive(), modus == 1);
}

void TstBefehle::hilfeUndHomepage() {
    QList<QUrl> geoeffnet;
    // Both hooks record the URLs instead of opening them.
    setzeHilfeOeffner([&](const QUrl& u) {
        geoeffnet.append(u);
        return true;
    });
    setzeDesktopOeffner([&](const QUrl& u) {
        geoeffnet.append(u);
        return true;
    });
    // A help path inside the temporary folder where no file was ever written.
    f_->app.HilfePfad = f_->env.pfad(QStringLiteral("Help.html"));
    f_->app.HomepageURL = QStringLiteral("https://example.org/morv");
    FrmVokabelTrainer& f = fenster();
    f.befehle()->Help_Click();
    QCOMPARE(f_->ui.letzterText(), QStringLiteral("No help file found!"));
    f.befehle()->Homepage_Click();
    // The valid homepage opens without adding a message, so the one message is still the help one.
    QCOMPARE(f_->ui.meldungen.size(), 1);
    f_->app.HomepageURL = QStringLiteral("file:///etc/passwd");
    // The refused address is never passed to the desktop hook. The message ends with a newline and
    // that address.
    f.befehle()->Homepage_Click(); // never opened; the user is told which address
    QCOMPARE(geoeffnet, QList<QUrl>{QUrl(QStringLiteral("https://example.org/morv"))});
    QVERIFY(f_->ui.letzterText().endsWith(QStringLiteral("\nfile:///etc/passwd")));
    // The hooks are cleared so that later tests open URLs through the normal path.
    setzeHilfeOeffner({});
    setzeDesktopOeffner({});
}

void TstBefehle::beenden() {
    f_->daten.lektion(QStringLiteral("L.spr"), QStringLiteral("u.lek"), 1);
    int enden = 0;
    // Program end is replaced by a counter, so the test process keeps running.
    setzeProgrammEnde([&] { ++enden; });
    FrmVokabelTrainer& f = fenster();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Exit calls the end hook once and hides the window. It also stores the language and unit
    // names without their extensions, along with the window-width entry.
    f.befehle()->Exit_Click();
    QCOMPARE(enden, 1);
    QVERIFY(!f.isVisible());
    // A fresh store reads back what Exit wrote.
    Einstellungsspeicher s;
    QCOMPARE(s.lese(Einstellung::Sprache), QStringLiteral("L"));
    QCOMPARE(s.lese(Einstellung::Lektion), QStringLiteral("u"));
    QVERIFY(s.roh(Einstellung::FensterPositionen, u"frmVokabelTrainerBreite").has_value());
    setzeProgrammEnde({});
}

QTEST_MAIN(TstBefehle)
#include "tst_befehle.moc"
