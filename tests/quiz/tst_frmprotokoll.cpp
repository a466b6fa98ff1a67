/*
 * Tests the protocol viewer FrmProtokoll by filling a ProtokollFixture with entries, opening the
 * window over its state, and reading back the grid's cells, the window title, the buttons, the
 * context menu and the clipboard. The helpers below find the grid by its object name, read cells
 * and whole columns as text, look up menu actions under "PMnu" and buttons by name, and compute
 * row points for mouse clicks. Tests that exercise Refresh or Reset first save the entries with
 * ProtokollSpeichern, so the window acts on a real file. Where a test depends on the stored "show
 * all users" choice, it writes that setting before building the window.
 */
#include "../widgets/menuetaste.h"
#include "../widgets/tabfolge.h"
#include "protokolltest.h"

#include "base/dateitest.h"
#include "core/einstellungstabelle.h"
#include "druck/tabellealstext.h"
#include "gebietsschema.h"
#include "quiz/frmprotokoll.h"
#include "quiz/protokolltabelle.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

// The protocol viewer driven as the user drives it.
class TstFrmProtokoll : public QObject {
    Q_OBJECT
private slots:
    void leer();
    void benutzerfilter_data();
    void benutzerfilter();
    void zellen_data();
    void zellen();
    void datumsspalte_data();
    void datumsspalte();
    void filterBleibtGespeichert();
    void aktualisieren();
    void kopieren();
    void zuruecksetzen_data();
    void zuruecksetzen();
    void tasten();
    void tabUndKoepfe();
    void kontextmenue();
    void tausendEintraege();
};

namespace {

// Each helper looks up the grid again by its object name on every call; none keeps the pointer.
QTableView* grid(FrmProtokoll& w) {
    return w.findChild<QTableView*>(QStringLiteral("Protokoll_Grid"));
}

QString zelle(FrmProtokoll& w, int zeile, int spalte) {
    // Reads the display text, so a cell reads as the user sees it (for example the date in its
    // narrowed form), not the EditRole value that kopieren compares.
    return grid(w)->model()->index(zeile, spalte).data().toString();
}

// Collects column s for every row the model has now, which is only the rows shown under the user
// filter.
QStringList spalte(FrmProtokoll& w, int s) {
    QStringList texte;
    for (int r = 0; r < grid(w)->model()->rowCount(); ++r)
        texte.append(zelle(w, r, s));
    return texte;
}

// The action is searched under the context menu named "PMnu", by the action's object name; the
// name is read as UTF-8 because names such as "PMnu_Protokoll_zurücksetzen" contain an umlaut.
QAction* menuepunkt(FrmProtokoll& w, const char* name) {
    return w.findChild<QMenu*>(QStringLiteral("PMnu"))->findChild<QAction*>(QString::fromUtf8(name));
}

QPushButton* knopf(FrmProtokoll& w, const char* name) {
    return w.findChild<QPushButton*>(QLatin1String(name));
}

// The centre of the row's column-1 cell is in viewport coordinates and lies inside that row while
// the row is visible.
QPoint zeilenmitte(FrmProtokoll& w, int zeile) {
    return grid(w)->visualRect(grid(w)->model()->index(zeile, 1)).center();
}

// selectedRows() lists only the rows whose every column is selected; sorting makes the result
// independent of the selection model's order.
QList<int> gewaehlteZeilen(FrmProtokoll& w) {
    QList<int> zeilen;
    for (const QModelIndex& i : grid(w)->selectionModel()->selectedRows())
        zeilen.append(i.row());
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

} // namespace

namespace {

// How wide the test makes the date column.
enum class Spalte { Vorgabe, Breiter, Schmaler, Schmalste };

} // namespace

// Registers Spalte with the meta-type system so that QTest::addColumn and QFETCH can carry it in
// the data table.
Q_DECLARE_METATYPE(Spalte)

void TstFrmProtokoll::datumsspalte_data() {
    QTest::addColumn<QLocale>("ort");
    QTest::addColumn<Spalte>("spalte");
    QTest::addColumn<QString>("gezeigt");
    // Each locale is tried at four widths; Schmaler and Schmalste expect the same text because a
    // column dragged below the narrowest form is widened back until that form fits.
    const QLocale c = QLocale::c();
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    // C: the short date has its four-digit year; narrower, the numeric date is the narrowest.
    QTest::newRow("C, default width") << c << Spalte::Vorgabe << "13 Dec 2026";
    QTest::newRow("C, wider") << c << Spalte::Breiter << "13 Dec 2026";
    QTest::newRow("C, narrower") << c << Spalte::Schmaler << "2026-12-13";
    QTest::newRow("C, narrower than every form") << c << Spalte::Schmalste << "2026-12-13";
    QTest::newRow("US, default width") << us << Spalte::Vorgabe << "12/13/2026";
    QTest::newRow("US, wider") << us << Spalte::Breiter << "12/13/2026";
    QTest::newRow("US, narrower") << us << Spalte::Schmaler << "12/13/26";
    QTest::newRow("US, narrower than every form") << us << Spalte::Schmalste << "12/13/26";
    QTest::newRow("Germany, default width") << de << Spalte::Vorgabe << "13.12.2026";
    QTest::newRow("Germany, wider") << de << Spalte::Breiter << "13.12.2026";
    QTest::newRow("Germany, narrower") << de << Spalte::Schmaler << "13.12.26";
    QTest::newRow("Germany, narrower than every form") << de << Spalte::Schmalste << "13.12.26";
}

// The date column shows the locale's date with its four-digit year, as it opens and wider; narrowed, the
// locale's short date, else the narrowest form; dragged narrower still, it stops where that form fits. A
// quiz just ended shows its date as it shows after the protocol was read again from its file, which keeps
// the date alone; the tip and the copy hold the four-digit year.
void TstFrmProtokoll::datumsspalte() {
    QFETCH(QLocale, ort);
    QFETCH(Spalte, spalte);
    QFETCH(QString, gezeigt);
    const Gebietsschema gebiet(ort);
    ProtokollFixture f;
    // The entry holds 13 Dec 2026 at 14:03:22; every expected cell text holds the date without the
    // time.
    f.eintrag(QStringLiteral("pupil")).Datum = datumAus(QDateTime(QDate(2026, 12, 13), QTime(14, 3, 22)));
    FrmProtokoll w(f.st);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTableView* g = grid(w);
    const QFontMetrics schrift = g->fontMetrics();
    // Widths are measured with the grid's own font, which is also the font the column's text is
    // drawn in.
    const auto breite = [&schrift](const QString& text) { return qreal(schrift.horizontalAdvance(text)); };
    // A text fits when its width plus 8 pixels of margin is at most column 10's width; a text 80
    // pixels wide needs a column of at least 88.
    const auto passt = [g](qreal text) { return text + 8 <= g->columnWidth(10); };
    // lang is the four-digit-year form; the tip and the clipboard must carry it whatever the
    // column shows.
    const QString lang = DatumInForm(datumAus(QDate(2026, 12, 13)), Datumsform::Lang);
    switch (spalte) {
    case Spalte::Vorgabe:
        break;
    case Spalte::Breiter:
        g->setColumnWidth(10, g->columnWidth(10) + 100);
        break;
    case Spalte::Schmaler:
        // Twelve pixels over the narrowest form's width is more than its 8-pixel margin needs, yet
        // the check below requires it to be too narrow for the long form.
        g->setColumnWidth(10, int(SchmalsteDatumsbreite(breite)) + 12);
        QVERIFY(!passt(DatumsformBreite(breite, Datumsform::Lang))); // too narrow for the four-digit year
        break;
    case Spalte::Schmalste:
        // A width of 1 is smaller than any form; the column must have been widened back to fit the
        // narrowest form, but to less than 20 pixels above that form's width.
        g->setColumnWidth(10, 1);
        QVERIFY(passt(SchmalsteDatumsbreite(breite)));
        QVERIFY(g->columnWidth(10) < int(SchmalsteDatumsbreite(breite)) + 20);
        break;
    }
    QCOMPARE(zelle(w, 0, 10), gezeigt);
    // Every date the form writes fits, whatever its month.
    QVERIFY(passt(DatumsformBreite(breite, qobject_cast<ProtokollTabelle*>(g->model())->datumsform())));
    // The tip is empty when the cell already shows the long form; otherwise it holds the long
    // form.
    QCOMPARE(g->model()->index(0, 10).data(Qt::ToolTipRole).toString(), gezeigt == lang ? QString() : lang);
    w.kopieren();
    // The tabs on both sides require the long date to be a whole cell of the copied row.
    QVERIFY(QApplication::clipboard()->text().contains(u'\t' + lang + u'\t'));

    // ProtokollSpeichern returns 1 here; after Refresh_Click reads the file back, the cell and the
    // copy must be unchanged.
    QCOMPARE(ProtokollSpeichern(f.st), 1);
    w.Refresh_Click();
    QCOMPARE(zelle(w, 0, 10), gezeigt);
    w.kopieren();
    QVERIFY(QApplication::clipboard()->text().contains(u'\t' + lang + u'\t'));
}

void TstFrmProtokoll::leer() {
    ProtokollFixture f;
    FrmProtokoll w(f.st);
    QCOMPARE(w.windowTitle(), QStringLiteral("Protocol (No Entries)"));
    QVERIFY(!knopf(w, "Reset")->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // Ctrl+C on an empty grid must leave the clipboard alone, which the preset text "before"
    // detects.
    QTest::keyClick(grid(w), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    w.show();
    // Emitting aboutToShow runs the menu's enabling without opening it: with no entries, copy and
    // reset are off while refresh and print stay on.
    emit w.findChild<QMenu*>(QStringLiteral("PMnu"))->aboutToShow();
    QVERIFY(!menuepunkt(w, "PMnu_Tabelle_kopieren")->isEnabled());
    QVERIFY(!menuepunkt(w, "PMnu_Protokoll_zurücksetzen")->isEnabled());
    QVERIFY(menuepunkt(w, "PMnu_Tabelle_aktualisieren")->isEnabled());
    QVERIFY(menuepunkt(w, "PMnu_Protokoll_drucken")->isEnabled());
}

void TstFrmProtokoll::benutzerfilter_data() {
    QTest::addColumn<bool>("alle");
    QTest::addColumn<QStringList>("benutzer");
    QTest::addColumn<QString>("titel");
    // The five users differ only in case and in a leading blank; every one of them is shown when
    // the filter is off.
    QTest::newRow("all users") << true << QStringList{"Pupil", "teacher", "PUPIL", " pupil", "pupil"}
                               << "Protocol (5 Entries)";
    // Whole names without regard to case; a blank makes another user.
    QTest::newRow("current user") << false << QStringList{"Pupil", "PUPIL", "pupil"}
                                  << "Protocol (3 Entries)";
}

void TstFrmProtokoll::benutzerfilter() {
    QFETCH(bool, alle);
    QFETCH(QStringList, benutzer);
    QFETCH(QString, titel);
    ProtokollFixture f;
    // The entries are created in this order, and the shown rows keep that order.
    for (const char* name : {"Pupil", "teacher", "PUPIL", " pupil", "pupil"})
        f.eintrag(QString::fromUtf8(name));
    // The setting is written before the window is built, because the check box state is compared
    // right after construction.
    Einstellungsspeicher().schreibe(Einstellung::ShowAllUsers, alle ? 1 : 0);
    FrmProtokoll w(f.st);
    QCOMPARE(w.findChild<QCheckBox*>(QStringLiteral("ShowAllUsers"))->isChecked(), alle);
    QCOMPARE(spalte(w, 5), benutzer);
    QStringList nummern;
    for (int i = 1; i <= benutzer.size(); ++i)
        nummern.append(QString::number(i)); // the number counts shown rows
    // Row numbers run 1 to n over the rows shown, so hidden entries leave no gaps.
    QCOMPARE(spalte(w, 0), nummern);
    QCOMPARE(w.windowTitle(), titel);
    QVERIFY(knopf(w, "Reset")->isEnabled());
    // The last shown entry is the current and selected one.
    QCOMPARE(grid(w)->currentIndex().row(), benutzer.size() - 1);
    // Column 12 is the last of the 13 columns.
    QCOMPARE(grid(w)->currentIndex().column(), 12);
    QCOMPARE(gewaehlteZeilen(w), QList<int>{int(benutzer.size()) - 1});
}

void TstFrmProtokoll::zellen_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("bedeutung");
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("proVokabel");
    QTest::addColumn<QStringList>("texte");
    // The fixture's entries are dated 1 May 2024, so the Date column expects that date in its long
    // form.
    const QString datum = DatumInForm(datumAus(QDate(2024, 5, 1)), Datumsform::Lang);
    // art gives the M. Choice text (0 "No", 1 "Yes"); bedeutung gives the quizzed meaning (1
    // foreign language, 2 English, 3 random, and the unknown 7 an empty cell); "ge" shows the
    // grade as a number; an empty time per word shows "-".
    QTest::newRow("typed, foreign language")
        << 0 << 1 << "en"
        << "7.8"
        << QStringList{
               "1", "French", "<b>Unit</b> & 1", "No", "Foreign language", "pupil", "13", "16", "81 %",
               "B", datum,    "00:02:05",        "7.8"};
    QTest::newRow("multiple choice, English, grade as number")
        << 1 << 2 << "ge"
        << "" << QStringList{"1", "French", "<b>Unit</b> & 1", "Yes", "English", "pupil", "13", "16", "81 %",
                             "2", datum,    "00:02:05",        "-"};
    QTest::newRow("random") << 0 << 3 << "en"
                            << "7.8" << QStringList{"1",  "French", "<b>Unit</b> & 1",
                                                    "No", "Random", "pupil",
                                                    "13", "16",     "81 %",
                                                    "B",  datum,    "00:02:05",
                                                    "7.8"};
    QTest::newRow("unknown direction")
        << 0 << 7 << "en"
        << "7.8" << QStringList{"1", "French", "<b>Unit</b> & 1", "No", "", "pupil", "13", "16", "81 %",
                                "B", datum,    "00:02:05",        "7.8"};
}

void TstFrmProtokoll::zellen() {
    QFETCH(int, art);
    QFETCH(int, bedeutung);
    QFETCH(QString, sprache);
    QFETCH(QString, proVokabel);
    QFETCH(QStringList, texte);
    ProtokollFixture f;
    f.st.AppLanguage = sprache;
    // The unit name holds markup and an ampersand so that the check can see the cell shows it as
    // written.
    ProtokollEintrag& e = f.eintrag(QStringLiteral("pupil"), QStringLiteral("<b>Unit</b> & 1"));
    e.Abfrageart = art;
    e.AbgefragteBedeutung = bedeutung;
    e.ZeitProVokabel = proVokabel;
    FrmProtokoll w(f.st);
    grid(w)->setColumnWidth(10, 400); // room for the four-digit year
    QStringList ist;
    for (int c = 0; c < 13; ++c)
        ist.append(zelle(w, 0, c));
    QCOMPARE(ist, texte);
    QStringList koepfe;
    for (int c = 0; c < 13; ++c)
        koepfe.append(grid(w)->model()->headerData(c, Qt::Horizontal).toString());
    QCOMPARE(koepfe, (QStringList{"No.", "Language", "Unit", "M. Choice", "Quizzed meaning", "User",
                                  "Correct", "Graded", "Percent", "Grade", "Date", "Duration", "s/words"}));
    // The Percent cell of the 81 % entry carries this exact foreground colour.
    QCOMPARE(grid(w)->model()->index(0, 8).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 128, 0));
    // One row gives the singular "Entry" in the title.
    QCOMPARE(w.windowTitle(), QStringLiteral("Protocol (1 Entry)"));
}

// The box's state is the user's: kept in the settings store, and only stored when the user changes it.
void TstFrmProtokoll::filterBleibtGespeichert() {
    ProtokollFixture f;
    f.eintrag(QStringLiteral("pupil"));
    f.eintrag(QStringLiteral("teacher"));
    Einstellungsspeicher speicher;
    {
        FrmProtokoll w(f.st);
        auto* box = w.findChild<QCheckBox*>(QStringLiteral("ShowAllUsers"));
        QVERIFY(box->isChecked());
        // Before any click, roh yields nothing: opening the window must not store the box's state.
        QVERIFY(!speicher.roh(Einstellung::Protokoll, u"ShowAllUsers"));
        QCOMPARE(grid(w)->model()->rowCount(), 2);
        box->click();
        // The click stores "0" at once, without waiting for the window to close.
        QCOMPARE(speicher.roh(Einstellung::Protokoll, u"ShowAllUsers"), QStringLiteral("0"));
        QCOMPARE(spalte(w, 5), QStringList{"pupil"});
        QCOMPARE(w.windowTitle(), QStringLiteral("Protocol (1 Entry)"));
    }
    // The first window was destroyed at the end of the block, so this one reads the stored "0"
    // when it is built.
    FrmProtokoll w(f.st);
    auto* box = w.findChild<QCheckBox*>(QStringLiteral("ShowAllUsers"));
    QVERIFY(!box->isChecked());
    QCOMPARE(spalte(w, 5), QStringList{"pupil"});
    box->click();
    QCOMPARE(speicher.roh(Einstellung::Protokoll, u"ShowAllUsers"), QStringLiteral("1"));
    QCOMPARE(grid(w)->model()->rowCount(), 2);
}

// Refresh reads the file again: a file grown meanwhile, then a file deleted while the window is open.
void TstFrmProtokoll::aktualisieren() {
    ProtokollFixture f;
    f.eintraege(2);
    QCOMPARE(ProtokollSpeichern(f.st), 1);
    // The in-memory count is cut to 1 while the file holds 2, so the row count tells whether
    // Refresh read the file again.
    f.st.ProtokollAnzahl = 1;
    FrmProtokoll w(f.st);
    QCOMPARE(grid(w)->model()->rowCount(), 1);
    knopf(w, "Refresh")->click();
    QCOMPARE(spalte(w, 2), (QStringList{"Unit 1", "Unit 2"}));
    QCOMPARE(w.windowTitle(), QStringLiteral("Protocol (2 Entries)"));

    QVERIFY(QFile::remove(f.st.ProtokollPfad));
    QTest::keyClick(grid(w), Qt::Key_F5, Qt::ShiftModifier); // F5 in any shift state
    // A missing file empties the table, and no message is shown to the user.
    QCOMPARE(grid(w)->model()->rowCount(), 0);
    QCOMPARE(w.windowTitle(), QStringLiteral("Protocol (No Entries)"));
    QVERIFY(!knopf(w, "Reset")->isEnabled());
    QVERIFY(f.ui.meldungen.isEmpty());
}

void TstFrmProtokoll::kopieren() {
    ProtokollFixture f;
    f.eintrag(QStringLiteral("pupil"), QStringLiteral("Unit A"));
    // The second entry is marked as multiple choice, so its M. Choice cell reads "Yes".
    f.eintrag(QStringLiteral("teacher"), QStringLiteral("Unit B")).Abfrageart = 1;
    // The third entry has no time per word, which the copy writes as "-".
    f.eintrag(QStringLiteral("Pupil"), QStringLiteral("Unit C")).ZeitProVokabel.clear();
    FrmProtokoll w(f.st);
    QTest::keyClick(grid(w), Qt::Key_C, Qt::ControlModifier);
    const QString datum = DatumInForm(datumAus(QDate(2024, 5, 1)), Datumsform::Lang);
    // Cells are joined by tabs and rows by CRLF, with no header row and no line break after the
    // last row.
    const QString zeile = QStringLiteral("%1\tFrench\t%2\t%3\tForeign language\t%4\t13\t16\t81 %\tB\t") +
                          datum + QStringLiteral("\t00:02:05\t%5");
    QCOMPARE(QApplication::clipboard()->text(), zeile.arg("1", "Unit A", "No", "pupil", "7.8") + "\r\n" +
                                                    zeile.arg("2", "Unit B", "Yes", "teacher", "7.8") +
                                                    "\r\n" + zeile.arg("3", "Unit C", "No", "Pupil", "-"));
    // The copy holds each date whole, however narrow its column.
    QCOMPARE(QApplication::clipboard()->text(),
             TabelleAlsText(*grid(w)->model(), "\t", "\r\n", 0, 0, Qt::EditRole));

    // Only the shown rows are copied, numbered as shown; Ctrl with Shift is no copy.
    w.findChild<QCheckBox*>(QStringLiteral("ShowAllUsers"))->click();
    // Ctrl+Shift+C must leave the earlier copy of all users in place, which still contains
    // "teacher".
    QTest::keyClick(grid(w), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("teacher")));
    // With the filter on, only "pupil" and "Pupil" remain, numbered 1 and 2.
    menuepunkt(w, "PMnu_Tabelle_kopieren")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), zeile.arg("1", "Unit A", "No", "pupil", "7.8") + "\r\n" +
                                                    zeile.arg("2", "Unit C", "No", "Pupil", "-"));
}

void TstFrmProtokoll::zuruecksetzen_data() {
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("zustand"); // of the protocol file: saved, write-protected, missing, unwritable
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("datei"); // what the file holds afterwards; "-" for no file
    // The exact content the file must have after a successful reset, compared after Latin-1
    // decoding.
    const QByteArray leer = "\"V 3.0\" \"\"\r\n";
    // Answering No leaves three entries in the table and in the file.
    QTest::newRow("no") << int(UserInterface::No) << "saved" << 3 << ""
                        << "3 entries";
    QTest::newRow("yes") << int(UserInterface::Yes) << "saved" << 0 << "" << QString::fromLatin1(leer);
    QTest::newRow("write-protected") << int(UserInterface::Yes) << "write-protected" << 3
                                     << "Protocol is write-protected and because of that it can't be reset."
                                     << "3 entries";
    QTest::newRow("file deleted meanwhile")
        << int(UserInterface::Yes) << "missing" << 0 << "" << QString::fromLatin1(leer);
    QTest::newRow("file cannot be written")
        << int(UserInterface::Yes) << "unwritable" << 3 << "While reseting the protocol an error occured."
        << "-";
}

// Reset ends with table and file agreeing, or with the table as it was and a message.
void TstFrmProtokoll::zuruecksetzen() {
    QFETCH(int, antwort);
    QFETCH(QString, zustand);
    QFETCH(int, anzahl);
    QFETCH(QString, meldung);
    QFETCH(QString, datei);
    ProtokollFixture f;
    f.eintraege(3);
    // Nothing is saved under this path, so the window starts from the in-memory entries only, and
    // afterwards no file may exist at that path.
    if (zustand == "unwritable")
        f.st.ProtokollPfad = f.env.pfad("gone/Protocol.prk");
    else
        QCOMPARE(ProtokollSpeichern(f.st), 1);
    if (zustand == "missing")
        QVERIFY(QFile::remove(f.st.ProtokollPfad));
    if (zustand == "write-protected")
        QVERIFY(QFile::setPermissions(f.st.ProtokollPfad, QFile::ReadOwner | QFile::ReadGroup));
    FrmProtokoll w(f.st);
    // The scripted answer is queued before the click; the first message must be the confirmation
    // question.
    f.ui.antworten = {antwort};
    knopf(w, "Reset")->click();

    QCOMPARE(f.ui.meldungen.at(0).text, QStringLiteral("Should the protocol be reset?"));
    QCOMPARE(f.ui.meldungen.at(0).stil, 36);
    QVERIFY(f.ui.meldungen.at(0).neinVorgabe);
    QCOMPARE(f.ui.meldungen.at(0).titel, QStringLiteral("Reset Protocol?"));
    // An empty expected message means the question was the only message; otherwise an error
    // message with its own style and title follows it.
    if (meldung.isEmpty()) {
        QCOMPARE(f.ui.meldungen.size(), 1);
    } else {
        QCOMPARE(f.ui.meldungen.size(), 2);
        QCOMPARE(f.ui.meldungen.at(1).text, meldung);
        QCOMPARE(f.ui.meldungen.at(1).stil, 16);
        QCOMPARE(f.ui.meldungen.at(1).titel, QStringLiteral("Reset protocol"));
    }
    QCOMPARE(f.st.ProtokollAnzahl, anzahl);
    QCOMPARE(grid(w)->model()->rowCount(), anzahl);
    // Reset stays enabled exactly while rows remain.
    QCOMPARE(knopf(w, "Reset")->isEnabled(), anzahl > 0);
    if (datei == "-") {
        QVERIFY(!Existiert(f.st.ProtokollPfad));
    } else if (datei == "3 entries") {
        // The count is set to 0 before loading, so a count of 3 afterwards proves that the file
        // itself still holds three entries.
        f.st.ProtokollAnzahl = 0;
        ProtokollLaden(f.st);
        QCOMPARE(f.st.ProtokollAnzahl, 3);
    } else {
        QFile gelesen(f.st.ProtokollPfad);
        QVERIFY(gelesen.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLatin1(gelesen.readAll()), datei);
    }
}

void TstFrmProtokoll::tasten() {
    ProtokollFixture f;
    f.eintraege(2);
    QCOMPARE(ProtokollSpeichern(f.st), 1);
    FrmProtokoll w(f.st);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // Escape is no cancel key here.
    QTest::keyClick(grid(w), Qt::Key_Escape);
    // Escape sent to both the grid and the window must leave the window open.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(w.isVisible());

    // Ctrl+R asks for the reset, and only while Reset can be pressed; Ctrl+Alt+R is no Ctrl+R.
    f.ui.antworten = {UserInterface::No};
    // The keys are sent to the Refresh button; Ctrl+Alt+R must not raise the question.
    QTest::keyClick(knopf(w, "Refresh"), Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(f.ui.meldungen.isEmpty());
    QTest::keyClick(knopf(w, "Refresh"), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(f.ui.meldungen.size(), 1);
    // With Reset disabled by hand, Ctrl+R must not raise the question either, so the count stays
    // at 1.
    knopf(w, "Reset")->setEnabled(false);
    QTest::keyClick(grid(w), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(f.ui.meldungen.size(), 1);

    // No button is the default: Enter presses only a focused button.
    QSignalSpy neu(knopf(w, "Refresh"), &QPushButton::clicked);
    for (QWidget* steuer :
         {static_cast<QWidget*>(grid(w)), w.findChild<QWidget*>(QStringLiteral("ShowAllUsers"))}) {
        steuer->setFocus();
        QTest::keyClick(steuer, Qt::Key_Return);
    }
    QCOMPARE(neu.count(), 0);
    knopf(w, "Refresh")->setFocus();
    QTest::keyClick(knopf(w, "Refresh"), Qt::Key_Return);
    QCOMPARE(neu.count(), 1);

    // Exit closes.
    knopf(w, "Exit")->click();
    QVERIFY(!w.isVisible());
}

// Tab leaves the table for the buttons instead of walking its cells, and no heading is cut.
void TstFrmProtokoll::tabUndKoepfe() {
    ProtokollFixture f;
    f.eintraege(3);
    QCOMPARE(ProtokollSpeichern(f.st), 1);
    FrmProtokoll w(f.st);
    // The expected Tab order starts at the grid and then runs through the four buttons to the
    // check box.
    QCOMPARE(TabFolge(w, grid(w)),
             (QStringList{"Protokoll_Grid", "Refresh", "Print_Protokoll", "Reset", "Exit", "ShowAllUsers"}));
    const QFontMetrics schrift(grid(w)->horizontalHeader()->font());
    for (int c = 0; c < grid(w)->model()->columnCount(); ++c) {
        const QString kopf = grid(w)->model()->headerData(c, Qt::Horizontal).toString();
        // Each column must be strictly wider than its heading's text; a failure names the heading.
        QVERIFY2(grid(w)->columnWidth(c) > schrift.horizontalAdvance(kopf), qPrintable(kopf));
    }
}

void TstFrmProtokoll::kontextmenue() {
    ProtokollFixture f;
    f.eintraege(4);
    FrmProtokoll w(f.st);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* menue = w.findChild<QMenu*>(QStringLiteral("PMnu"));
    QWidget* flaeche = grid(w)->viewport();

    // A right click selects the row under the mouse and opens the menu there.
    QTest::mouseClick(flaeche, Qt::RightButton, {}, zeilenmitte(w, 1));
    QCOMPARE(gewaehlteZeilen(w), QList<int>{1});
    QCOMPARE(grid(w)->currentIndex().row(), 1);
    // The menu opens through the event loop, so the test waits for it.
    QTRY_VERIFY(menue->isVisible());
    QVERIFY(menuepunkt(w, "PMnu_Tabelle_kopieren")->isEnabled());
    QVERIFY(menuepunkt(w, "PMnu_Protokoll_zurücksetzen")->isEnabled());
    menue->close();

    // Inside a selection of several rows the selection stays.
    QTest::mouseClick(flaeche, Qt::LeftButton, {}, zeilenmitte(w, 0));
    // A Shift-click extends the selection from row 0 to row 2.
    QTest::mouseClick(flaeche, Qt::LeftButton, Qt::ShiftModifier, zeilenmitte(w, 2));
    QCOMPARE(gewaehlteZeilen(w), (QList<int>{0, 1, 2}));
    QTest::mouseClick(flaeche, Qt::RightButton, {}, zeilenmitte(w, 1));
    QCOMPARE(gewaehlteZeilen(w), (QList<int>{0, 1, 2}));
    QTRY_VERIFY(menue->isVisible());
    menue->close();

    // Outside it, the clicked row alone.
    QTest::mouseClick(flaeche, Qt::RightButton, {}, zeilenmitte(w, 3));
    QCOMPARE(gewaehlteZeilen(w), QList<int>{3});
    menue->close();

    // On the heading row the menu opens and the selection stays.
    QWidget* kopf = grid(w)->horizontalHeader()->viewport();
    // A point 20 pixels in lies within the first heading section, halfway down the heading.
    QTest::mouseClick(kopf, Qt::RightButton, {}, QPoint(20, kopf->height() / 2));
    QCOMPARE(gewaehlteZeilen(w), QList<int>{3});
    QTRY_VERIFY(menue->isVisible());
    menue->close();

    // The Menu key does the same at the current row: the row alone, or the selection it lies in.
    grid(w)->setFocus();
    grid(w)->setCurrentIndex(grid(w)->model()->index(2, 1));
    // menueTaste stands for the Menu key on the grid, with row 2 as the current row outside any
    // multi-row selection.
    menueTaste(grid(w));
    QCOMPARE(gewaehlteZeilen(w), QList<int>{2});
    QTRY_VERIFY(menue->isVisible());
    // One pixel of slack on each side accepts a menu whose edge lies exactly on the row's centre.
    QVERIFY(menue->geometry()
                .adjusted(-1, -1, 1, 1)
                .contains(grid(w)->viewport()->mapToGlobal(zeilenmitte(w, 2))));
    menue->close();
    // Two Shift+Up presses from row 2 select rows 0 to 2, and the current row becomes 0.
    QTest::keyClick(grid(w), Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(grid(w), Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(gewaehlteZeilen(w), (QList<int>{0, 1, 2}));
    menueTaste(grid(w));
    QCOMPARE(gewaehlteZeilen(w), (QList<int>{0, 1, 2}));
    QTRY_VERIFY(menue->isVisible());
    menue->close();

    // Reset disabled: so is its menu item.
    knopf(w, "Reset")->setEnabled(false);
    emit menue->aboutToShow();
    QVERIFY(!menuepunkt(w, "PMnu_Protokoll_zurücksetzen")->isEnabled());
}

void TstFrmProtokoll::tausendEintraege() {
    ProtokollFixture f;
    // The title below expects this maximum to be 1000.
    f.eintraege(AppState::MaxProtokollEintraege);
    FrmProtokoll w(f.st);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Protocol (1000 Entries)"));
    // Numbers and units run from 1 to 1000 in order, so the last entry is in row 999.
    QCOMPARE(zelle(w, 999, 0), QStringLiteral("1000"));
    QCOMPARE(zelle(w, 999, 2), QStringLiteral("Unit 1000"));
    // The last entry is scrolled into view.
    const QRect letzte = grid(w)->visualRect(grid(w)->model()->index(999, 0));
    QVERIFY(grid(w)->viewport()->rect().intersects(letzte));
}

QTEST_MAIN(TstFrmProtokoll)
#include "tst_frmprotokoll.moc"
