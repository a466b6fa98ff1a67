/*
 * Tests deleting languages and units, resetting a unit and copying one, each triggered through a
 * main-window menu action. The fixture holds A with one unit, B with three and C with two, and
 * opens on B and b2. The fixture's ui records every message and answers questions from its
 * antworten queue; tests that set no answer let deletions go ahead. Copy tests replace the
 * save-file chooser through waehle(), which records each suggested path. Failure cases mount a
 * small test file system with Testplatte and stop early when that cannot be done.
 */
#include "core/dateitests.h"
#include "core/einstellungstabelle.h"
#include "hauptfenstertest.h"
#include "shell/hauptmenue.h"
#include "testausgang.h"
#include "testplatte.h"
#include "widgets/desktop.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <optional>

namespace {

const QString spracheTitel = QStringLiteral("Delete language");
const QString lektionTitel = QStringLiteral("Delete unit");
const QString kopieTitel = QStringLiteral("Copy unit...");
// The message shown after the confirmation when something in the language folder survives the
// deletion.
const QString restText = QStringLiteral(
    "There are still files (e.g. write-protected unit files, foreign files) or sub-directories in the "
    "language directory which couldn't be deleted. The language directory couldn't be deleted because of "
    "that.");
// The refusal shown when the chosen copy target is the unit being copied.
const QString ursprungText =
    QStringLiteral("The file name is the name of the origin file. Choose an other name and/or directory!");

} // namespace

// Deleting languages and units, resetting and copying a unit, driven through the main window's menus.
class TstVerwaltung : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void spracheLoeschen();
    void spracheBleibt_data();
    void spracheBleibt();
    void einzigeSprache();
    void spracheNichtLoeschen_data();
    void spracheNichtLoeschen();
    void spracheVerschwunden();
    void spracheFehlschlag();

    void lektionLoeschen_data();
    void lektionLoeschen();
    void lektionNichtLoeschen_data();
    void lektionNichtLoeschen();
    void lektionVerschwunden();
    void lektionFehlschlag();

    void zuruecksetzen();

    void kopieren();
    void kopierenAufSichSelbst_data();
    void kopierenAufSichSelbst();
    void kopierenOrdnerFehlt();
    void kopierenInOrdnerDenEsNichtGibt_data();
    void kopierenInOrdnerDenEsNichtGibt();
    void kopierenFehler_data();
    void kopierenFehler();
    void kopierenOhneLektion();

private:
    FrmVokabelTrainer& fenster() { return f_->fenster(); }
    // Looks up the menu action by its object name, converted from UTF-8 so that names with
    // non-ASCII letters still match.
    void ausloesen(const char* name) { fenster().menues()->aktion(QString::fromUtf8(name))->trigger(); }
    QString pfad(const QString& relativ) const { return f_->daten.pfad() + u'/' + relativ; }
    void schuetzen(const QString& relativ) { DateiattributSetzen(f_->app, pfad(relativ), Schreibgeschuetzt); }
    // The chosen file names, one per time the save dialog shows; "" cancels.
    void waehle(QStringList namen);

    std::optional<HauptfensterFixture> f_;
    // The suggested path handed to each copy chooser, in order. init() clears it.
    QStringList vorschlaege_;
};

void TstVerwaltung::init() {
    f_.emplace();
    // The program folder is created, because a copy folder below it is stored relative to it, as
    // kopieren() checks.
    f_->app.ProgrammPfad = f_->env.pfad(QStringLiteral("programm"));
    QDir().mkpath(f_->app.ProgrammPfad);
    f_->daten.lektion(QStringLiteral("A.spr"), QStringLiteral("a1.lek"), 1);
    f_->daten.lektion(QStringLiteral("B.spr"), QStringLiteral("b1.lek"), 3);
    f_->daten.lektion(QStringLiteral("B.spr"), QStringLiteral("b2.lek"), 4);
    f_->daten.lektion(QStringLiteral("B.spr"), QStringLiteral("b3.lek"), 5);
    f_->daten.lektion(QStringLiteral("C.spr"), QStringLiteral("c1.lek"), 1);
    f_->daten.lektion(QStringLiteral("C.spr"), QStringLiteral("c2.lek"), 6);
    f_->app.LetzteSprache = QStringLiteral("B");
    f_->app.LetzteLektion = QStringLiteral("b2");
    vorschlaege_.clear();
}

void TstVerwaltung::cleanup() {
    // The chooser hook captures this and vorschlaege_, so it is removed before the fixture and the
    // test object can go away.
    setzeDateiAuswahl({});
    f_.reset();
}

void TstVerwaltung::waehle(QStringList namen) {
    // The lambda is mutable so that takeFirst() uses up its own copy of the names, one per chooser
    // shown. Once they run out, or for a chooser with any other title, it returns an empty string,
    // which cancels. Example: kopieren() passes two names, and two LekSafe triggers take one each.
    setzeDateiAuswahl([this, namen](const QString& titel, const QString& vorschlag) mutable {
        if (titel != kopieTitel)
            return QString();
        vorschlaege_.append(vorschlag);
        return namen.isEmpty() ? QString() : namen.takeFirst();
    });
}

// --- delete language ---

void TstVerwaltung::spracheLoeschen() {
    // No answer is queued, so the confirmation lets B be deleted.
    FrmVokabelTrainer& f = fenster();
    QCOMPARE(f.sprachen()->currentText(), QStringLiteral("B"));
    ausloesen("Sprache_l\u00F6schen");
    QCOMPARE(f_->ui.meldungen.size(), 1);
    QCOMPARE(f_->ui.letzterText(),
             QStringLiteral("Deleting the language 'B' you remove all the included units! "
                            "Do you want to go on?"));
    QCOMPARE(f_->ui.meldungen.last().stil, 20);
    QVERIFY(f_->ui.meldungen.last().neinVorgabe);
    QCOMPARE(f_->ui.meldungen.last().titel, spracheTitel);
    QVERIFY(!QFileInfo::exists(pfad(QStringLiteral("B.spr"))));
    QCOMPARE(listenEintraege(f.sprachen()), (QStringList{"A", "C"}));
    // After the deletion the last language, C, is selected with its last unit c2 and that unit's 6
    // entries.
    QCOMPARE(f.sprachen()->currentText(), QStringLiteral("C"));
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("c2"));
    QCOMPARE(f_->app.LektionPfad, pfad(QStringLiteral("C.spr/c2.lek")));
    QCOMPARE(f_->app.VokabelAnzahl, 6);
}

// Each row leaves something in B.spr that cannot be deleted. Names ending in ".LEK" or starting
// with a dot are not removed as units, so they stay. Unit files in any other form are removed, as
// the bleibt lists show.
void TstVerwaltung::spracheBleibt_data() {
    QTest::addColumn<QString>("rest"); // what is put into B.spr besides its units
    QTest::addColumn<QStringList>("bleibt");
    QTest::newRow("write-protected unit") << "b2.lek" << QStringList{"b2.lek"};
    QTest::newRow("foreign file") << "notes.txt" << QStringList{"notes.txt"};
    QTest::newRow("hidden file") << ".hidden" << QStringList{".hidden"};
    QTest::newRow("sub-folder") << "sub/" << QStringList{"sub"};
    QTest::newRow("unit ending in upper case") << "x.LEK" << QStringList{"x.LEK"};
    QTest::newRow("hidden unit") << ".x.lek" << QStringList{".x.lek"};
}

// Whatever can't be deleted keeps the folder; every other unit file goes.
void TstVerwaltung::spracheBleibt() {
    QFETCH(QString, rest);
    // This row write-protects the existing b2 file instead of adding a new one.
    if (rest == u"b2.lek")
        schuetzen(QStringLiteral("B.spr/b2.lek"));
    else if (rest.endsWith(u'/'))
        QDir().mkpath(pfad(QStringLiteral("B.spr/") + rest));
    else
        f_->daten.datei(QStringLiteral("B.spr/") + rest);
    FrmVokabelTrainer& f = fenster();
    ausloesen("Sprache_l\u00F6schen");
    // Two messages are recorded: the confirmation, then the notice that the folder stays.
    QCOMPARE(f_->ui.meldungen.size(), 2);
    QCOMPARE(f_->ui.letzterText(), restText);
    QCOMPARE(f_->ui.meldungen.last().stil, 64);
    QCOMPARE(f_->ui.meldungen.last().titel, spracheTitel);
    QTEST(ordnerInhalt(pfad(QStringLiteral("B.spr"))), "bleibt");
    // The list is rebuilt and its last language selected.
    QCOMPARE(f.sprachen()->currentText(), QStringLiteral("C"));
    QCOMPARE(f_->app.LektionPfad, pfad(QStringLiteral("C.spr/c2.lek")));
}

void TstVerwaltung::einzigeSprache() {
    // A and C are removed before the window opens, so B is the only language listed.
    for (const char* s : {"A.spr", "C.spr"})
        QVERIFY(f_->daten.entfernen(QLatin1String(s)));
    FrmVokabelTrainer& f = fenster();
    ausloesen("Sprache_l\u00F6schen");
    // With the last language gone, both combos are disabled, both paths are empty and the label
    // says no unit is available.
    QVERIFY(ordnerInhalt(f_->daten.pfad()).isEmpty());
    QCOMPARE(f.sprachen()->count(), 0);
    QVERIFY(!f.sprachen()->isEnabled());
    QVERIFY(!f.lektionen()->isEnabled());
    QVERIFY(f_->app.SprachePfad.isEmpty());
    QVERIFY(f_->app.LektionPfad.isEmpty());
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("lblLektion"))->text(),
             QStringLiteral("No unit available."));
}

void TstVerwaltung::spracheNichtLoeschen_data() {
    QTest::addColumn<bool>("geschuetzt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stil");
    QTest::newRow("answered No")
        << false << "Deleting the language 'B' you remove all the included units! Do you want to go on?"
        << 20;
    QTest::newRow("write-protected") << true
                                     << "The language is write-protected and therefore it can't be deleted."
                                     << 16;
}

void TstVerwaltung::spracheNichtLoeschen() {
    QFETCH(bool, geschuetzt);
    // Protection goes on the language folder itself.
    if (geschuetzt)
        schuetzen(QStringLiteral("B.spr/"));
    FrmVokabelTrainer& f = fenster();
    f_->ui.antworten = {UserInterface::No};
    // b1 is selected after the window opens, so a refresh would be seen as a changed selection.
    f.lektionen()->setCurrentIndex(0);
    ausloesen("Sprache_l\u00F6schen");
    // In the write-protected row the refusal comes before any question, so there is still only one
    // message.
    QCOMPARE(f_->ui.meldungen.size(), 1);
    QTEST(f_->ui.letzterText(), "text");
    QTEST(f_->ui.meldungen.last().stil, "stil");
    QCOMPARE(ordnerInhalt(pfad(QStringLiteral("B.spr"))), (QStringList{"b1.lek", "b2.lek", "b3.lek"}));
    // Nothing was refreshed: the unit chosen before is still selected.
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("b1"));
}

void TstVerwaltung::spracheVerschwunden() {
    FrmVokabelTrainer& f = fenster();
    // The folder is removed after the window listed it, and the deletion finds it missing.
    QVERIFY(f_->daten.entfernen(QStringLiteral("B.spr")));
    ausloesen("Sprache_l\u00F6schen");
    QCOMPARE(f_->ui.meldungen.size(), 1);
    QCOMPARE(f_->ui.letzterText(), QStringLiteral("No language selected/ available."));
    QCOMPARE(f_->ui.meldungen.last().stil, 16);
    // After the message the list shows only what is on disk, A and C.
    QCOMPARE(listenEintraege(f.sprachen()), (QStringList{"A", "C"}));
}

// A unit file that can't be deleted stops the deletion; the list still shows what is on disk.
void TstVerwaltung::spracheFehlschlag() {
    // Klein mounts a small file system at D.spr. When the mount is not ready, the test is left
    // through MORV_NICHT_HIER.
    Testplatte platte(pfad(QStringLiteral("D.spr")), Testplatte::Klein);
    if (!platte.bereit())
        MORV_NICHT_HIER("mounting a test file system needs root");
    f_->daten.lektion(QStringLiteral("D.spr"), QStringLiteral("d1.lek"), 1);
    // The unit is written first and the file system then made read-only, so the unit exists but
    // cannot be deleted.
    QVERIFY(platte.nurLesen());
    f_->app.LetzteSprache = QStringLiteral("D");
    FrmVokabelTrainer& f = fenster();
    ausloesen("Sprache_l\u00F6schen");
    // Two messages are recorded: the confirmation, then the failure.
    QCOMPARE(f_->ui.meldungen.size(), 2);
    QCOMPARE(f_->ui.letzterText(), QStringLiteral("The language 'D' couldn't be deleted! Check whether the "
                                                  "language which is to be deleted is write-protected."));
    QCOMPARE(f_->ui.meldungen.last().stil, 48);
    QCOMPARE(listenEintraege(f.sprachen()), (QStringList{"A", "B", "C", "D"}));
    QCOMPARE(f.sprachen()->currentText(), QStringLiteral("D"));
}

// --- delete unit ---

void TstVerwaltung::lektionLoeschen_data() {
    QTest::addColumn<QString>("eintrag");
    QTest::newRow("unit menu") << "Lektion_l\u00F6schen";
    QTest::newRow("popup menu") << "Lek_l\u00F6s_PM";
}

void TstVerwaltung::lektionLoeschen() {
    QFETCH(QString, eintrag);
    // b3 is selected at start, so after its deletion the last remaining unit, b2, must be chosen
    // and loaded with its 4 entries.
    f_->app.LetzteLektion = QStringLiteral("b3");
    FrmVokabelTrainer& f = fenster();
    ausloesen(eintrag.toUtf8().constData());
    QCOMPARE(f_->ui.meldungen.size(), 1);
    QCOMPARE(f_->ui.letzterText(), QStringLiteral("Should unit 'b3' really be deleted?"));
    QCOMPARE(f_->ui.meldungen.last().stil, 36);
    QVERIFY(f_->ui.meldungen.last().neinVorgabe);
    QCOMPARE(f_->ui.meldungen.last().titel, lektionTitel);
    QCOMPARE(ordnerInhalt(pfad(QStringLiteral("B.spr"))), (QStringList{"b1.lek", "b2.lek"}));
    QCOMPARE(listenEintraege(f.lektionen()), (QStringList{"b1", "b2"}));
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("b2"));
    QCOMPARE(f_->app.LektionPfad, pfad(QStringLiteral("B.spr/b2.lek")));
    QCOMPARE(f_->app.VokabelAnzahl, 4);
}

void TstVerwaltung::lektionNichtLoeschen_data() {
    QTest::addColumn<bool>("geschuetzt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stil");
    QTest::newRow("answered No") << false << "Should unit 'b2' really be deleted?" << 36;
    QTest::newRow("write-protected") << true
                                     << "The unit which is to be deleted is write-protected and because of "
                                        "that it can't be deleted."
                                     << 16;
}

void TstVerwaltung::lektionNichtLoeschen() {
    QFETCH(bool, geschuetzt);
    if (geschuetzt)
        schuetzen(QStringLiteral("B.spr/b2.lek"));
    FrmVokabelTrainer& f = fenster();
    // The queued No answers the confirmation. A write-protected unit is refused before the
    // question is asked.
    f_->ui.antworten = {UserInterface::No};
    ausloesen("Lektion_l\u00F6schen");
    QCOMPARE(f_->ui.meldungen.size(), 1);
    QTEST(f_->ui.letzterText(), "text");
    QTEST(f_->ui.meldungen.last().stil, "stil");
    QCOMPARE(ordnerInhalt(pfad(QStringLiteral("B.spr"))), (QStringList{"b1.lek", "b2.lek", "b3.lek"}));
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("b2"));
}

void TstVerwaltung::lektionVerschwunden() {
    FrmVokabelTrainer& f = fenster();
    // b2 is removed on disk after the window listed it. The list is rebuilt and its last unit, b3,
    // is loaded.
    QVERIFY(f_->daten.entfernen(QStringLiteral("B.spr/b2.lek")));
    ausloesen("Lektion_l\u00F6schen");
    QCOMPARE(f_->ui.meldungen.size(), 1);
    QCOMPARE(f_->ui.letzterText(), QStringLiteral("There is no unit selected/available."));
    QCOMPARE(f_->ui.meldungen.last().stil, 16);
    QCOMPARE(listenEintraege(f.lektionen()), (QStringList{"b1", "b3"}));
    QCOMPARE(f_->app.LektionPfad, pfad(QStringLiteral("B.spr/b3.lek")));
}

void TstVerwaltung::lektionFehlschlag() {
    Testplatte platte(pfad(QStringLiteral("D.spr")), Testplatte::Klein);
    if (!platte.bereit())
        MORV_NICHT_HIER("mounting a test file system needs root");
    f_->daten.lektion(QStringLiteral("D.spr"), QStringLiteral("d1.lek"), 1);
    f_->daten.lektion(QStringLiteral("D.spr"), QStringLiteral("d2.lek"), 2);
    QVERIFY(platte.nurLesen());
    f_->app.LetzteSprache = QStringLiteral("D");
    // d1 is selected, but the rebuilt list picks its last unit, d2, although d1 is still on disk.
    f_->app.LetzteLektion = QStringLiteral("d1");
    FrmVokabelTrainer& f = fenster();
    ausloesen("Lektion_l\u00F6schen");
    QCOMPARE(f_->ui.meldungen.size(), 2);
    QCOMPARE(f_->ui.letzterText(), QStringLiteral("Unit 'd1' couldn't be deleted."));
    QCOMPARE(f_->ui.meldungen.last().stil, 48);
    QCOMPARE(listenEintraege(f.lektionen()), (QStringList{"d1", "d2"}));
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("d2")); // rebuilt: the last unit
}

// --- reset unit ---

void TstVerwaltung::zuruecksetzen() {
    // b2 is rewritten with a time stamp, so that a reset can be seen by the stamp's absence.
    f_->daten.lektion(QStringLiteral("B.spr"), QStringLiteral("b2.lek"), 4, "2024-03-01 10:00:00");
    const QString datei = pfad(QStringLiteral("B.spr/b2.lek"));
    FrmVokabelTrainer& f = fenster();
    // One No is queued. The first reset is declined and keeps the stamp. The second finds the
    // queue empty, and the reset runs.
    f_->ui.antworten = {UserInterface::No};
    ausloesen("mnu_Lek_RESET");
    QVERIFY(dateiInhalt(datei).contains("2024-03-01 10:00:00"));
    ausloesen("mnu_Lek_RESET");
    QCOMPARE(f_->ui.meldungen.size(), 2);
    QCOMPARE(f_->ui.meldungen.last().titel, QStringLiteral("Reset Unit?"));
    QVERIFY(!dateiInhalt(datei).contains("2024-03-01 10:00:00"));
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("b2"));
}

// --- copy unit ---

void TstVerwaltung::kopieren() {
    // The copy target lies below the program folder, so the folder is stored relative to it as
    // "kopien".
    const QString ziel = f_->env.pfad(QStringLiteral("programm/kopien"));
    QDir().mkpath(ziel);
    waehle({ziel + QStringLiteral("/Kopie.lek"), ziel + QStringLiteral("/Kopie.lek")});
    FrmVokabelTrainer& f = fenster();
    ausloesen("LekSafe");
    QVERIFY(f_->ui.meldungen.isEmpty());
    // The first suggestion is the data folder plus the unit's file name, not the unit's own
    // language folder.
    QCOMPARE(vorschlaege_, QStringList{f_->daten.pfad() + QStringLiteral("/b2.lek")});
    QCOMPARE(dateiInhalt(ziel + QStringLiteral("/Kopie.lek")),
             dateiInhalt(pfad(QStringLiteral("B.spr/b2.lek"))));
    // Below the program folder the folder is kept relative to it.
    QCOMPARE(Einstellungsspeicher().lese(Einstellung::LektionKopierenOrdner), QStringLiteral("kopien"));
    // The window is unchanged; the next copy starts in the remembered folder.
    QCOMPARE(listenEintraege(f.lektionen()), (QStringList{"b1", "b2", "b3"}));
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("b2"));
    f.lektionen()->setCurrentIndex(0);
    ausloesen("LekSafe"); // over the first copy: the dialog asked
    // The second copy starts in the remembered folder with b1's name, and replaces the first copy
    // with b1's content.
    QCOMPARE(vorschlaege_.last(), ziel + QStringLiteral("/b1.lek"));
    QCOMPARE(dateiInhalt(ziel + QStringLiteral("/Kopie.lek")),
             dateiInhalt(pfad(QStringLiteral("B.spr/b1.lek"))));
    QCOMPARE(ordnerInhalt(ziel), QStringList{"Kopie.lek"});
}

// Four spellings of the same origin file are tried: exact, in other letter case, through "..", and
// through the link made at the start of the test.
void TstVerwaltung::kopierenAufSichSelbst_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("same path") << "B.spr/b2.lek";
    QTest::newRow("other letter case") << "B.spr/B2.LEK";
    QTest::newRow("through ..") << "A.spr/../B.spr/b2.lek";
    QTest::newRow("through a link") << "verweis.lek";
}

// The origin file is refused however it is written; the dialog comes again, and cancelling ends quietly.
void TstVerwaltung::kopierenAufSichSelbst() {
    QFETCH(QString, name);
    QVERIFY(QFile::link(pfad(QStringLiteral("B.spr/b2.lek")), pfad(QStringLiteral("verweis.lek"))));
    const QByteArray vorher = dateiInhalt(pfad(QStringLiteral("B.spr/b2.lek")));
    waehle({pfad(name)});
    fenster();
    ausloesen("LekSafe");
    // After the refusal the chooser comes a second time. With no name left it cancels, and no
    // folder is stored.
    QCOMPARE(vorschlaege_.size(), 2);
    QCOMPARE(f_->ui.meldungen.size(), 1);
    QCOMPARE(f_->ui.letzterText(), ursprungText);
    QCOMPARE(f_->ui.meldungen.last().stil, 16);
    QCOMPARE(f_->ui.meldungen.last().titel, kopieTitel);
    QCOMPARE(dateiInhalt(pfad(QStringLiteral("B.spr/b2.lek"))), vorher);
    // roh() reading the raw key shows that nothing was written under it.
    QVERIFY(!Einstellungsspeicher().roh(Einstellung::Einstellungen, u"LektionKopierenOrdner"));
}

void TstVerwaltung::kopierenOrdnerFehlt() {
    // The remembered folder does not exist, so the suggestion falls back to the data folder.
    // Cancelling then shows no message.
    Einstellungsspeicher().schreibe(Einstellung::LektionKopierenOrdner, f_->env.pfad(QStringLiteral("weg")));
    waehle({});
    fenster();
    ausloesen("LekSafe");
    QCOMPARE(vorschlaege_, QStringList{f_->daten.pfad() + QStringLiteral("/b2.lek")});
    QVERIFY(f_->ui.meldungen.isEmpty());
}

void TstVerwaltung::kopierenInOrdnerDenEsNichtGibt_data() {
    QTest::addColumn<QString>("name");   // below the test folder
    QTest::addColumn<QString>("ordner"); // the folder the message names
    QTest::addColumn<bool>("nochmal");   // the second dialog chooses an existing folder
    QTest::newRow("missing folder") << "weg/Kopie.lek"
                                    << "weg" << false;
    QTest::newRow("missing folder in a missing folder") << "weg/tiefer/Kopie.lek"
                                                        << "weg/tiefer" << false;
    QTest::newRow("a file in place of the folder") << "daten/B.spr/b1.lek/Kopie.lek"
                                                   << "daten/B.spr/b1.lek" << false;
    QTest::newRow("the unit's folder in other letter case") << "daten/b.SPR/B2.LEK"
                                                            << "daten/b.SPR" << false;
    QTest::newRow("then an existing folder") << "weg/Kopie.lek"
                                             << "weg" << true;
}

// The chooser refuses a folder that isn't there and asks again with the name typed; nothing is copied until
// the user chooses an existing folder.
void TstVerwaltung::kopierenInOrdnerDenEsNichtGibt() {
    QFETCH(QString, name);
    QFETCH(QString, ordner);
    QFETCH(bool, nochmal);
    // The rows give paths under the test folder, so the data folder must be its "daten" subfolder.
    QCOMPARE(f_->daten.pfad(), f_->env.pfad(QStringLiteral("daten")));
    const QString gut = f_->env.pfad(QStringLiteral("gut/Kopie.lek"));
    QDir().mkpath(QFileInfo(gut).absolutePath());
    // The second chooser gets either an existing folder or an empty name, which cancels.
    waehle({f_->env.pfad(name), nochmal ? gut : QString()});
    fenster();
    ausloesen("LekSafe");
    // On the retry the typed file name is kept but placed in the data folder. For example,
    // "weg/tiefer/Kopie.lek" is suggested as the data folder plus "/Kopie.lek".
    QCOMPARE(vorschlaege_, (QStringList{f_->daten.pfad() + QStringLiteral("/b2.lek"),
                                        f_->daten.pfad() + u'/' + QFileInfo(name).fileName()}));
    QCOMPARE(f_->ui.meldungen.size(), 1);
    QCOMPARE(f_->ui.letzterText(), QStringLiteral("The folder '") + f_->env.pfad(ordner) +
                                       QStringLiteral("' does not exist. Choose an existing folder."));
    QCOMPARE(f_->ui.meldungen.last().stil, 48);
    QCOMPARE(f_->ui.meldungen.last().titel, kopieTitel);
    QVERIFY(!QFileInfo::exists(f_->env.pfad(name)));
    // b1.lek, used as a folder in one row, is still a plain file.
    QVERIFY(QFileInfo(f_->env.pfad(QStringLiteral("daten/B.spr/b1.lek"))).isFile());
    QCOMPARE(QFileInfo::exists(gut), nochmal);
    // Only a completed copy stores the folder. It is stored absolute here, because "gut" lies
    // outside the program folder.
    if (nochmal)
        QCOMPARE(Einstellungsspeicher().lese(Einstellung::LektionKopierenOrdner),
                 QFileInfo(gut).absolutePath());
    else
        QVERIFY(!Einstellungsspeicher().roh(Einstellung::Einstellungen, u"LektionKopierenOrdner"));
}

void TstVerwaltung::kopierenFehler_data() {
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stil");
    QTest::newRow("folder without write access") << "nurLesen"
                                                 << "Access denied." << 48;
    QTest::newRow("write-protected target") << "geschuetzt"
                                            << "Access denied." << 48;
    QTest::newRow("full disk") << "voll"
                               << "Unit could not be copied!" << 16;
}

void TstVerwaltung::kopierenFehler() {
    QFETCH(QString, fall);
    const QString ordner = f_->env.pfad(QStringLiteral("ziel"));
    const QString ziel = ordner + QStringLiteral("/b2.lek");
    std::optional<Testplatte> platte;
    // Only the write-protection case works without a mounted file system. The others put the small
    // file system at the target folder.
    if (fall != u"geschuetzt") {
        platte.emplace(ordner, Testplatte::Klein);
        if (!platte->bereit())
            MORV_NICHT_HIER("mounting a test file system needs root");
    }
    QDir().mkpath(ordner);
    if (fall == u"nurLesen")
        QVERIFY(platte->nurLesen());
    if (fall == u"voll") // more than the disk holds
        f_->daten.lektion(QStringLiteral("B.spr"), QStringLiteral("b2.lek"), 400);
    if (fall == u"geschuetzt") {
        // An existing target holding "alt" is write-protected, and its content must survive the
        // failed copy.
        QFile f(ziel);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("alt");
        f.close();
        DateiattributSetzen(f_->app, ziel, Schreibgeschuetzt);
    }
    const QStringList vorher = ordnerInhalt(ordner);
    waehle({ziel});
    fenster();
    ausloesen("LekSafe");
    QCOMPARE(f_->ui.meldungen.size(), 1);
    QTEST(f_->ui.letzterText(), "text");
    QTEST(f_->ui.meldungen.last().stil, "stil");
    QCOMPARE(f_->ui.meldungen.last().titel, kopieTitel);
    // The folder listing is unchanged, so the failed copy left no partial file.
    QCOMPARE(ordnerInhalt(ordner), vorher);
    if (fall == u"geschuetzt")
        QCOMPARE(dateiInhalt(ziel), QByteArray("alt"));
    QVERIFY(!Einstellungsspeicher().roh(Einstellung::Einstellungen, u"LektionKopierenOrdner"));
}

void TstVerwaltung::kopierenOhneLektion() {
    // All of B's units are removed before the window opens, so no unit is selected and the chooser
    // is never shown.
    QVERIFY(f_->daten.entfernen(QStringLiteral("B.spr/b1.lek")));
    QVERIFY(f_->daten.entfernen(QStringLiteral("B.spr/b2.lek")));
    QVERIFY(f_->daten.entfernen(QStringLiteral("B.spr/b3.lek")));
    waehle({});
    fenster();
    ausloesen("LekSafe");
    QVERIFY(vorschlaege_.isEmpty());
    QCOMPARE(f_->ui.letzterText(), QStringLiteral("There is no unit selected!"));
    QCOMPARE(f_->ui.meldungen.last().stil, 48);
    QCOMPARE(f_->ui.meldungen.last().titel, kopieTitel);
}

// TstVerwaltung runs under a QApplication through Testausgang::ausfuehren rather than QTEST_MAIN.
int main(int argc, char** argv) {
    return Testausgang::ausfuehren<QApplication, TstVerwaltung>(argc, argv);
}
#include "tst_verwaltung.moc"
