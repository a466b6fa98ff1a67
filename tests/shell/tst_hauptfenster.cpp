/*
 * Checks the main window FrmVokabelTrainer over a temporary data folder: which languages and units
 * its two lists show, which one is chosen, and what is enabled. It also checks how captions,
 * status line and layout follow the chosen unit. A fresh HauptfensterFixture is built before each
 * test and dropped after it, so files, settings (app) and recorded messages (ui) never carry over.
 * Each test writes its .spr folders and .lek files before calling fenster(), because the lists are
 * filled from the folder as it stands when the window is built. Later changes on disk are picked
 * up through a refresh or a reselection, as several tests show.
 */
#include "hauptfenstertest.h"
#include "shell/hauptmenue.h"
#include "widgets/masse.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <optional>

// Listing, selection and enabling of the main window over a temporary data folder.
class TstHauptfenster : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test slot: emplace builds a new fixture, since cleanup reset the last one.
    void init();
    // Destroys the window and the data folder after every slot, so the next test starts with no
    // languages.
    void cleanup();
    void leererOrdner();
    void listetUndWaehltGemerkteAus();
    void gemerkteFehlt();
    void spracheOhneLektionen();
    void freigabeNachWortzahl_data();
    void freigabeNachWortzahl();
    void blaettern();
    void geloeschteLektion();
    void geloeschteSprache();
    void aktualisieren();
    void statuszeile();
    void lektionsstatus();
    void anordnung();

private:
    // Returns the fixture's window; statuszeile shows that after fenster_ is reset, the next call
    // yields a window built over the folder as it now is.
    FrmVokabelTrainer& fenster();
    QStringList eintraege(QComboBox* c) const;

    // Held in an optional so init and cleanup can build and drop it per test instead of once for
    // the class.
    std::optional<HauptfensterFixture> f_;
};

void TstHauptfenster::init() {
    f_.emplace();
}

void TstHauptfenster::cleanup() {
    f_.reset();
}

FrmVokabelTrainer& TstHauptfenster::fenster() {
    return f_->fenster();
}

// All item texts in list order, so a list can be compared with one QStringList.
QStringList TstHauptfenster::eintraege(QComboBox* c) const {
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l.append(c->itemText(i));
    return l;
}

// With no data, both lists are empty and disabled and nothing is chosen. The word buttons and
// toolbar buttons 1, 2, 4, 5, 6 and 7 are off, while 9 and 10 stay on; both paths are empty and no
// message is shown.
void TstHauptfenster::leererOrdner() {
    FrmVokabelTrainer& f = fenster();
    QCOMPARE(f.sprachen()->count(), 0);
    QCOMPARE(f.lektionen()->count(), 0);
    QVERIFY(!f.sprachen()->isEnabled());
    QVERIFY(!f.lektionen()->isEnabled());
    QVERIFY(!f.IstSpracheGewaehlt());
    QVERIFY(!f.IstLektionGewaehlt());
    for (const char* k : {"Abfragen", "Vokabeln_Editieren", "Vokabel_Anzeige", "Vokabel_Suchen"})
        QVERIFY2(!f.findChild<QPushButton*>(QLatin1String(k))->isEnabled(), k);
    for (int i : {1, 2, 4, 5, 6, 7})
        QVERIFY(!f.menues()->toolbarKnopf(i)->isEnabled());
    QVERIFY(f.menues()->toolbarKnopf(9)->isEnabled());
    QVERIFY(f.menues()->toolbarKnopf(10)->isEnabled());
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Vokabelanzahl"))->text(), QStringLiteral("0"));
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("lblLektion"))->text(),
             QStringLiteral("No unit available."));
    QVERIFY(f.findChild<QLabel*>(QStringLiteral("lblSprache"))->isHidden());
    QCOMPARE(f_->app.SprachePfad, QString());
    QCOMPARE(f_->app.LektionPfad, QString());
    QVERIFY(f_->ui.meldungen.isEmpty());
}

// Only directories with a lower-case .spr suffix count as languages, and .lek files in them as
// units. Left out are plain.spr (a file), .hidden.spr (hidden), Upper.SPR (suffix in capitals),
// folder.lek (a directory) and notes.txt (another suffix).
void TstHauptfenster::listetUndWaehltGemerkteAus() {
    f_->daten.lektion(QStringLiteral("English.spr"), QStringLiteral("a.lek"), 3);
    f_->daten.lektion(QStringLiteral("English.spr"), QStringLiteral("B unit.lek"), 3);
    f_->daten.lektion(QStringLiteral("English.spr"), QStringLiteral("c.lek"), 3);
    f_->daten.sprache(QStringLiteral("English.spr/folder.lek"));
    f_->daten.datei(QStringLiteral("English.spr/.hidden.lek"));
    f_->daten.datei(QStringLiteral("English.spr/notes.txt"));
    f_->daten.lektion(QStringLiteral(u"Fran\u00E7ais.spr"), QStringLiteral("x.lek"), 1);
    f_->daten.lektion(QStringLiteral("a.b.spr"), QStringLiteral("x.lek"), 1);
    f_->daten.datei(QStringLiteral("plain.spr"));
    f_->daten.sprache(QStringLiteral(".hidden.spr"));
    f_->daten.sprache(QStringLiteral("Upper.SPR"));
    // The remembered names match without case: english picks English and b UNIT picks B unit.
    f_->app.LetzteSprache = QStringLiteral("english");
    f_->app.LetzteLektion = QStringLiteral("b UNIT");

    FrmVokabelTrainer& f = fenster();
    // Sorted without regard to case: a.b comes before English, although a lower-case letter has
    // the higher character code. Names lose only the last suffix, so a.b.spr lists as a.b.
    QCOMPARE(eintraege(f.sprachen()), (QStringList{"a.b", "English", u"Fran\u00E7ais"_qs}));
    QCOMPARE(f.sprachen()->currentText(), QStringLiteral("English"));
    QCOMPARE(eintraege(f.lektionen()), (QStringList{"a", "B unit", "c"}));
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("B unit"));
    // The language path ends in a slash; the unit path is the full file name with its .lek.
    QCOMPARE(f_->app.SprachePfad, f_->daten.pfad() + QStringLiteral("/English.spr/"));
    QCOMPARE(f_->app.LektionPfad, f_->daten.pfad() + QStringLiteral("/English.spr/B unit.lek"));
    QVERIFY(f.IstSpracheGewaehlt());
    QVERIFY(f.IstLektionGewaehlt());
    QVERIFY(f.sprachen()->isEnabled());
    QVERIFY(f.lektionen()->isEnabled());
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("lblSprache"))->text(), QStringLiteral("English"));
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("lblLektion"))->text(), QStringLiteral("B unit"));
    QCOMPARE(f.gewaehlteSprache(), QStringLiteral("English"));
    QCOMPARE(f.gewaehlteLektion(), QStringLiteral("B unit"));

    // A language chosen by the user selects its last unit.
    f.sprachen()->setCurrentIndex(0);
    // a.b holds the single unit x, so that is what it selects and where LektionPfad then points.
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("x"));
    QCOMPARE(f_->app.LektionPfad, f_->daten.pfad() + QStringLiteral("/a.b.spr/x.lek"));
    QVERIFY(f_->ui.meldungen.isEmpty());
}

// The remembered language Gone does not exist, so the window ends on beta, not on the first entry
// Alpha. It still chooses the remembered unit one inside beta, though beta also holds Two.
void TstHauptfenster::gemerkteFehlt() {
    f_->daten.lektion(QStringLiteral("Alpha.spr"), QStringLiteral("one.lek"), 0);
    f_->daten.lektion(QStringLiteral("beta.spr"), QStringLiteral("one.lek"), 0);
    f_->daten.lektion(QStringLiteral("beta.spr"), QStringLiteral("Two.lek"), 0);
    f_->app.LetzteSprache = QStringLiteral("Gone");
    f_->app.LetzteLektion = QStringLiteral("one");
    FrmVokabelTrainer& f = fenster();
    QCOMPARE(f.sprachen()->currentText(), QStringLiteral("beta"));
    // The unit is remembered although the language was not.
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("one"));
}

// A language folder with no units is listed and chosen, but the unit list stays empty and
// disabled, LektionPfad stays empty and editing is off.
void TstHauptfenster::spracheOhneLektionen() {
    f_->daten.sprache(QStringLiteral("Empty.spr"));
    FrmVokabelTrainer& f = fenster();
    QCOMPARE(f.sprachen()->count(), 1);
    QVERIFY(f.sprachen()->isEnabled());
    QVERIFY(f.IstSpracheGewaehlt());
    QCOMPARE(f.lektionen()->count(), 0);
    QVERIFY(!f.lektionen()->isEnabled());
    QVERIFY(!f.IstLektionGewaehlt());
    QCOMPARE(f_->app.LektionPfad, QString());
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("lblLektion"))->text(),
             QStringLiteral("No unit available."));
    QVERIFY(!f.findChild<QPushButton*>(QStringLiteral("Vokabeln_Editieren"))->isEnabled());
}

// Page Up and Page Down step through the units, from the window as well as from the focused unit
// list, and stop at either end. From a, Page Up keeps a; from b, two Page Downs reach c and stay
// there.
void TstHauptfenster::blaettern() {
    for (const char* n : {"a.lek", "b.lek", "c.lek"})
        f_->daten.lektion(QStringLiteral("L.spr"), QLatin1String(n), 1);
    f_->app.LetzteLektion = QStringLiteral("a");
    FrmVokabelTrainer& f = fenster();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("a"));
    QTest::keyClick(&f, Qt::Key_PageUp); // first: a beep, nothing else
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("a"));
    f.lektionen()->setFocus();
    QTest::keyClick(f.lektionen(), Qt::Key_PageDown);
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("b"));
    QCOMPARE(f_->app.LektionPfad, f_->daten.pfad() + QStringLiteral("/L.spr/b.lek"));
    QTest::keyClick(f.lektionen(), Qt::Key_PageDown);
    QTest::keyClick(f.lektionen(), Qt::Key_PageDown); // last: stays
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("c"));
    QTest::keyClick(&f, Qt::Key_PageUp);
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("b"));
    QVERIFY(f_->ui.meldungen.isEmpty());
}

// b1 is deleted after the lists were built and then selected. One message with style value 16
// appears and the lists are refreshed. The window stays on B, with b2, the only unit left, chosen
// and its path set.
void TstHauptfenster::geloeschteLektion() {
    f_->daten.lektion(QStringLiteral("A.spr"), QStringLiteral("a1.lek"), 1);
    f_->daten.lektion(QStringLiteral("B.spr"), QStringLiteral("b1.lek"), 1);
    f_->daten.lektion(QStringLiteral("B.spr"), QStringLiteral("b2.lek"), 1);
    f_->app.LetzteSprache = QStringLiteral("B");
    f_->app.LetzteLektion = QStringLiteral("b2");
    FrmVokabelTrainer& f = fenster();
    QVERIFY(f_->daten.entfernen(QStringLiteral("B.spr/b1.lek")));
    f.lektionen()->setCurrentIndex(0); // b1, gone behind the program's back
    QCOMPARE(f_->ui.meldungen.size(), 1);
    QCOMPARE(f_->ui.meldungen.first().titel, QStringLiteral("Unit is not selectable"));
    QCOMPARE(f_->ui.meldungen.first().stil, 16);
    QCOMPARE(f_->ui.letzterText(),
             QStringLiteral("This unit can't be selected.\r\nIt is no more existing and has "
                            "probably been deleted, removed or renamed. Because of that all "
                            "languages and units will be actualized now."));
    QCOMPARE(f.sprachen()->currentText(), QStringLiteral("B"));
    QCOMPARE(eintraege(f.lektionen()), QStringList{"b2"});
    QCOMPARE(f_->app.LektionPfad, f_->daten.pfad() + QStringLiteral("/B.spr/b2.lek"));
    QVERIFY(f.IstLektionGewaehlt());
}

// Selecting the deleted A shows no message; the list is rebuilt to B and C, and C ends up chosen
// with its unit c1.
void TstHauptfenster::geloeschteSprache() {
    f_->daten.lektion(QStringLiteral("A.spr"), QStringLiteral("a1.lek"), 1);
    f_->daten.lektion(QStringLiteral("B.spr"), QStringLiteral("b1.lek"), 1);
    f_->daten.lektion(QStringLiteral("C.spr"), QStringLiteral("c1.lek"), 1);
    f_->app.LetzteSprache = QStringLiteral("B");
    FrmVokabelTrainer& f = fenster();
    QVERIFY(f_->daten.entfernen(QStringLiteral("A.spr")));
    f.sprachen()->setCurrentIndex(0);
    QVERIFY(f_->ui.meldungen.isEmpty()); // no message for a language
    QCOMPARE(eintraege(f.sprachen()), (QStringList{"B", "C"}));
    QCOMPARE(f.sprachen()->currentText(), QStringLiteral("C"));
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("c1"));

    // Every language gone: the window falls back to its empty state without looping.
    QVERIFY(f_->daten.entfernen(QStringLiteral("B.spr")));
    QVERIFY(f_->daten.entfernen(QStringLiteral("C.spr")));
    // With every language folder gone, a refresh leaves the language list empty and nothing
    // chosen, and returns.
    f.Aktualisiere_Sprachen(true, true);
    QCOMPARE(f.sprachen()->count(), 0);
    QVERIFY(!f.IstSpracheGewaehlt());
}

// Quizzing needs at least three words: these rows lie on both sides of that bound, plus zero.
void TstHauptfenster::freigabeNachWortzahl_data() {
    QTest::addColumn<int>("woerter");
    QTest::addColumn<bool>("quiz");
    QTest::newRow("0 words") << 0 << false;
    QTest::newRow("2 words") << 2 << false;
    QTest::newRow("3 words") << 3 << true;
}

// The word count reaches VokabelAnzahl and the counter label. The quiz button, toolbar button 1
// and the quiz menu actions follow the three-word bound, while edit, show and search stay enabled
// even at zero words.
void TstHauptfenster::freigabeNachWortzahl() {
    QFETCH(int, woerter);
    QFETCH(bool, quiz);
    f_->daten.lektion(QStringLiteral("L.spr"), QStringLiteral("u.lek"), woerter);
    FrmVokabelTrainer& f = fenster();
    QCOMPARE(f_->app.VokabelAnzahl, woerter);
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Vokabelanzahl"))->text(), QString::number(woerter));
    QCOMPARE(f.findChild<QPushButton*>(QStringLiteral("Abfragen"))->isEnabled(), quiz);
    QCOMPARE(f.menues()->toolbarKnopf(1)->isEnabled(), quiz);
    for (const char* k : {"Vokabeln_Editieren", "Vokabel_Anzeige", "Vokabel_Suchen"})
        QVERIFY(f.findChild<QPushButton*>(QLatin1String(k))->isEnabled());
    for (int i : {2, 4, 5, 6, 7})
        QVERIFY(f.menues()->toolbarKnopf(i)->isEnabled());
    // The menu actions are read after freigeben has been called for their menu. Export is on from
    // one word: at 2 words it is enabled while quizzing is still off.
    f.menues()->freigeben(QStringLiteral("mnu_Vokabeln"));
    QCOMPARE(f.menues()->aktion(QStringLiteral("Abfragen1"))->isEnabled(), quiz);
    QCOMPARE(f.menues()->aktion(QStringLiteral("Exportieren"))->isEnabled(), woerter > 0);
    QVERIFY(f.menues()->aktion(QStringLiteral("Editieren"))->isEnabled());
    f.menues()->freigeben(QStringLiteral("Vokabeln_PM"));
    QCOMPARE(f.menues()->aktion(QStringLiteral("Abfragen_PM"))->isEnabled(), quiz);
}

// A unit refresh picks up the new n, keeps m chosen and rereads m's file, which now holds 5 words
// instead of 1. A language refresh then adds K and keeps L and m.
void TstHauptfenster::aktualisieren() {
    f_->daten.lektion(QStringLiteral("L.spr"), QStringLiteral("m.lek"), 1);
    f_->daten.lektion(QStringLiteral("L.spr"), QStringLiteral("z.lek"), 1);
    f_->app.LetzteLektion = QStringLiteral("m");
    FrmVokabelTrainer& f = fenster();
    f_->daten.lektion(QStringLiteral("L.spr"), QStringLiteral("n.lek"), 4);
    f_->daten.lektion(QStringLiteral("L.spr"), QStringLiteral("m.lek"), 5); // changed outside
    f.menues()->aktion(QStringLiteral("mnu_LekAkt"))->trigger();
    QCOMPARE(eintraege(f.lektionen()), (QStringList{"m", "n", "z"}));
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("m"));
    QCOMPARE(f_->app.VokabelAnzahl, 5); // reloaded from its file
    f_->daten.lektion(QStringLiteral("K.spr"), QStringLiteral("k.lek"), 1);
    f.menues()->aktion(QStringLiteral("mnu_SprAkt"))->trigger();
    QCOMPARE(eintraege(f.sprachen()), (QStringList{"K", "L"}));
    QCOMPARE(f.sprachen()->currentText(), QStringLiteral("L"));
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("m"));
}

// panel() calls fenster() each time, so after fenster_ is reset it reads the label of a window
// built over the current folder. Three states are checked: no unit, an empty unit, and a one-word
// unit whose line starts with "FL: ", holds "  -  " and ends with " (1 word)".
void TstHauptfenster::statuszeile() {
    auto panel = [&] { return fenster().findChild<QLabel*>(QStringLiteral("StatusBar1_Panel1")); };
    fenster();
    QCOMPARE(panel()->text(), QStringLiteral("No unit available."));
    f_->fenster_.reset();
    f_->daten.lektion(QStringLiteral("L.spr"), QStringLiteral("empty.lek"), 0);
    QCOMPARE(panel()->text(), QStringLiteral("The unit includes no words."));
    f_->fenster_.reset();
    f_->daten.lektion(QStringLiteral("L.spr"), QStringLiteral("one.lek"), 1);
    f_->app.LetzteLektion = QStringLiteral("one");
    QVERIFY(panel()->text().endsWith(QStringLiteral(" (1 word)")));
    QVERIFY(panel()->text().contains(QStringLiteral("  -  ")));
    QVERIFY(panel()->text().startsWith(QStringLiteral("FL: ")));

    // Mode 1 alternates every three ticks.
    f_->app.StatusBarMode = 1;
    const QString zeile = panel()->text();
    fenster().MainTimer_Timer();
    fenster().MainTimer_Timer();
    QCOMPARE(panel()->text(), zeile);
    fenster().MainTimer_Timer();
    QCOMPARE(panel()->text(), Copyrightzeile());
    for (int i = 0; i < 3; ++i)
        fenster().MainTimer_Timer();
    QCOMPARE(panel()->text(), zeile);
}

// The clock is fixed to the same day as heute's last quiz, so the window counts that quiz as
// today. leer has no words, and neu was never quizzed.
void TstHauptfenster::lektionsstatus() {
    f_->env.setzeJetzt(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    f_->daten.lektion(QStringLiteral("L.spr"), QStringLiteral("leer.lek"), 0);
    f_->daten.lektion(QStringLiteral("L.spr"), QStringLiteral("neu.lek"), 4);
    f_->daten.lektion(QStringLiteral("L.spr"), QStringLiteral("heute.lek"), 4, "2026-03-10 09:30:00");
    f_->app.LetzteLektion = QStringLiteral("leer");
    FrmVokabelTrainer& f = fenster();
    auto* feld = f.findChild<QWidget*>(QStringLiteral("InfoArea"));
    auto* letzte = f.findChild<QLabel*>(QStringLiteral("lblLetzteAbfrage"));
    auto* lernstatus = f.findChild<QLabel*>(QStringLiteral("lblLernstatusDes"));
    auto* dnf = f.findChild<QWidget*>(QStringLiteral("DNFState"));
    // No words: the block is hidden and the panel ends above it.
    QVERIFY(dnf->isHidden());
    QVERIFY(letzte->isHidden());
    // The info area's height equals the top of the learning-status caption, so the hidden block
    // takes no room.
    QCOMPARE(feld->height(), lernstatus->y());

    f.lektionen()->setCurrentIndex(f.lektionen()->findText(QStringLiteral("neu")));
    // A unit with words shows the block, and the area now ends at the bottom of the last-quiz
    // label.
    QVERIFY(!dnf->isHidden());
    QCOMPARE(letzte->text(), QStringLiteral("-"));
    QCOMPARE(letzte->toolTip(), QStringLiteral("The unit wasn't quizzed yet"));
    QCOMPARE(feld->height(), letzte->y() + letzte->height());
    // Never asked: the lowest grade, dark red, one sixth of the bar.
    QCOMPARE(f_->app.LektionNoteFL, 6);
    QCOMPARE(dnf->palette().color(QPalette::Window), QColor(128, 0, 0));
    QCOMPARE(dnf->toolTip(), f_->app.LektionNoteTextFL);

    f.lektionen()->setCurrentIndex(f.lektionen()->findText(QStringLiteral("heute")));
    // The date is shown in the locale's short format, and the tooltip says the quiz was today.
    QCOMPARE(letzte->text(), QLocale().toString(QDate(2026, 3, 10), QLocale::ShortFormat));
    QCOMPARE(letzte->toolTip(), QStringLiteral("Last quiz was today"));

    // The unit caption moves up when there is no language caption.
    auto* lektion = f.findChild<QLabel*>(QStringLiteral("lblLektion"));
    const int mitSprache = lektion->y();
    // Removing the only language and refreshing leaves no language caption, so the unit caption
    // sits higher than before.
    QVERIFY(f_->daten.entfernen(QStringLiteral("L.spr")));
    f.Aktualisiere_Sprachen(true, true);
    QVERIFY(lektion->y() < mitSprache);
    QVERIFY(f.findChild<QLabel*>(QStringLiteral("lblSprache"))->isHidden());
}

// The list widths follow the window width. Example: if the list row started at x = 100 and the
// left margin were 20 px, a 1200 px window would give the language list (1200 - 120) / 3 = 360 px.
void TstHauptfenster::anordnung() {
    f_->daten.lektion(QStringLiteral("L.spr"), QStringLiteral("u.lek"), 1);
    FrmVokabelTrainer& f = fenster();
    f.resize(1200, 600);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto* zeile = f.findChild<QWidget*>(QStringLiteral("Listenzeile"));
    const int x = zeile->mapTo(&f, QPoint(0, 0)).x();
    const int links = twipsZuPixelX(20);
    // A wide window: a third of the room right of the buttons, the unit list the rest.
    QTRY_COMPARE(f.sprachen()->width(), (1200 - (x + links)) / 3);
    // The unit list starts after the language list, past a gap of 70 twips.
    QCOMPARE(f.lektionen()->x(), links + f.sprachen()->width() + twipsZuPixelX(70));
    // It ends short of the window's right edge, and never past the toolbar's row it sits in.
    QCOMPARE(x + f.lektionen()->x() + f.lektionen()->width(),
             std::min(1200 - twipsZuPixelX(20), x + zeile->width()));
    // A narrow one: the language list keeps its least width.
    f.resize(420, 600);
    // At 420 px, the language list holds at its least width of 2500 twips in pixels instead of a
    // third of the room.
    QTRY_COMPARE(f.sprachen()->width(), twipsZuPixelX(2500));

    // A unit name that reaches the header icon hides it; a short one brings it back.
    f.resize(500, 600);
    auto* symbol = f.findChild<QLabel*>(QStringLiteral("imgIcon"));
    // At 500 px, with the short unit u chosen, the icon is visible.
    QTRY_VERIFY(!symbol->isHidden());
    f_->daten.lektion(QStringLiteral("L.spr"),
                      QStringLiteral("A very long unit name that runs far over the header icon.lek"), 1);
    f_->app.LetzteLektion = QStringLiteral("A very long unit name that runs far over the header icon");
    // The refresh selects the long name remembered in LetzteLektion, which covers the icon;
    // choosing u again brings the icon back.
    f.Aktualisiere_Sprachen(true, true);
    QVERIFY(symbol->isHidden());
    f.lektionen()->setCurrentIndex(f.lektionen()->findText(QStringLiteral("u")));
    QVERIFY(!symbol->isHidden());
}

QTEST_MAIN(TstHauptfenster)
#include "tst_hauptfenster.moc"
