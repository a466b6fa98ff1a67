/*
 * Drives the word-table window of one unit through Qt Test. Each slot builds a Fenster, which
 * seeds a LektionsUmgebung with words and writes the display order and annotation flag to the
 * settings store; oeffnen then builds the window on the shared app state. The tests act through
 * real mouse and key events, menu actions, emitted signals or direct calls to the window's slots.
 * They check the grid model's cells and headings, the selection model, the app-state fields the
 * window shares with the editor and export paths, the messages recorded in u.ui, and the words
 * held in memory and in the unit file. Settings and stored sizes must be written before oeffnen,
 * because each check reads what the newly opened window shows.
 */
#include "core/einstellungstabelle.h"
#include "lektionstest.h"
#include "widgets/fensterpassung.h"
#include "words/frmvokabeldisplay.h"
#include "words/vokabelgitter.h"
#include "words/vokabelmodell.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

using Wort = LektionsUmgebung::Wort;

// Five numbered words; the fills checked below show that word n reads fwn, meann and noten (row 3
// shows fw3, mean3, note3).
QList<Wort> fuenf() {
    return LektionsUmgebung::nummeriert(5);
}

} // namespace

// The unit table driven as a window: fill, columns, selection, and the commands that change the unit.
class TestFrmVokabelDisplay : public QObject {
    Q_OBJECT

    struct Fenster {
        // Owns the app state, the recorded messages and the unit file for one test. It is declared
        // before w, so it is built before the window and destroyed after it; the window is given
        // u.app.
        LektionsUmgebung u;
        // Empty until oeffnen; reopening assigns a new window, which destroys the previous one.
        std::unique_ptr<FrmVokabelDisplay> w;

        // The defaults give five words, foreign language first (order 0) and annotations shown
        // (1). The values go to the store, not to a window, so they are seen only by the next
        // oeffnen.
        explicit Fenster(const QList<Wort>& woerter = fuenf(), int reihenfolge = 0, int anmerkungen = 1)
            : u(woerter) {
            // A separate store object is used for each batch of writes; einstellungen reads the
            // values back through another Einstellungsspeicher, so they outlive this object.
            Einstellungsspeicher speicher;
            speicher.schreibe(Einstellung::Anzeigereihenfolge, reihenfolge);
            speicher.schreibe(Einstellung::AnmerkungenAnzeigen, anmerkungen);
        }
        // The size the window was closed at, as it stores it.
        static void groesseSpeichern(QSize groesse) {
            Einstellungsspeicher speicher;
            const QString name = QStringLiteral("frmVokabelDisplay");
            speicher.schreibeZahl(Einstellung::FensterPositionen, name + QStringLiteral("Breite"),
                                  groesse.width());
            speicher.schreibeZahl(Einstellung::FensterPositionen, name + QStringLiteral("H\u00F6he"),
                                  groesse.height());
        }
        // Builds a fresh window, shows it and waits for it to become active so that key clicks and
        // focus checks reach it. A window that never activates only logs a warning, and the test
        // goes on.
        FrmVokabelDisplay& oeffnen() {
            w = std::make_unique<FrmVokabelDisplay>(u.app);
            w->show();
            QApplication::setActiveWindow(w.get());
            if (!QTest::qWaitForWindowActive(w.get()))
                qWarning("table window not active");
            return *w;
        }
        // The grid of the current window; valid only after oeffnen.
        VokabelGitter& g() const { return *w->gitter(); }
        // Row numbers are 1-based, like Row() and RowSel(): zelle(3, 2) reads model row 2, column
        // 2.
        QString zelle(int row, int col) const { return g().model()->index(row - 1, col).data().toString(); }
        // Heading texts of every model column, from left to right.
        QStringList kopf() const {
            QStringList k;
            for (int c = 0; c < g().model()->columnCount(); ++c)
                k << g().model()->headerData(c, Qt::Horizontal).toString();
            return k;
        }
        // Controls are found by object name, so a renamed widget makes these lookups return null.
        QComboBox* reihenfolge() const {
            return w->findChild<QComboBox*>(QStringLiteral("Anzeigereihenfolge"));
        }
        QCheckBox* anmerkungen() const {
            return w->findChild<QCheckBox*>(QStringLiteral("AnmerkungenAnzeigen"));
        }
        QAction* aktion(const QString& name) const { return w->findChild<QAction*>(name); }
        // The table's context menu, found by its object name PMnu.
        QMenu* menue() const { return w->findChild<QMenu*>(QStringLiteral("PMnu")); }
        // Centre of a cell in viewport coordinates. Column 2, the default, is the first word
        // column after No. and LP:.
        QPoint mitte(int row, int col = 2) const {
            return g().visualRect(g().model()->index(row - 1, col)).center();
        }
        void klick(int row, Qt::KeyboardModifiers mods = Qt::NoModifier) const {
            QTest::mouseClick(g().viewport(), Qt::LeftButton, mods, mitte(row));
        }
        // The menu is hidden after the click so that it does not stay open over later events; the
        // click's effect on the selection remains.
        void rechtsklick(int row) const {
            QTest::mouseClick(g().viewport(), Qt::RightButton, Qt::NoModifier, mitte(row));
            menue()->hide();
        }
        // A plain click sets the anchor, then a shift click reaches rowSel. For example, Row 5 and
        // RowSel 3 select rows 3 to 5, as auswahl checks.
        void waehlen(int row, int rowSel) const {
            klick(row);
            klick(rowSel, Qt::ShiftModifier);
        }
        // The headings cut or past the grid's visible width, if any.
        QStringList kopfNichtGanz() const {
            QStringList nicht;
            int rechts = 0;
            // rechts sums the widths up to this column. A column is listed if it is narrower than
            // its heading's size hint, or if its right edge passes the viewport. For example,
            // widths 40, 60 and 200 in a 280-wide viewport put the third edge at 300, so that
            // heading is listed.
            for (int c = 0; c < g().model()->columnCount(); ++c) {
                rechts += g().columnWidth(c);
                if (g().columnWidth(c) < g().horizontalHeader()->sectionSizeHint(c) ||
                    rechts > g().viewport()->width())
                    nicht << kopf().at(c);
            }
            return nicht;
        }
        // Rows of the grid that are selected, top-down.
        QList<int> markiert() const {
            QList<int> r;
            // selectedRows lists the rows whose columns are all selected. The +1 makes them
            // 1-based, and the sort makes the result independent of the order in which they were
            // picked.
            for (const QModelIndex& i : g().selectionModel()->selectedRows())
                r << i.row() + 1;
            std::sort(r.begin(), r.end());
            return r;
        }
    };

private slots:
    void initTestCase() {
        FensterpassungEinrichten(); // as the program has it: every window grows to its least size as shown
    }

    // Each row holds the stored order, the annotation flag, the expected headings and row 3's
    // cells. Order 1 swaps the two word columns, and annotation 0 drops the last column.
    void fuellen_data() {
        QTest::addColumn<int>("reihenfolge");
        QTest::addColumn<int>("anmerkungen");
        QTest::addColumn<QStringList>("kopf");
        QTest::addColumn<QStringList>("zeile3");
        QTest::newRow("foreign first, annotations")
            << 0 << 1 << QStringList{"No.", "LP:", "Spanish:", "English:", "Annotation:"}
            << QStringList{"3", "", "fw3", "mean3", "note3"};
        QTest::newRow("foreign first") << 0 << 0 << QStringList{"No.", "LP:", "Spanish:", "English:"}
                                       << QStringList{"3", "", "fw3", "mean3"};
        QTest::newRow("English first, annotations")
            << 1 << 1 << QStringList{"No.", "LP:", "English:", "Spanish:", "Annotation:"}
            << QStringList{"3", "", "mean3", "fw3", "note3"};
        QTest::newRow("English first") << 1 << 0 << QStringList{"No.", "LP:", "English:", "Spanish:"}
                                       << QStringList{"3", "", "mean3", "fw3"};
    }
    void fuellen() {
        QFETCH(int, reihenfolge);
        QFETCH(int, anmerkungen);
        QFETCH(QStringList, zeile3);
        Fenster f(fuenf(), reihenfolge, anmerkungen);
        FrmVokabelDisplay& w = f.oeffnen();
        QCOMPARE(w.windowTitle(), QStringLiteral("Word Display [Spanish - Lesson 1]"));
        // D_ANZAHLVOKABELN shows the word count.
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("D_ANZAHLVOKABELN"))->text(), QStringLiteral("5"));
        QCOMPARE(f.reihenfolge()->currentIndex(), reihenfolge);
        QCOMPARE(f.anmerkungen()->isChecked(), anmerkungen == 1);
        QTEST(f.kopf(), "kopf");
        // Rows is the word count plus one. Cols follows the row data: 5 with annotations and 4
        // without.
        QCOMPARE(f.g().Rows(), 6);
        QCOMPARE(f.g().Cols(), zeile3.size());
        QStringList zeile;
        for (int c = 0; c < f.g().Cols(); ++c)
            zeile << f.zelle(3, c);
        QCOMPARE(zeile, zeile3);
        QCOMPARE(f.zelle(1, 0), QStringLiteral("1"));
        QCOMPARE(f.g().model()->index(0, 1).data(VokabelModell::BildRolle).toInt(), 3); // never asked: red
        // Only the LP column carries a tooltip; a word column's tooltip is null.
        QCOMPARE(f.g().model()->index(0, 1).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Learning Progress"));
        QVERIFY(f.g().model()->index(0, 2).data(Qt::ToolTipRole).isNull());
        // The current cell is the last one.
        QCOMPARE(f.g().Row(), 5);
        QCOMPARE(f.g().RowSel(), 5);
        QCOMPARE(f.g().Col(), f.g().Cols() - 1);
        QCOMPARE(f.markiert(), QList<int>{5});
        QCOMPARE(f.u.app.AktuelleVokabel, 0); // the fill leaves the current word alone
    }

    // Words are shown as they are: markup as text, right-to-left letters, the longest texts whole.
    void texteUnveraendert() {
        // A word is {foreign, meaning, annotation}. The first word puts markup in column 2, Arabic
        // text in column 3 and the 250-character text in the annotation column 4; the second
        // word's annotation is empty.
        const QString lang(250, u'w');
        const QString arabisch = QStringLiteral(u"\u0643\u062A\u0627\u0628");
        Fenster f({{QStringLiteral("<b>bold</b>"), arabisch, lang},
                   {lang, QStringLiteral("&amp; <i>"), QString()}});
        f.oeffnen();
        QCOMPARE(f.zelle(1, 2), QStringLiteral("<b>bold</b>"));
        QCOMPARE(f.zelle(1, 3), arabisch);
        QCOMPARE(f.zelle(1, 4), lang);
        QCOMPARE(f.zelle(2, 2), lang);
        QCOMPARE(f.zelle(2, 3), QStringLiteral("&amp; <i>"));
    }

    // Changing the order or the check box refills the grid at once, with no other call. Index 1
    // moves the meaning into column 2, unchecking leaves 4 columns, and the refill puts the
    // current row back on the last word (5).
    void optionenFuellenSofort() {
        Fenster f;
        f.oeffnen();
        f.reihenfolge()->setCurrentIndex(1);
        QCOMPARE(f.zelle(2, 2), QStringLiteral("mean2"));
        QCOMPARE(f.kopf().at(3), QStringLiteral("Spanish:"));
        QTest::mouseClick(f.anmerkungen(), Qt::LeftButton);
        QCOMPARE(f.g().Cols(), 4);
        QCOMPARE(f.g().Row(), 5);
    }

    // What the window shows at unload is what it shows at the next load; a stored value the list can't take
    // leaves the foreign language first.
    void einstellungen_data() {
        QTest::addColumn<int>("reihenfolge");
        QTest::addColumn<int>("anmerkungen");
        QTest::addColumn<int>("liste");
        QTest::addColumn<bool>("kasten");
        // Columns: the stored order and annotation value, then the list index and check box state
        // the window shows. Orders 7 and -1 fall back to index 0, and an annotation value of 2
        // shows as checked.
        QTest::newRow("stored") << 1 << 0 << 1 << false;
        QTest::newRow("order beyond the list") << 7 << 1 << 0 << true;
        QTest::newRow("negative order") << -1 << 1 << 0 << true;
        QTest::newRow("check box value 2") << 0 << 2 << 0 << true;
    }
    void einstellungen() {
        QFETCH(int, reihenfolge);
        QFETCH(int, anmerkungen);
        Fenster f(fuenf(), reihenfolge, anmerkungen);
        f.oeffnen();
        QTEST(f.reihenfolge()->currentIndex(), "liste");
        QTEST(f.anmerkungen()->isChecked(), "kasten");

        // 1 - index flips between 0 and 1, and the check box is inverted. The values saved at
        // unload therefore differ from those loaded, so a store that was not written would show.
        f.reihenfolge()->setCurrentIndex(1 - f.reihenfolge()->currentIndex());
        f.anmerkungen()->setChecked(!f.anmerkungen()->isChecked());
        const int liste = f.reihenfolge()->currentIndex();
        const bool kasten = f.anmerkungen()->isChecked();
        // Set here so the check below shows that Beenden clears it.
        f.u.app.EditorVonDisplay = true;
        // Beenden hides the window, clears EditorVonDisplay, sets AktuelleVokabel to 1 and stores
        // the order and the flag as 1 or 0.
        f.w->findChild<QPushButton*>(QStringLiteral("Beenden"))->click();
        QVERIFY(!f.w->isVisible());
        QVERIFY(!f.u.app.EditorVonDisplay);
        QCOMPARE(f.u.app.AktuelleVokabel, 1);
        Einstellungsspeicher speicher;
        QCOMPARE(speicher.lese(Einstellung::Anzeigereihenfolge), liste);
        QCOMPARE(speicher.lese(Einstellung::AnmerkungenAnzeigen), kasten ? 1 : 0);

        // A new window, which must show the values that were just stored.
        f.oeffnen();
        QCOMPARE(f.reihenfolge()->currentIndex(), liste);
        QCOMPARE(f.anmerkungen()->isChecked(), kasten);
    }

    // A stored size that holds what the window shows comes back as stored; one below the least size for the
    // columns shown grows to it. The headings are whole and in sight either way.
    void gespeicherteGroesse_data() {
        // wieGespeichert tells whether the stored size comes back unchanged. 640 x 430 is too
        // narrow once the annotation column is shown; groesseOhneAnmerkungenWiederOeffnen checks
        // that the least width with annotations exceeds 640.
        QTest::addColumn<int>("anmerkungen");
        QTest::addColumn<QSize>("gespeichert");
        QTest::addColumn<bool>("wieGespeichert");
        QTest::newRow("annotations hidden, 640 x 430") << 0 << QSize(640, 430) << true;
        QTest::newRow("annotations shown, 640 x 430") << 1 << QSize(640, 430) << false;
        QTest::newRow("annotations shown, wider") << 1 << QSize(780, 430) << true; // the screen: 800 wide
        QTest::newRow("annotations hidden, too narrow") << 0 << QSize(300, 430) << false;
        QTest::newRow("annotations hidden, too low") << 0 << QSize(640, 60) << false;
    }
    void gespeicherteGroesse() {
        QFETCH(int, anmerkungen);
        QFETCH(QSize, gespeichert);
        QFETCH(bool, wieGespeichert);
        Fenster f(fuenf(), 0, anmerkungen);
        // Stored after the Fenster has written its settings and before the window opens, so the
        // new window finds it.
        Fenster::groesseSpeichern(gespeichert);
        f.oeffnen();
        const QSize mindestens = f.w->minimumSize();
        // expandedTo takes the larger value in each dimension. A stored 300 x 430 against a least
        // size of 500 x 200 gives 500 x 430.
        QCOMPARE(f.w->size(), gespeichert.expandedTo(mindestens));
        QCOMPARE(f.w->size() == gespeichert, wieGespeichert);
        QCOMPARE(f.kopfNichtGanz(), QStringList());
    }

    // Closed at a size that holds the four columns once the annotations are hidden, the window comes back at
    // that size, though with annotations it needs more.
    void groesseOhneAnmerkungenWiederOeffnen() {
        Fenster f;
        f.oeffnen();
        // The least width with five columns. It must exceed 640, so that 640 x 430 is a size that
        // fits only without annotations.
        const int mitAnmerkungen = f.w->minimumWidth();
        QVERIFY(mitAnmerkungen > 640);
        QTest::mouseClick(f.anmerkungen(), Qt::LeftButton);
        QTRY_VERIFY(f.w->minimumWidth() < 640); // laid out anew once the events of the click are done
        // Resized only after the least width has dropped, because Qt clamps a resize to the
        // minimum size.
        f.w->resize(640, 430);
        f.w->findChild<QPushButton*>(QStringLiteral("Beenden"))->click();
        f.oeffnen();
        QVERIFY(!f.anmerkungen()->isChecked());
        QCOMPARE(f.w->size(), QSize(640, 430));
        QCOMPARE(f.kopfNichtGanz(), QStringList());
    }

    void leereLektion() {
        // An empty list: the grid keeps only its one extra row, with Row 0 and nothing selected.
        Fenster f(QList<Wort>{});
        f.oeffnen();
        QCOMPARE(f.g().Rows(), 1);
        QCOMPARE(f.g().Row(), 0);
        QVERIFY(f.markiert().isEmpty());
        // On an empty table, Ctrl+X and Delete raise no message at all, unlike the commands called
        // directly below.
        QTest::keyClick(&f.g(), Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(&f.g(), Qt::Key_Delete);
        QVERIFY(f.u.ui.meldungen.isEmpty());

        // The items are checked after aboutToShow is emitted, without opening the menu. Items that
        // need words are disabled; refresh, import, edit and print stay enabled.
        emit f.menue()->aboutToShow();
        for (const char* name : {"PMnu_Vokabeln_exportieren", "PMnu_Alle_auswaehlen", "PMnu_Vokabeln_löschen",
                                 "PMnu_Bedeutungen_tauschen"})
            QVERIFY2(!f.aktion(QString::fromUtf8(name))->isEnabled(), name);
        for (const char* name : {"PMnu_Tabelle_aktualisieren", "PMnu_Vokabeln_importieren",
                                 "PMnu_Vokabeln_editieren", "PMnu_Lektion_drucken"})
            QVERIFY2(f.aktion(QString::fromUtf8(name))->isEnabled(), name);

        // The commands behind the disabled items still say why they can't act.
        f.w->PMnu_Vokabeln_loeschen_Click();
        f.w->PMnu_Bedeutungen_tauschen_Click();
        QCOMPARE(f.u.texte(),
                 (QStringList{QStringLiteral("There are no words existing that could be deleted."),
                              QStringLiteral("The meanings could not be exchanged because there are no "
                                             "words selected or available.")}));
        // These titles carry no question mark, unlike the confirmations in loeschen and tauschen.
        QCOMPARE(f.u.ui.meldungen.at(0).titel, QStringLiteral("Delete word"));
        QCOMPARE(f.u.ui.meldungen.at(1).titel, QStringLiteral("Exchange meanings"));
        QCOMPARE(f.u.ui.meldungen.at(1).stil, 16);

        // QSignalSpy counts the emissions; the count is read right after trigger returns.
        QSignalSpy editor(f.w.get(), &FrmVokabelDisplay::editorGewuenscht);
        f.aktion(QStringLiteral("PMnu_Vokabeln_editieren"))->trigger();
        QCOMPARE(editor.size(), 1);
        QCOMPARE(f.u.app.AktuelleVokabel, 0); // the editor starts adding
        QVERIFY(f.u.app.EditorVonDisplay);
    }

    void menueNachWoertern() {
        Fenster f;
        f.oeffnen();
        // The exact order of the menu's actions, separators (the PMnu_Line entries) included. With
        // five words, aboutToShow leaves every item enabled.
        const QStringList namen{QStringLiteral("PMnu_Tabelle_aktualisieren"),
                                QStringLiteral("PMnu_Line"),
                                QStringLiteral("PMnu_Vokabeln_importieren"),
                                QStringLiteral("PMnu_Vokabeln_exportieren"),
                                QStringLiteral("PMnu_Line2"),
                                QStringLiteral("PMnu_Alle_auswaehlen"),
                                QStringLiteral("PMnu_Vokabeln_editieren"),
                                QStringLiteral("PMnu_Vokabeln_löschen"),
                                QStringLiteral("PMnu_Line3"),
                                QStringLiteral("PMnu_Bedeutungen_tauschen"),
                                QStringLiteral("PMnu_Line4"),
                                QStringLiteral("PMnu_Lektion_drucken")};
        QStringList reihe;
        for (const QAction* a : f.menue()->actions())
            reihe << a->objectName();
        QCOMPARE(reihe, namen);
        emit f.menue()->aboutToShow();
        for (const QAction* a : f.menue()->actions())
            QVERIFY(a->isEnabled());
    }

    // One contiguous range of whole rows, however it was made.
    void auswahl() {
        // Nine words leave room for ranges above and below the rows used.
        Fenster f(LektionsUmgebung::nummeriert(9));
        f.oeffnen();
        f.klick(5);
        QCOMPARE(f.g().Row(), 5);
        QCOMPARE(f.g().RowSel(), 5);
        // Shift moves only RowSel; Row stays the anchor, so the range is rows 3 to 5.
        f.klick(3, Qt::ShiftModifier);
        QCOMPARE(f.g().Row(), 5);
        QCOMPARE(f.g().RowSel(), 3);
        QCOMPARE(f.markiert(), (QList<int>{3, 4, 5}));
        // Shift+Up extends the range from RowSel 3 to 2.
        QTest::keyClick(&f.g(), Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(f.markiert(), (QList<int>{2, 3, 4, 5}));
        // A Ctrl click does not add to the range; it selects row 8 alone, so the selection stays
        // one contiguous range.
        QTest::mouseClick(f.g().viewport(), Qt::LeftButton, Qt::ControlModifier, f.mitte(8));
        QCOMPARE(f.markiert(), QList<int>{8});
        // A plain arrow key moves the single selection to row 9, and Row moves with it.
        QTest::keyClick(&f.g(), Qt::Key_Down);
        QCOMPARE(f.markiert(), QList<int>{9});
        QCOMPARE(f.g().Row(), 9);

        // Dragging from row 2 to row 4.
        QTest::mousePress(f.g().viewport(), Qt::LeftButton, Qt::NoModifier, f.mitte(2));
        // The move event is built by hand so that it carries the held left button. The press row
        // becomes Row (2) and the release row becomes RowSel (4).
        QMouseEvent ziehen(QEvent::MouseMove, f.mitte(4), f.g().viewport()->mapToGlobal(f.mitte(4)),
                           Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.g().viewport(), &ziehen);
        QTest::mouseRelease(f.g().viewport(), Qt::LeftButton, Qt::NoModifier, f.mitte(4));
        QCOMPARE(f.g().Row(), 2);
        QCOMPARE(f.g().RowSel(), 4);
        QCOMPARE(f.markiert(), (QList<int>{2, 3, 4}));

        // A right click inside a range keeps it, outside it selects the one row; the menu opens either way.
        f.rechtsklick(3);
        QCOMPARE(f.markiert(), (QList<int>{2, 3, 4}));
        f.rechtsklick(7);
        QCOMPARE(f.markiert(), QList<int>{7});
        // The right click outside the range also moves the current cell to column 0.
        QCOMPARE(f.g().Row(), 7);
        QCOMPARE(f.g().Col(), 0);

        // Ctrl+A selects every row, with Row 1 as the anchor and RowSel at the last row (9).
        QTest::keyClick(&f.g(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.g().Row(), 1);
        QCOMPARE(f.g().RowSel(), 9);
        QCOMPARE(f.markiert().size(), 9);
    }

    void rechtsklickAufKopfzeile() {
        Fenster f;
        f.oeffnen();
        f.klick(2);
        // A context-menu request on the heading opens the same menu and leaves the selection on
        // row 2.
        QHeaderView* kopf = f.g().horizontalHeader();
        bool geoeffnet = false;
        connect(f.menue(), &QMenu::aboutToShow, this, [&] { geoeffnet = true; });
        // The signal is emitted directly, with a point inside the heading, instead of coming from
        // a mouse click.
        emit kopf->customContextMenuRequested(QPoint(5, 5));
        f.menue()->hide();
        QVERIFY(geoeffnet);
        QCOMPARE(f.markiert(), QList<int>{2});
    }

    void loeschen_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("rowSel");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("frage");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("danach");
        // Columns: the anchor and end rows, the answer fed to the confirmation, the expected
        // question and title, and the foreign words that remain. In this data, answer 6 deletes
        // and answer 7 (the row named No) keeps all five words.
        const QString eins = QStringLiteral("Should the selected word really be deleted?");
        const QString mehrere = QStringLiteral("Should the selected words really be deleted?");
        QTest::newRow("one word") << 2 << 2 << 6 << eins << "Delete word?"
                                  << QStringList{"fw1", "fw3", "fw4", "fw5"};
        QTest::newRow("rows 5 to 3, bottom-up")
            << 5 << 3 << 6 << mehrere << "Delete words?" << QStringList{"fw1", "fw2"};
        QTest::newRow("rows 1 to 2") << 1 << 2 << 6 << mehrere << "Delete words?"
                                     << QStringList{"fw3", "fw4", "fw5"};
        QTest::newRow("No") << 5 << 3 << 7 << mehrere << "Delete words?"
                            << QStringList{"fw1", "fw2", "fw3", "fw4", "fw5"};
        QTest::newRow("all rows") << 1 << 5 << 6 << mehrere << "Delete words?" << QStringList{};
    }
    void loeschen() {
        QFETCH(int, row);
        QFETCH(int, rowSel);
        QFETCH(int, antwort);
        QFETCH(QStringList, danach);
        Fenster f;
        // A quiz date is saved into the file before opening, so the end of the test can check that
        // it survives a partial delete and is cleared when the last word goes.
        f.u.app.LektionAbgefragtAm = 45000;
        LektionSpeichern(f.u.app);
        f.oeffnen();
        f.waehlen(row, rowSel);
        // The queued answer is taken by the confirmation that the Delete key raises.
        f.u.ui.antworten = {antwort};
        QTest::keyClick(&f.g(), Qt::Key_Delete);
        // Exactly one message: the question, with no further notice after the save.
        QCOMPARE(f.u.ui.meldungen.size(), 1);
        QTEST(f.u.ui.meldungen.at(0).text, "frage");
        QTEST(f.u.ui.meldungen.at(0).titel, "titel");
        QCOMPARE(f.u.ui.meldungen.at(0).stil, 36);
        QVERIFY(f.u.ui.meldungen.at(0).neinVorgabe);
        // The remaining words match in memory and in the file. The grid shrinks to danach.size() +
        // 1 rows, with the last remaining word in its last row.
        QCOMPARE(f.u.imSpeicher(), danach);
        QCOMPARE(f.u.gespeichert(), danach);
        QCOMPARE(f.g().Rows(), danach.size() + 1);
        QCOMPARE(f.zelle(danach.size(), 2), danach.isEmpty() ? QString() : danach.last());
        QCOMPARE(f.w->findChild<QLabel*>(QStringLiteral("D_ANZAHLVOKABELN"))->text(),
                 QString::number(danach.size()));
        QCOMPARE(f.u.app.VokabelAnzahlGespeichert, danach.size());
        // The change date is compared only when the delete went ahead.
        if (antwort == 6)
            QCOMPARE(f.u.app.LektionGeaendertAm, datumAus(QDateTime(QDate(2024, 5, 17), QTime(10, 0))));
        // The unit that lost all its words lost its last quiz date with them.
        QCOMPARE(f.u.app.LektionAbgefragtAm, danach.isEmpty() ? KeinDatum : 45000.0);
    }

    void tauschen() {
        Fenster f;
        // Vokabeln is indexed from 1, as the loop below over 1 to 5 shows, so this is word 2. It
        // gets foreign-side results and quiz dates so that the swap can be seen to move them to
        // the English side.
        Vokabel& v = f.u.app.Vokabeln[2];
        v.ErgebnisseFL = {10, 6, 0, 0, 0};
        v.AbfragedatumFL = {45400, 45399, KeinDatum, KeinDatum, KeinDatum};
        LektionSpeichern(f.u.app);
        const std::vector<Vokabel> vorher = f.u.app.Vokabeln;
        f.oeffnen();
        // Rows 3 to 2 select words 2 and 3; Ctrl+X asks once, in the plural, and swaps both.
        f.waehlen(3, 2);
        f.u.ui.antworten = {UserInterface::Yes};
        QTest::keyClick(&f.g(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(f.u.texte(), QStringList{QStringLiteral(
                                  "Do you really want to exchange the meanings of the selected words?")});
        QCOMPARE(f.u.ui.meldungen.at(0).titel, QStringLiteral("Exchange meanings?"));
        QCOMPARE(f.u.ui.meldungen.at(0).stil, 36);
        QCOMPARE(f.u.gespeichert(), (QStringList{"fw1", "mean2", "mean3", "fw4", "fw5"}));
        // After the swap, word 2's English-side results are its former foreign-side results.
        QCOMPARE(f.u.app.Vokabeln[2].ErgebnisseEN, vorher[2].ErgebnisseFL);
        QCOMPARE(f.zelle(2, 2), QStringLiteral("mean2"));
        QCOMPARE(f.zelle(2, 3), QStringLiteral("fw2"));

        // Back again, through the menu, on one word and then on the other.
        f.waehlen(2, 2);
        f.u.ui.antworten = {UserInterface::Yes};
        f.aktion(QStringLiteral("PMnu_Bedeutungen_tauschen"))->trigger();
        QCOMPARE(f.u.ui.letzterText(),
                 QStringLiteral("Do you really want to exchange the meanings of the selected word?"));
        f.waehlen(3, 3);
        f.u.ui.antworten = {UserInterface::No};
        f.aktion(QStringLiteral("PMnu_Bedeutungen_tauschen"))->trigger();
        QCOMPARE(f.u.app.Vokabeln[3].Fremdwort, QStringLiteral("mean3"));
        f.u.ui.antworten = {UserInterface::Yes};
        f.aktion(QStringLiteral("PMnu_Bedeutungen_tauschen"))->trigger();
        // After two swaps, each word matches its earlier state: text, results and dates on both
        // sides.
        for (int i = 1; i <= 5; ++i) {
            const Vokabel& jetzt = f.u.app.Vokabeln[std::size_t(i)];
            QCOMPARE(jetzt.Fremdwort, vorher[std::size_t(i)].Fremdwort);
            QCOMPARE(jetzt.ErgebnisseFL, vorher[std::size_t(i)].ErgebnisseFL);
            QCOMPARE(jetzt.AbfragedatumFL, vorher[std::size_t(i)].AbfragedatumFL);
            QCOMPARE(jetzt.AbfragedatumEN, vorher[std::size_t(i)].AbfragedatumEN);
        }
        QCOMPARE(f.u.gespeichert(), (QStringList{"fw1", "fw2", "fw3", "fw4", "fw5"}));
    }

    // A unit file that can't be written: the table and the word table go back to what the file holds, and
    // the user hears that the change was undone, after the save's own message.
    void speicherfehler_data() {
        QTest::addColumn<bool>("loeschen"); // delete, else exchange
        QTest::addColumn<bool>("dateiWeg"); // the file was deleted, else write-protected
        QTest::newRow("delete, write-protected") << true << false;
        QTest::newRow("exchange, write-protected") << false << false;
        QTest::newRow("delete, file deleted") << true << true;
        QTest::newRow("exchange, file deleted") << false << true;
    }
    void speicherfehler() {
        QFETCH(bool, loeschen);
        QFETCH(bool, dateiWeg);
        Fenster f;
        f.oeffnen();
        // The file is made unwritable after the window has loaded it, so the change itself works
        // in memory and only the save fails.
        if (dateiWeg)
            QVERIFY(QFile::remove(f.u.app.LektionPfad));
        else
            QVERIFY(QFile::setPermissions(f.u.app.LektionPfad, QFileDevice::ReadOwner));
        // Rows 2 to 4 are selected, so both commands act on three words.
        f.waehlen(2, 4);
        f.u.ui.antworten = {UserInterface::Yes};
        if (loeschen)
            f.w->PMnu_Vokabeln_loeschen_Click();
        else
            f.w->PMnu_Bedeutungen_tauschen_Click();
        // Three messages: the confirmation, the save's own error, then the notice that the change
        // was undone.
        QCOMPARE(f.u.ui.meldungen.size(), 3);
        QCOMPARE(f.u.ui.meldungen.at(2).text,
                 QStringLiteral("The unit couldn't be saved. Your change has been undone."));
        QCOMPARE(f.u.ui.meldungen.at(2).titel,
                 loeschen ? QStringLiteral("Delete word") : QStringLiteral("Exchange meanings"));
        QCOMPARE(f.u.ui.meldungen.at(2).stil, 48);
        const QStringList alle{"fw1", "fw2", "fw3", "fw4", "fw5"};
        // Memory is back to all five words, word 3 still has its meaning and the grid shows the
        // unchanged rows. The file is compared only when it still exists.
        QCOMPARE(f.u.imSpeicher(), alle);
        QCOMPARE(f.u.app.Vokabeln[3].Deutschwort, QStringLiteral("mean3"));
        QCOMPARE(f.g().Rows(), 6);
        QCOMPARE(f.zelle(3, 2), QStringLiteral("fw3"));
        if (!dateiWeg)
            QCOMPARE(f.u.gespeichert(), alle);
        // Gives write access back. Its result is not checked, because after a deletion there is no
        // file.
        QFile::setPermissions(f.u.app.LektionPfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // The editor starts at the row the command was given on; the table shows the word table as the editor
    // left it.
    void editorAmWort() {
        Fenster f;
        FrmVokabelDisplay& w = f.oeffnen();
        f.klick(3);
        int gestartet = -1;
        // The slot records the word the editor was started on, changes word 3, clears
        // EditorVonDisplay and sets AktuelleVokabel, all before control returns to the window.
        connect(&w, &FrmVokabelDisplay::editorGewuenscht, this, [&] {
            gestartet = f.u.app.AktuelleVokabel;
            QVERIFY(f.u.app.EditorVonDisplay);
            f.u.app.Vokabeln[3].Fremdwort = QStringLiteral("changed");
            f.u.app.EditorVonDisplay = false;
            f.u.app.AktuelleVokabel = 1;
        });
        // A double click on row 3 starts the editor at word 3. On return the grid is refilled and
        // shows the change, and AktuelleVokabel keeps the value the slot set.
        QTest::mouseDClick(f.g().viewport(), Qt::LeftButton, Qt::NoModifier, f.mitte(3));
        QCOMPARE(gestartet, 3);
        QCOMPARE(f.zelle(3, 2), QStringLiteral("changed"));
        QCOMPARE(f.u.app.AktuelleVokabel, 1);

        // With rows 4 to 2 selected, the button starts the editor at the anchor row 4.
        f.waehlen(4, 2);
        w.findChild<QPushButton*>(QStringLiteral("Vokabeln_ändern"))->click();
        QCOMPARE(gestartet, 4);
        // Ctrl+M also starts the editor.
        QTest::keyClick(&f.g(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(gestartet, 5); // after a fill the current row is the last one
    }

    void exportUndImport() {
        Fenster f;
        FrmVokabelDisplay& w = f.oeffnen();
        // Export and import only emit requests here; the test checks the signals and the
        // ExportVonDisplay flag.
        QSignalSpy exporte(&w, &FrmVokabelDisplay::exportGewuenscht);
        QSignalSpy importe(&w, &FrmVokabelDisplay::importGewuenscht);
        f.waehlen(4, 2);
        QTest::keyClick(&f.g(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(exporte.size(), 1);
        QVERIFY(f.u.app.ExportVonDisplay);
        // The export leaves the selection as it was, with Row 4 and RowSel 2.
        QCOMPARE(w.Row(), 4);
        QCOMPARE(w.RowSel(), 2);
        f.u.app.ExportVonDisplay = false;
        // Import sets the same ExportVonDisplay flag, which is why it was cleared first.
        QTest::keyClick(&f.g(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(importe.size(), 1);
        QVERIFY(f.u.app.ExportVonDisplay);

        // With no word stored the export is not offered.
        f.u.app.VokabelAnzahlGespeichert = 0;
        // With the stored count at 0, the spy still holds only the first request after the action
        // is triggered.
        f.aktion(QStringLiteral("PMnu_Vokabeln_exportieren"))->trigger();
        QCOMPARE(exporte.size(), 1);
    }

    // Refresh reloads the file: changes not saved are gone.
    void aktualisieren() {
        Fenster f;
        f.oeffnen();
        // A word changed in memory and redrawn with Aktualisiere_Display shows in the grid; F5 and
        // the button then reload the file instead.
        f.u.app.Vokabeln[1].Fremdwort = QStringLiteral("unsaved");
        f.w->Aktualisiere_Display();
        QCOMPARE(f.zelle(1, 2), QStringLiteral("unsaved"));
        QTest::keyClick(&f.g(), Qt::Key_F5);
        QCOMPARE(f.zelle(1, 2), QStringLiteral("fw1"));
        f.u.app.Vokabeln[1].Fremdwort = QStringLiteral("unsaved");
        f.w->findChild<QPushButton*>(QStringLiteral("Aktualisieren"))->click();
        QCOMPARE(f.zelle(1, 2), QStringLiteral("fw1"));
        // After the reload, the current row is the last word again.
        QCOMPARE(f.g().Row(), 5);

        // A file deleted meanwhile: the words stay where they are, and the user hears why.
        QVERIFY(QFile::remove(f.u.app.LektionPfad));
        QTest::keyClick(&f.g(), Qt::Key_F5);
        QCOMPARE(f.u.ui.meldungen.size(), 1);
        QVERIFY(f.u.ui.meldungen.at(0).text.startsWith(QStringLiteral("The unit can't be reloaded.")));
        QCOMPARE(f.u.ui.meldungen.at(0).stil, 16);
        // The five words in memory and all six grid rows stay.
        QCOMPARE(f.u.app.VokabelAnzahl, 5);
        QCOMPARE(f.g().Rows(), 6);
    }

    void grosseLektion() {
        // MaxVokabeln words; the checks expect 6000 words and 6001 rows.
        Fenster f(LektionsUmgebung::nummeriert(AppState::MaxVokabeln));
        f.oeffnen();
        QCOMPARE(f.g().Rows(), 6001);
        QCOMPARE(f.zelle(6000, 2), QStringLiteral("fw6000"));
        QCOMPARE(f.zelle(6000, 0), QStringLiteral("6000"));
        QCOMPARE(f.g().Row(), 6000);
    }

    void einUndDreiWoerter_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("1") << 1;
        QTest::newRow("3") << 3;
    }
    // Select all, then delete. The question is singular for one word and plural for three, and
    // both the table and the file end up empty.
    void einUndDreiWoerter() {
        QFETCH(int, n);
        Fenster f(LektionsUmgebung::nummeriert(n));
        f.oeffnen();
        QCOMPARE(f.g().Rows(), n + 1);
        QTest::keyClick(&f.g(), Qt::Key_A, Qt::ControlModifier);
        f.u.ui.antworten = {UserInterface::Yes};
        QTest::keyClick(&f.g(), Qt::Key_Delete);
        QCOMPARE(f.u.ui.letzterText(), n == 1
                                           ? QStringLiteral("Should the selected word really be deleted?")
                                           : QStringLiteral("Should the selected words really be deleted?"));
        QCOMPARE(f.g().Rows(), 1);
        QVERIFY(f.u.gespeichert().isEmpty());
    }

    void tastenFuerFenster() {
        Fenster f;
        f.oeffnen();
        // Escape does not close the window, and the focus stays on the grid.
        QTest::keyClick(&f.g(), Qt::Key_Escape);
        QVERIFY(f.w->isVisible());
        QCOMPARE(QApplication::focusWidget(), &f.g());
        f.u.app.Vokabeln[1].Fremdwort = QStringLiteral("unsaved");
        f.w->Aktualisiere_Display();
        QTest::keyClick(&f.g(), Qt::Key_Return); // no button is the default
        QVERIFY(f.w->isVisible());
        QCOMPARE(f.zelle(1, 2), QStringLiteral("unsaved"));
        // Enter presses the button that has the focus.
        auto* aktualisieren = f.w->findChild<QPushButton*>(QStringLiteral("Aktualisieren"));
        aktualisieren->setFocus();
        QTest::keyClick(aktualisieren, Qt::Key_Return);
        QCOMPARE(f.zelle(1, 2), QStringLiteral("fw1"));
        // The reload raised no message.
        QVERIFY(f.u.ui.meldungen.isEmpty());
    }
};

// QTEST_MAIN supplies main and creates the application object the widgets need. The moc include
// provides the Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(TestFrmVokabelDisplay)
#include "tst_frmvokabeldisplay.moc"
