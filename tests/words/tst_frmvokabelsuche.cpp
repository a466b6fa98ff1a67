/*
 * Tests the word search window through its widgets, much as a user drives it, with each test
 * building a fresh Umgebung. Umgebung writes three listed unit files and one unlisted unit file,
 * loads the second unit, and opens the window over an AppState, a scripted message interface and a
 * combo box that plays the unit list. Tests then set the text and options, click, press keys or
 * call the window's slots directly. They read back the hit grid, status text, stored settings,
 * recorded messages, the clipboard and the list's selection. Two pure helpers, SuchergebnisStatus
 * and SuchergebnisSpalten, are checked on their own at the end.
 */
#include "words/frmvokabelsuche.h"

#include "../core/dateihilfen.h"
#include "../widgets/menuetaste.h"
#include "../widgets/tabfolge.h"
#include "core/appstate.h"
#include "core/einstellungstabelle.h"
#include "core/lektionsdatei.h"
#include "scriptedui.h"
#include "testenv.h"
#include "widgets/klickbild.h"
#include "widgets/kontextmenuetaste.h"
#include "widgets/sonderzeichenleiste.h"
#include "words/suchregeln.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <memory>

namespace {

// The language name appears in the window title, in the second column header and as the stem of
// the language folder name.
const QString Sprache = QStringLiteral("Espa\u00F1ol");

// Builds a unit file: the version header, then one line per word. The word's meaning is "m:" plus
// the word and its annotation is "n:" plus the word, so each grid column can be checked by its
// prefix alone.
QByteArray einheit(const QList<QByteArray>& woerter) {
    QByteArray inhalt = kopfV30;
    for (const QByteArray& w : woerter)
        inhalt += wortZeile("0", w, "m:" + w, "n:" + w);
    return inhalt;
}

} // namespace

// The word search window driven as a user drives it: options, messages, the hit grid, the jump to a unit,
// the clipboard, keys, the popup menu and the special-character bar.
class TestFrmVokabelSuche : public QObject {
    Q_OBJECT

    // A language of three units and a unit list standing in for the main window's, which loads a unit
    // when its selection changes.
    struct Umgebung {
        // Declared first, so it is constructed before the paths below are built from env.pfad.
        TestEnv env;
        AppState app;
        ScriptedUi ui;
        QComboBox lektionen;
        int gewaehlt = 0; // selections the list saw
        // Made only by oeffnen, so a test can change files, the list or settings before the window
        // reads them.
        std::unique_ptr<FrmVokabelSuche> w;

        // Order matters here: the folder must exist before anlegen writes into it, and the second
        // unit is loaded before the signal is connected, so that first load is not counted in
        // gewaehlt and VokabelAnzahl starts at 3. The unlisted file exists on disk but is not in
        // the list, so tests can show that only listed units are searched.
        Umgebung() {
            app.setUi(&ui);
            ui.sprache = Sprache;
            app.BenutzerPfad = env.pfad(QStringLiteral("daten"));
            app.SprachePfad = app.BenutzerPfad + u'/' + Sprache + QStringLiteral(".spr/");
            QDir().mkpath(app.SprachePfad);
            app.Sonderzeichen = QStringLiteral("\u00F1\u00E1");
            anlegen(QStringLiteral("Lecci\u00F3n 1"), {"abeja", "casa", "Abuela"});
            anlegen(QStringLiteral("Lecci\u00F3n 2"), {"perro", "\xC3\x81rbol", "agua"});
            anlegen(QStringLiteral("Lecci\u00F3n 3"), {"abierto"});
            anlegen(QStringLiteral("not listed"), {"abajo"});
            lektionen.addItems({QStringLiteral("Lecci\u00F3n 1"), QStringLiteral("Lecci\u00F3n 2"),
                                QStringLiteral("Lecci\u00F3n 3")});
            lektionen.setCurrentIndex(1);
            waehlen();
            // Every change of selection made later (by the window or a test) counts once and loads
            // the chosen unit, as the main window would.
            QObject::connect(&lektionen, &QComboBox::currentIndexChanged, [this] {
                ++gewaehlt;
                waehlen();
            });
        }
        // The window is released first, while the app state and unit list it was given still
        // exist.
        ~Umgebung() { w.reset(); }

        void anlegen(const QString& name, const QList<QByteArray>& woerter) const {
            dateiSchreiben(app.SprachePfad + name + QStringLiteral(".lek"), einheit(woerter));
        }
        void waehlen() {
            // The path is built from the list text, so a list entry whose file is missing still
            // yields a path.
            app.LektionPfad = app.SprachePfad + lektionen.currentText() + QStringLiteral(".lek");
            ui.lektion = lektionen.currentText();
            LektionLaden(app);
        }
        // The window is made active because laden and the key tests check focus, and key clicks
        // need a focused widget.
        FrmVokabelSuche& oeffnen() {
            w = std::make_unique<FrmVokabelSuche>(app, &lektionen);
            w->show();
            QApplication::setActiveWindow(w.get());
            if (!QTest::qWaitForWindowActive(w.get()))
                qWarning("search window not active: focus checks may fail");
            return *w;
        }
        template <typename T> T* kind(const QString& name) const { return w->findChild<T*>(name); }
        QLineEdit* feld() const { return kind<QLineEdit>(QStringLiteral("Suchtext_Feld")); }
        QTableWidget* grid() const { return kind<QTableWidget>(QStringLiteral("Suchergebnis")); }
        QCheckBox* kasten(const QString& name) const { return kind<QCheckBox>(name); }
        // The two scope buttons share the object name "Wo_Suchen" and are told apart by their
        // "index" property. Per aktuelleLektion and the option tests, 0 searches all listed units
        // and 1 searches only the loaded one.
        QRadioButton* wo(int index) const {
            for (QRadioButton* o : w->findChildren<QRadioButton*>(QStringLiteral("Wo_Suchen")))
                if (o->property("index").toInt() == index)
                    return o;
            return nullptr;
        }
        // click() does nothing on a disabled button, and the window disables Search while the
        // field is empty. Callers therefore set a non-empty text when they want a search to run.
        void suchen(const QString& text) const {
            feld()->setText(text);
            kind<QPushButton>(QStringLiteral("Suchen"))->click();
        }
        // Assumes every cell in column c has an item. That holds for rows the window filled from
        // hits.
        QStringList spalte(int c) const {
            QStringList s;
            for (int r = 0; r < grid()->rowCount(); ++r)
                s << grid()->item(r, c)->text();
            return s;
        }
        QStringList texte() const {
            QStringList t;
            for (const auto& m : ui.meldungen)
                t << m.text;
            return t;
        }
        // Emits aboutToShow so the window sets each action's enabled state for the current text
        // and hits, just as it would before a real popup. The action is then found by its object
        // name.
        QAction* menue(const QString& name) const {
            QMenu* m = kind<QMenu>(QStringLiteral("PMnu"));
            emit m->aboutToShow();
            return m->findChild<QAction*>(name);
        }
    };

private slots:
    // Clearing after each test keeps copied text from one test from satisfying the next test's
    // clipboard check.
    void cleanup() { QApplication::clipboard()->clear(); }

    void laden() {
        Umgebung u;
        // The stored last search text must be written before the window opens, because the window
        // reads it at construction.
        Einstellungsspeicher().schreibe(Einstellung::LetzterSuchtext, QStringLiteral("casa"));
        FrmVokabelSuche& w = u.oeffnen();
        QCOMPARE(w.windowTitle(), QStringLiteral("Word Search - ") + Sprache);
        QCOMPARE(u.feld()->text(), QStringLiteral("casa"));
        // The restored text comes back selected and focused, so typing replaces it.
        QCOMPARE(u.feld()->selectedText(), QStringLiteral("casa"));
        QVERIFY(u.feld()->hasFocus());
        QVERIFY(u.kind<QPushButton>(QStringLiteral("Suchen"))->isEnabled());
        QCOMPARE(w.statusText(), QStringLiteral("Enter the search text."));
        QCOMPARE(u.grid()->rowCount(), 0);
        QStringList koepfe;
        for (int c = 0; c < u.grid()->columnCount(); ++c)
            koepfe << u.grid()->horizontalHeaderItem(c)->text();
        QCOMPARE(koepfe, (QStringList{"No.", Sprache + ":", "English:", "Annotation:", "Unit:"}));
        // Widths are compared with the helper's result for the actual grid width, not with fixed
        // numbers, so the check holds at any window size.
        const std::array<int, 5> breiten = SuchergebnisSpalten(u.grid()->width());
        for (int c = 0; c < 5; ++c)
            QCOMPARE(u.grid()->columnWidth(c), breiten[std::size_t(c)]);
        QCOMPARE(u.app.SuchTrefferAnzahl, 0);
        QVERIFY(u.ui.meldungen.isEmpty());
        // The defaults of the options.
        QVERIFY(u.wo(0)->isChecked());
        QVERIFY(u.kasten(QStringLiteral("VokabelanfangIstSuchtext"))->isChecked());
        QVERIFY(u.kasten(QStringLiteral("Suchen_in_FB"))->isChecked());
        QVERIFY(u.kasten(QStringLiteral("Suchen_in_DB"))->isChecked());
        QVERIFY(!u.kasten(QStringLiteral("Suchen_in_Anmerkung"))->isChecked());
    }

    void titelOhneSprache() {
        Umgebung u;
        // With no language path the title has no language suffix.
        u.app.SprachePfad.clear();
        QCOMPARE(u.oeffnen().windowTitle(), QStringLiteral("Word Search"));
        QVERIFY(!u.kind<QPushButton>(QStringLiteral("Suchen"))->isEnabled()); // no text stored
    }

    // Each row writes the same value under the three box keys. "1" and "0" are read as ticked and
    // unticked; "2" and a non-number fall back to the default, which is ticked.
    void optionenGelesen_data() {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<bool>("angekreuzt");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("2: the default") << "2" << true;
        QTest::newRow("not a number: the default") << "x" << true;
    }
    void optionenGelesen() {
        QFETCH(QString, gespeichert);
        QFETCH(bool, angekreuzt);
        Umgebung u;
        Einstellungsspeicher speicher;
        for (const QStringView k : {u"VokabelanfangIstSuchtext", u"SuchenInFB", u"SuchenInDB"})
            speicher.schreibeText(Einstellung::VokabelSuchen, k, gespeichert);
        // For the non-number row Suchort is written as "0", so that row expects the current-unit
        // button instead of the default.
        speicher.schreibeText(Einstellung::VokabelSuchen, u"Suchort",
                              gespeichert == u"x" ? "0" : gespeichert);
        u.oeffnen();
        for (const QString& k : {QStringLiteral("VokabelanfangIstSuchtext"), QStringLiteral("Suchen_in_FB"),
                                 QStringLiteral("Suchen_in_DB")})
            QCOMPARE(u.kasten(k)->isChecked(), angekreuzt);
        // The all-units button is checked for "1" and "2" and unchecked only when Suchort is "0".
        QCOMPARE(u.wo(0)->isChecked(), gespeichert != u"0" && gespeichert != u"x");
        QCOMPARE(u.wo(1)->isChecked(), !u.wo(0)->isChecked());
    }

    // Each option control stores its key when clicked; loading stores nothing.
    void optionenGespeichert() {
        Umgebung u;
        u.oeffnen();
        Einstellungsspeicher speicher;
        // Opening alone leaves the key unwritten; reading the settings does not store them back.
        QVERIFY(!speicher.roh(Einstellung::VokabelSuchen, u"SuchenInFB"));
        const QList<std::pair<QString, QStringView>> kaesten{
            {QStringLiteral("VokabelanfangIstSuchtext"), u"VokabelanfangIstSuchtext"},
            {QStringLiteral("Suchen_in_FB"), u"SuchenInFB"},
            {QStringLiteral("Suchen_in_DB"), u"SuchenInDB"},
            {QStringLiteral("Suchen_in_Anmerkung"), u"SuchenInAnmerkungen"}};
        for (const auto& [name, schluessel] : kaesten) {
            QCheckBox* k = u.kasten(name);
            const bool vorher = k->isChecked();
            QTest::mouseClick(k, Qt::LeftButton);
            // The stored value is the box's new state: a ticked box that is clicked stores "0", an
            // unticked one stores "1".
            QCOMPARE(speicher.roh(Einstellung::VokabelSuchen, schluessel), vorher ? "0" : "1");
        }
        QTest::mouseClick(u.wo(1), Qt::LeftButton);
        // Scope is stored as "0" for the current unit and "-1" for all units, unlike the boxes'
        // "1".
        QCOMPARE(speicher.roh(Einstellung::VokabelSuchen, u"Suchort"), QStringLiteral("0"));
        QTest::mouseClick(u.wo(0), Qt::LeftButton);
        QCOMPARE(speicher.roh(Einstellung::VokabelSuchen, u"Suchort"), QStringLiteral("-1"));
    }

    // With the default word-start matching, "AB" matches words beginning with ab in any case. That
    // gives abeja and Abuela in unit 1 and abierto in unit 3, but not casa. The unlisted file's
    // abajo is also missing from the hits.
    void alleLektionen() {
        Umgebung u;
        FrmVokabelSuche& w = u.oeffnen();
        u.suchen(QStringLiteral("AB"));
        // Every listed unit once, in list order; the unit file that is not listed is not searched.
        QCOMPARE(u.spalte(0), (QStringList{"1", "2", "3"}));
        QCOMPARE(u.spalte(1), (QStringList{"abeja", "Abuela", "abierto"}));
        QCOMPARE(u.spalte(2), (QStringList{"m:abeja", "m:Abuela", "m:abierto"}));
        QCOMPARE(u.spalte(3), (QStringList{"n:abeja", "n:Abuela", "n:abierto"}));
        QCOMPARE(u.spalte(4), (QStringList{"Lecci\u00F3n 1", "Lecci\u00F3n 1", "Lecci\u00F3n 3"}));
        QCOMPARE(w.statusText(), QStringLiteral("3 words found. Start new search?"));
        // After a search the current cell is the last hit's unit cell, (2, 4) for three hits.
        QCOMPARE(u.grid()->currentRow(), 2);
        QCOMPARE(u.grid()->currentColumn(), 4);
        QCOMPARE(u.grid()->item(0, 1)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(w.letzterSuchtext(), QStringLiteral("AB"));
        QVERIFY(w.letzterSuchortAlle());
        QVERIFY(u.feld()->isEnabled());
        QCOMPARE(u.feld()->selectedText(), QStringLiteral("AB"));
        // The busy state is entered at least once and left as often as it was entered.
        QCOMPARE(u.ui.beschaeftigtTiefe, 0);
        QVERIFY(u.ui.beschaeftigtAufrufe > 0);
        // The loaded unit is untouched.
        QCOMPARE(u.app.VokabelAnzahl, 3);
        QVERIFY(u.ui.meldungen.isEmpty());
    }

    // A language of 550 units, a damaged and a vanished one among them: each listed unit is searched once, in
    // list order, and the ones that can't be read add nothing and say nothing.
    void vieleLektionen() {
        Umgebung u;
        u.lektionen.clear();
        for (int i = 0; i < 550; ++i) {
            // Names run u000 to u549, zero-padded to three digits, so list order and name order
            // agree.
            const QString name = QStringLiteral("u%1").arg(i, 3, 10, QLatin1Char('0'));
            u.anlegen(name, {"w" + QByteArray::number(i)});
            u.lektionen.addItem(name);
        }
        // u050's file is rewritten with a word line that has three fields instead of four, and
        // u051's file is deleted. Neither unit may stop the search or post a message.
        dateiSchreiben(u.app.SprachePfad + QStringLiteral("u050.lek"), kopfV30 + "\"0\" \"w50\" \"m\"");
        QFile::remove(u.app.SprachePfad + QStringLiteral("u051.lek"));
        FrmVokabelSuche& w = u.oeffnen();
        // "w5" matches at word start: w5, w50 to w59 and w500 to w549. Dropping w50 and w51 leaves
        // 1 + 8 + 50 = 59 hits, under the 100-hit limit.
        u.suchen(QStringLiteral("w5"));
        QStringList erwartet{"w5"};
        for (int i = 52; i < 60; ++i)
            erwartet << QStringLiteral("w%1").arg(i);
        for (int i = 500; i < 550; ++i)
            erwartet << QStringLiteral("w%1").arg(i);
        QCOMPARE(u.spalte(1), erwartet);
        // The second hit comes from u052, because u050 and u051 contributed nothing.
        QCOMPARE(u.spalte(4).at(1), QStringLiteral("u052"));
        QCOMPARE(w.statusText(), QStringLiteral("59 words found. Start new search?"));
        QVERIFY(u.ui.meldungen.isEmpty());
    }

    void aktuelleLektion() {
        Umgebung u;
        FrmVokabelSuche& w = u.oeffnen();
        // Scope 1 limits the search to the loaded second unit, so only its one match appears.
        QTest::mouseClick(u.wo(1), Qt::LeftButton);
        u.suchen(QStringLiteral("\u00E1r"));
        QCOMPARE(u.spalte(1), QStringList{"\u00C1rbol"});
        QCOMPARE(u.spalte(4), QStringList{"Lecci\u00F3n 2"});
        QCOMPARE(w.statusText(), QStringLiteral("One word found. Start new search?"));
        QVERIFY(!w.letzterSuchortAlle());
        u.suchen(QStringLiteral("xyz"));
        QCOMPARE(u.grid()->rowCount(), 0);
        QCOMPARE(w.statusText(), QStringLiteral("No word found. Start new search?"));
    }

    // Two ways a search is refused before any unit is read: an empty text, and no meaning column
    // to search in (annotations alone are not enough).
    void abgewiesen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("aus"); // boxes unticked
        QTest::addColumn<QString>("meldung");
        QTest::newRow("no text") << "" << QStringList{} << "There was no search text entered!";
        QTest::newRow("annotations only") << "ab" << QStringList{"Suchen_in_FB", "Suchen_in_DB"}
                                          << "It must be searched in at least one of the to word meanings!";
    }
    void abgewiesen() {
        QFETCH(QString, text);
        QFETCH(QStringList, aus);
        QFETCH(QString, meldung);
        Umgebung u;
        FrmVokabelSuche& w = u.oeffnen();
        // A successful search first, so the test can show that the refusal keeps the previous grid
        // and last search text.
        u.suchen(QStringLiteral("ab"));
        QCOMPARE(u.grid()->rowCount(), 3);
        u.kasten(QStringLiteral("Suchen_in_Anmerkung"))->setChecked(true);
        for (const QString& k : aus)
            u.kasten(k)->setChecked(false);
        u.feld()->setText(text);
        w.SucheFunktion(); // the menu item and F3 reach it only while Search is enabled
        QCOMPARE(u.texte(), QStringList{meldung});
        QCOMPARE(u.ui.meldungen.at(0).titel, QStringLiteral("Word Search"));
        QCOMPARE(u.ui.meldungen.at(0).stil, int(UserInterface::Exclamation));
        QCOMPARE(u.grid()->rowCount(), 3); // the previous result stays
        QCOMPARE(w.letzterSuchtext(), QStringLiteral("ab"));
        QVERIFY(u.feld()->isEnabled());
        QCOMPARE(u.ui.beschaeftigtTiefe, 0);
    }

    // Unit 2 is rewritten with worte - 3 words all starting with "ab". With the three other hits
    // that makes 97 + 3 = 100, which is shown, or 98 + 3 = 101, which is refused.
    void trefferGrenze_data() {
        QTest::addColumn<int>("worte");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<QString>("status");
        QTest::newRow("100") << 100 << 100 << "100 words found. Start new search?";
        QTest::newRow("101") << 101 << 0 << "Enter search text";
    }
    void trefferGrenze() {
        QFETCH(int, worte);
        QFETCH(int, zeilen);
        QFETCH(QString, status);
        Umgebung u;
        QList<QByteArray> viele;
        for (int i = 0; i < worte - 3; ++i)
            viele << "ab" + QByteArray::number(i);
        u.anlegen(QStringLiteral("Lecci\u00F3n 2"), viele);
        FrmVokabelSuche& w = u.oeffnen();
        u.suchen(QStringLiteral("ab")); // with the two of unit 1 and the one of unit 3
        QCOMPARE(u.grid()->rowCount(), zeilen);
        QCOMPARE(w.statusText(), status);
        // In both rows the count stops at 100. Going over the limit shows a message, empties the
        // grid and resets the status.
        QCOMPARE(u.app.SuchTrefferAnzahl, 100);
        QCOMPARE(u.texte(), worte > 100 ? QStringList{"Too much words found!"} : QStringList{});
        QVERIFY(u.feld()->isEnabled());
        QCOMPARE(u.ui.beschaeftigtTiefe, 0);
    }

    // Per row: which hit row is chosen, the scripted answer, whether unit 1's file is deleted
    // first, the expected messages, the list text afterwards and how many list changes happen. Row
    // 2 is the hit from the already loaded unit 2, so a Yes only says it is selected.
    void lektionAuswaehlen_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("dateiWeg");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QString>("aktuell");
        QTest::addColumn<int>("gewaehlt");
        const QString frage1 = QStringLiteral("Should unit 'Lecci\u00F3n 1' be selected?");
        QTest::newRow("yes") << 0 << int(UserInterface::Yes) << false << QStringList{frage1}
                             << "Lecci\u00F3n 1" << 1;
        QTest::newRow("no") << 0 << int(UserInterface::No) << false << QStringList{frage1} << "Lecci\u00F3n 2"
                            << 0;
        QTest::newRow("already selected")
            << 2 << int(UserInterface::Yes) << false
            << QStringList{"Should unit 'Lecci\u00F3n 2' be selected?", "Unit is selected by now."}
            << "Lecci\u00F3n 2" << 0;
        QTest::newRow("file gone") << 0 << int(UserInterface::Yes) << true
                                   << QStringList{frage1, "Unit couldn't be found!"} << "Lecci\u00F3n 2" << 0;
    }
    void lektionAuswaehlen() {
        QFETCH(int, zeile);
        QFETCH(int, antwort);
        QFETCH(bool, dateiWeg);
        QFETCH(QStringList, meldungen);
        QFETCH(QString, aktuell);
        QFETCH(int, gewaehlt);
        Umgebung u;
        FrmVokabelSuche& w = u.oeffnen();
        // "a" at word start gives four hits: two from unit 1, one from unit 2, one from unit 3.
        u.suchen(QStringLiteral("a"));
        QCOMPARE(u.spalte(4),
                 (QStringList{"Lecci\u00F3n 1", "Lecci\u00F3n 1", "Lecci\u00F3n 2", "Lecci\u00F3n 3"}));
        if (dateiWeg)
            QFile::remove(u.app.SprachePfad + QStringLiteral("Lecci\u00F3n 1.lek"));
        // The scripted answer replies to the Yes/No question the window asks first.
        u.ui.antworten = {antwort};
        // The current row decides whose unit is asked about. Column 1 is chosen to show that the
        // asking ends with the unit column current.
        u.grid()->setCurrentCell(zeile, 1);
        w.LektionAuswaehlen();
        QCOMPARE(u.texte(), meldungen);
        QCOMPARE(u.ui.meldungen.at(0).stil, int(UserInterface::Question | UserInterface::YesNo));
        QCOMPARE(u.ui.meldungen.at(0).titel, QStringLiteral("Word Search"));
        if (meldungen.size() > 1)
            QCOMPARE(u.ui.meldungen.at(1).stil,
                     int(meldungen.at(1).startsWith(u"Unit is") ? UserInterface::Information
                                                                : UserInterface::Critical));
        QCOMPARE(u.lektionen.currentText(), aktuell);
        QCOMPARE(u.gewaehlt, gewaehlt);
        QCOMPARE(u.grid()->currentColumn(), 4);
        QVERIFY(w.isVisible()); // the window stays open
        // Only when the list changed did the connected slot load unit 1, whose file holds 3 words.
        if (u.gewaehlt)
            QCOMPARE(u.app.VokabelAnzahl, 3); // the main window loaded the chosen unit
    }

    // Units whose names differ only in case are two units: the hit's own one is recognised and chosen.
    void namenGenau() {
        Umgebung u;
        // The new unit goes in at list index 3. setCurrentIndex(0) loads unit 1 through the
        // connected slot, and gewaehlt is then reset, so the counter starts at zero when the
        // window opens.
        u.anlegen(QStringLiteral("LECCI\u00D3N 1"), {"zorro"});
        u.lektionen.addItem(QStringLiteral("LECCI\u00D3N 1"));
        u.lektionen.setCurrentIndex(0);
        u.gewaehlt = 0;
        FrmVokabelSuche& w = u.oeffnen();
        u.suchen(QStringLiteral("zorro"));
        QCOMPARE(u.spalte(4), QStringList{"LECCI\u00D3N 1"});
        w.LektionAuswaehlen();
        QCOMPARE(u.texte(), QStringList{"Should unit 'LECCI\u00D3N 1' be selected?"});
        // Index 3 shows the match went to the exact name, not the entry at index 0 whose name
        // differs only in case. The one-word unit is loaded.
        QCOMPARE(u.lektionen.currentIndex(), 3);
        QCOMPARE(u.app.VokabelAnzahl, 1);
    }

    void doppelklickUndStrgS() {
        Umgebung u;
        u.oeffnen();
        u.suchen(QStringLiteral("aBe"));
        // Both questions are answered No, so the list never changes and both asks can be counted.
        u.ui.antworten = {UserInterface::No, UserInterface::No};
        const QPoint zelle = u.grid()->visualRect(u.grid()->model()->index(0, 1)).center();
        // The single click makes the hit current before the double click. The double click then
        // asks exactly once.
        QTest::mouseClick(u.grid()->viewport(), Qt::LeftButton, {}, zelle);
        QTest::mouseDClick(u.grid()->viewport(), Qt::LeftButton, {}, zelle);
        QCOMPARE(u.ui.meldungen.size(), 1);
        u.grid()->setFocus();
        QTest::keyClick(u.grid(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(u.texte(), (QStringList{"Should unit 'Lecci\u00F3n 1' be selected?",
                                         "Should unit 'Lecci\u00F3n 1' be selected?"}));
        // Without hits Ctrl+S asks nothing.
        u.suchen(QStringLiteral("xyz"));
        // With an empty grid Ctrl+S asks nothing, even from the search box, so the count stays at
        // 2.
        QTest::keyClick(u.feld(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(u.ui.meldungen.size(), 2);
    }

    // From the keyboard a hit does what the mouse does with it: Enter jumps to its unit as a double click
    // does, the Menu key (and Shift+F10) selects it and opens the popup menu over it as the right button
    // does, where "Select unit" jumps.
    void tastaturAufTreffer_data() {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Enter of the keypad") << "keypad";
        QTest::newRow("Menu key") << "Menu";
        QTest::newRow("Shift+F10") << "Shift+F10";
    }
    void tastaturAufTreffer() {
        QFETCH(QString, weg);
        // Called before the window is built, in every row.
        KontextmenueTasteEinrichten();
        Umgebung u;
        u.oeffnen();
        u.suchen(QStringLiteral("a"));
        QTableWidget* g = u.grid();
        g->setFocus();
        // Row 3 is the unit 3 hit; unit 2 is loaded, so a Yes changes the list.
        g->setCurrentCell(3, 1);
        u.ui.antworten = {UserInterface::Yes};
        if (weg == u"Enter" || weg == u"keypad") {
            QTest::keyClick(g, Qt::Key_Enter, weg == u"keypad" ? Qt::KeypadModifier : Qt::NoModifier);
        } else {
            // The menu opens over the cell the key was pressed on.
            const QPoint zelle = g->viewport()->mapToGlobal(g->visualRect(g->model()->index(3, 1)).center());
            if (weg == u"Menu")
                menueTaste(g);
            else
                QTest::keyClick(g, Qt::Key_F10, Qt::ShiftModifier);
            auto* m = u.kind<QMenu>(QStringLiteral("PMnu"));
            // The menu opens through the event loop, so the test waits for it to become visible.
            QVERIFY(QTest::qWaitFor([m] { return m->isVisible(); }));
            QCOMPARE(g->selectedRanges().size(), 1);
            QCOMPARE(g->selectedRanges().first().topRow(), 3);
            QCOMPARE(g->selectedRanges().first().bottomRow(), 3);
            QCOMPARE(g->selectedRanges().first().columnCount(), 5);
            // The menu's frame is widened by one pixel on each side so a corner placed exactly on
            // the point still counts.
            QVERIFY(m->geometry().adjusted(-1, -1, 1, 1).contains(zelle));
            QVERIFY(u.ui.meldungen.isEmpty());
            u.menue(QStringLiteral("PMnu_Lekion_auswaehlen"))->trigger();
            // Closed explicitly so the visible popup does not outlive the test.
            m->close();
        }
        QCOMPARE(u.texte(), QStringList{"Should unit 'Lecci\u00F3n 3' be selected?"});
        QCOMPARE(u.lektionen.currentText(), QStringLiteral("Lecci\u00F3n 3"));
    }

    // Enter where no hit is searches: in the search box, and on a grid without hits.
    void enterOhneTreffer() {
        Umgebung u;
        u.oeffnen();
        // "xyz" leaves the grid empty, so Return on the grid runs a new search with the new text
        // instead of jumping to a unit.
        u.suchen(QStringLiteral("xyz"));
        u.feld()->setText(QStringLiteral("casa"));
        u.grid()->setFocus();
        QTest::keyClick(u.grid(), Qt::Key_Return);
        QCOMPARE(u.spalte(1), QStringList{"casa"});
        QVERIFY(u.ui.meldungen.isEmpty());
    }

    void kopieren() {
        Umgebung u;
        FrmVokabelSuche& w = u.oeffnen();
        QClipboard* ablage = QApplication::clipboard();
        ablage->setText(QStringLiteral("before"));
        u.grid()->setFocus();
        // On an empty grid Ctrl+C leaves the clipboard as it was.
        QTest::keyClick(u.grid(), Qt::Key_C, Qt::ControlModifier); // no rows: nothing
        QCOMPARE(ablage->text(), QStringLiteral("before"));
        u.suchen(QStringLiteral("ab"));
        // Cells are joined with tabs and rows with CR LF, with no line end after the last row. The
        // No. column is included.
        const QString tabelle = QStringLiteral("1\tabeja\tm:abeja\tn:abeja\tLecci\u00F3n 1\r\n"
                                               "2\tAbuela\tm:Abuela\tn:Abuela\tLecci\u00F3n 1\r\n"
                                               "3\tabierto\tm:abierto\tn:abierto\tLecci\u00F3n 3");
        u.grid()->setFocus();
        QTest::keyClick(u.grid(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(ablage->text(), tabelle);
        ablage->clear();
        u.menue(QStringLiteral("PMnu_Tabelle_kopieren"))->trigger();
        QCOMPARE(ablage->text(), tabelle);
        // In the search box, a selected text is what Ctrl+C leaves on the clipboard.
        u.feld()->setFocus();
        u.feld()->setSelection(0, 2);
        QTest::keyClick(u.feld(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(ablage->text(), QStringLiteral("ab"));
        u.feld()->deselect();
        QTest::keyClick(u.feld(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(ablage->text(), tabelle);
        Q_UNUSED(w)
    }

    void tasten() {
        Umgebung u;
        FrmVokabelSuche& w = u.oeffnen();
        u.feld()->setText(QStringLiteral("casa"));
        // Return in the field searches because Search is the dialog's default button.
        QTest::keyClick(u.feld(), Qt::Key_Return); // Search is the default button
        QCOMPARE(u.spalte(1), QStringList{"casa"});
        u.feld()->setText(QStringLiteral("perro"));
        u.grid()->setFocus();
        // Shift+F3 searches as F3 does, even from the grid.
        QTest::keyClick(u.grid(), Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(u.spalte(1), QStringList{"perro"});
        u.feld()->clear(); // Search is disabled: F3 does nothing
        QTest::keyClick(u.grid(), Qt::Key_F3);
        QCOMPARE(u.spalte(1), QStringList{"perro"});
        QVERIFY(u.ui.meldungen.isEmpty());
        // Escape is the Exit button: it closes, storing the text.
        u.feld()->setText(QStringLiteral("adi\u00F3s"));
        QTest::keyClick(u.feld(), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        // Closing stores the text in the field, not the last text that was searched.
        QCOMPARE(Einstellungsspeicher().lese(Einstellung::LetzterSuchtext), QStringLiteral("adi\u00F3s"));
    }

    // Tab: the search line, its buttons, the options, the print, the peculiars' switch, then the hits.
    void tabFolge() {
        Umgebung u;
        FrmVokabelSuche& w = u.oeffnen();
        u.feld()->setText(QStringLiteral("casa")); // Search is enabled
        // TabFolge walks Tab from the field and lists object names. Search must be enabled, or it
        // would drop out of the chain.
        QCOMPARE(TabFolge(w, u.feld()),
                 (QStringList{"Suchtext_Feld", "Suchen", "ESC", "VokabelanfangIstSuchtext", "Suchen_in_FB",
                              "Suchen_in_DB", "Suchen_in_Anmerkung", "Wo_Suchen", "Suchen_Print",
                              "Sonderzeichen", "Suchergebnis"}));
    }

    void exitKnopf() {
        Umgebung u;
        FrmVokabelSuche& w = u.oeffnen();
        // Opening the special-character bar first lets the test show that its open state is stored
        // on close.
        u.kind<KlickBild>(QStringLiteral("Sonderzeichen"))->geklickt();
        QVERIFY(!u.kind<QWidget>(QStringLiteral("SZFrame"))->isHidden());
        u.kind<QPushButton>(QStringLiteral("ESC"))->click();
        QVERIFY(!w.isVisible());
        // Exit rejects the dialog, as Escape does in tasten.
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QVERIFY(Einstellungsspeicher().lese(Einstellung::SonderzeichenStatus));
    }

    void menue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gesucht");
        // The four flags are in the order of namen below: search, copy, select unit, print. Print
        // stays enabled in every row. Search follows whether the field has text, and copy and
        // select unit follow whether the grid has hits.
        QTest::addColumn<QList<bool>>("aktiv"); // search, copy, select unit, print
        QTest::newRow("before any search") << "ab"
                                           << "" << QList<bool>{true, false, false, true};
        QTest::newRow("no search text") << ""
                                        << "" << QList<bool>{false, false, false, true};
        QTest::newRow("with hits") << "ab"
                                   << "ab" << QList<bool>{true, true, true, true};
        QTest::newRow("without hits") << "ab"
                                      << "xyz" << QList<bool>{true, false, false, true};
    }
    void menue() {
        QFETCH(QString, text);
        QFETCH(QString, gesucht);
        QFETCH(QList<bool>, aktiv);
        Umgebung u;
        u.oeffnen();
        if (!gesucht.isEmpty())
            u.suchen(gesucht);
        // The field text is set after searching, so the search item follows the current text and
        // not the searched one.
        u.feld()->setText(text);
        const QStringList namen{"PMnu_Suchen", "PMnu_Tabelle_kopieren", "PMnu_Lekion_auswaehlen",
                                "PMnu_Suchergebnis_drucken"};
        QList<bool> ist;
        for (const QString& n : namen)
            ist << u.menue(n)->isEnabled();
        QCOMPARE(ist, aktiv);
    }

    void rechtsklick() {
        Umgebung u;
        FrmVokabelSuche& w = u.oeffnen();
        u.suchen(QStringLiteral("a"));
        QTableWidget* g = u.grid();
        // Centre of the annotation cell of row r, in viewport coordinates as SelCell expects.
        const auto punkt = [g](int r) { return g->visualRect(g->model()->index(r, 2)).center(); };
        g->clearSelection();
        // Rows 0 to 1, columns 1 to 2: a two-row selection for SelCell to keep.
        g->setRangeSelected(QTableWidgetSelectionRange(0, 1, 1, 2), true);
        w.SelCell(punkt(1)); // inside a selection of two rows: kept
        QCOMPARE(g->selectedRanges().size(), 1);
        QCOMPARE(g->selectedRanges().first().rowCount(), 2);
        // A point outside the selection replaces it with that whole row, columns 0 to 4, and makes
        // (row, 0) the current cell.
        w.SelCell(punkt(2)); // outside: that row alone, all columns
        QCOMPARE(g->selectedRanges().size(), 1);
        const QTableWidgetSelectionRange b = g->selectedRanges().first();
        QCOMPARE(b.topRow(), 2);
        QCOMPARE(b.bottomRow(), 2);
        QCOMPARE(b.leftColumn(), 0);
        QCOMPARE(b.rightColumn(), 4);
        QCOMPARE(g->currentRow(), 2);
        QCOMPARE(g->currentColumn(), 0);
        // A point below the four rows hits no cell, so the current cell stays.
        w.SelCell(QPoint(5, g->viewport()->height() - 2)); // below the rows: nothing changes
        QCOMPARE(g->currentRow(), 2);

        // The released right button selects and opens the menu.
        g->clearSelection();
        // The release, not the press, selects the row under the pointer and opens the menu.
        QTest::mouseRelease(g->viewport(), Qt::RightButton, {}, punkt(0));
        auto* m = u.kind<QMenu>(QStringLiteral("PMnu"));
        QVERIFY(QTest::qWaitFor([m] { return m->isVisible(); }));
        QCOMPARE(g->currentRow(), 0);
        m->close();
    }

    void sonderzeichen() {
        Umgebung u;
        FrmVokabelSuche& w = u.oeffnen();
        w.ShowSZeichen(true);
        auto* rahmen = u.kind<SonderzeichenRahmen>(QStringLiteral("SZFrame"));
        QVERIFY(!rahmen->isHidden());
        u.feld()->setText(QStringLiteral("Espaxa"));
        // The x at position 4 is selected, and the bar's first button replaces it with the first
        // character of app.Sonderzeichen. Focus then returns to the field.
        u.feld()->setSelection(4, 1);
        rahmen->knopf(0)->click();
        QCOMPARE(u.feld()->text(), QStringLiteral("Espa\u00F1a"));
        QVERIFY(u.feld()->hasFocus());

        QSignalSpy editor(&w, &FrmVokabelSuche::sonderzeichenEditorGewuenscht);
        // The bar's edit request is passed on as the window's own signal. It also records the
        // request and which form asked in AppState.
        emit rahmen->bearbeitenGewuenscht(); // a double click on the bar
        QCOMPARE(editor.size(), 1);
        QVERIFY(u.app.SZEditorAufruf);
        QCOMPARE(u.app.SZAufruferForm, &w);
        // An empty list: the one button asks for the editor.
        u.app.SZEditorAufruf = false;
        u.app.Sonderzeichen.clear();
        // Called through the meta-object, which shows ShowSZeichen can be invoked by name. With an
        // empty character list the bar is rebuilt with a single button.
        QVERIFY(QMetaObject::invokeMethod(&w, "ShowSZeichen", Q_ARG(bool, true)));
        QCOMPARE(rahmen->knopf(0)->text(), QStringLiteral("Adjust peculiars..."));
        // That button asks for the editor instead of inserting anything, so the field text stays
        // as it was.
        rahmen->knopf(0)->click();
        QCOMPARE(editor.size(), 2);
        QVERIFY(u.app.SZEditorAufruf);
        QCOMPARE(u.feld()->text(), QStringLiteral("Espa\u00F1a"));
        // The switch hides the bar; the window shrinks with it.
        const int hoch = w.height();
        u.kind<KlickBild>(QStringLiteral("Sonderzeichen"))->geklickt();
        QVERIFY(rahmen->isHidden());
        // The resize may happen after the event loop runs, so the check is retried.
        QTRY_VERIFY(w.height() < hoch);
    }

    void status_data() {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("text");
        // Zero and one get their own wording; any other count is written as a number.
        QTest::newRow("0") << 0 << "No word found. Start new search?";
        QTest::newRow("1") << 1 << "One word found. Start new search?";
        QTest::newRow("2") << 2 << "2 words found. Start new search?";
        QTest::newRow("100") << 100 << "100 words found. Start new search?";
    }
    void status() {
        QFETCH(int, anzahl);
        QTEST(SuchergebnisStatus(anzahl), "text");
    }

    void spalten_data() {
        QTest::addColumn<int>("breite");
        QTest::addColumn<QList<int>>("spalten");
        // The widths do not add up to the full width: 702 of 733 and 239 of 250. A width of zero
        // gives all zeros.
        QTest::newRow("733") << 733 << QList<int>{32, 235, 235, 100, 100};
        QTest::newRow("250") << 250 << QList<int>{11, 80, 80, 34, 34};
        QTest::newRow("0") << 0 << QList<int>{0, 0, 0, 0, 0};
    }
    void spalten() {
        QFETCH(int, breite);
        QFETCH(QList<int>, spalten);
        const std::array<int, 5> s = SuchergebnisSpalten(breite);
        QCOMPARE(QList<int>(s.begin(), s.end()), spalten);
    }
};

// Supplies main, which creates the application the widgets and clipboard need. The moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestFrmVokabelSuche)
#include "tst_frmvokabelsuche.moc"
