/*
 * Each test starts from a fresh main-window fixture with a fixed clock and a language folder that
 * holds the units "a b" and "Übung", and cleanup drops it afterwards. wege opens the multi-unit
 * selection and the word show in four ways each: menu action, shortcut, toolbar button and popup
 * action. It checks the title and contents, and that closing the dialog brings back the main
 * window's four-word unit. quizSpeichertJedeLektion runs a full multi-unit quiz over six units,
 * some of them faulty, and checks which files were rewritten, which messages came up and what the
 * protocol recorded. einstellungenAbgebrochen checks that cancelling the quiz settings writes
 * nothing.
 */
#include "core/protokolldatei.h"
#include "quiz/frmabfrage.h"
#include "quiz/frmmultiunit.h"
#include "quiz/lektionenliste.h"
#include "shell/hauptbefehle.h"
#include "shell/hauptmenue.h"

#include "../core/dateihilfen.h"
#include "../quiz/quiztest.h"
#include "hauptfenstertest.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Multi Unit Quiz and Play from the main window, with the real windows: every way in, and a whole
// multi-unit quiz down to the unit files.
class TestMehrlektionenAbfrage : public QObject {
    Q_OBJECT

    std::optional<HauptfensterFixture> f_;
    // The language folder inside the fixture's data folder; set in init and used by datei for
    // every unit path.
    QString ordner_;

    // E.g. the name "a b" gives ordner_ + "/a b.lek".
    QString datei(const QString& name) const { return ordner_ + u'/' + name + QStringLiteral(".lek"); }
    void anlegen(const QString& name, const QByteArray& inhalt) const { dateiSchreiben(datei(name), inhalt); }

    // Opens the main window on the language "Espa\u00F1ol", its unit "a b" selected, with real windows.
    FrmVokabelTrainer& fenster() {
        return f_->echtesFenster(QStringLiteral("Espa\u00F1ol"), QStringLiteral("a b"));
    }

private slots:
    // QtTest calls init before every test function and every data row, so each row gets a new
    // fixture and new unit files.
    void init() {
        f_.emplace();
        // Fixes the fixture's current time, so every run sees the same moment.
        f_->env.setzeJetzt(QDateTime(QDate(2024, 5, 17), QTime(10, 0)));
        ordner_ = f_->daten.pfad() + QStringLiteral("/Espa\u00F1ol.spr");
        QDir().mkpath(ordner_);
        // Four words each, built from a prefix; the checks below rely on "a b" having "ab0" as its
        // first foreign word.
        anlegen(QStringLiteral("a b"), einheitDaten(kopfV30, 4, "ab"));
        anlegen(QStringLiteral("\u00DCbung"), einheitDaten(kopfV30, 4, "ue"));
    }
    void cleanup() { f_.reset(); }

    // Each command reaches its window from the menu, its shortcut, the toolbar and the popup menu.
    void wege_data() {
        // "menu", a key sequence starting with "Ctrl", "popup", or anything else, which is read as
        // a toolbar button number.
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("fensterName");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("inhalt"); // the available units, or the word on show
        const QString multi = QStringLiteral("frmMultiUnit");
        const QString multiTitel = QStringLiteral("Multi Unit Selection - Espa\u00F1ol");
        const QString einheiten = QStringLiteral("a b|\u00DCbung");
        const QString show = QStringLiteral("frmVokabelShow");
        const QString showTitel = QStringLiteral("Word Show [Espa\u00F1ol - a b]");
        QTest::newRow("multi unit: menu") << "menu"
                                          << "MultiUnit_AbfrageButton" << multi << multiTitel << einheiten;
        QTest::newRow("multi unit: Ctrl+M") << "Ctrl+M"
                                            << "" << multi << multiTitel << einheiten;
        // A toolbar row's weg is the button number: 2 opens the multi-unit selection, 6 the word
        // show.
        QTest::newRow("multi unit: toolbar") << "2"
                                             << "" << multi << multiTitel << einheiten;
        QTest::newRow("multi unit: popup") << "popup"
                                           << "MU_Abfrage_Pm" << multi << multiTitel << einheiten;
        QTest::newRow("play: menu") << "menu"
                                    << "mnu_Abspielen" << show << showTitel << "ab0";
        QTest::newRow("play: Ctrl+S") << "Ctrl+S"
                                      << "" << show << showTitel << "ab0";
        QTest::newRow("play: toolbar") << "6"
                                       << "" << show << showTitel << "ab0";
        QTest::newRow("play: popup") << "popup"
                                     << "Abspielen_PM" << show << showTitel << "ab0";
    }
    void wege() {
        QFETCH(QString, weg);
        QFETCH(QString, aktion);
        QFETCH(QString, fensterName);
        FrmVokabelTrainer& f = fenster();
        QString titel;
        QString inhalt;
        // Records the title and contents, then rejects the dialog so the command can come back.
        const auto dialog = beimDialog(fensterName, [&](QDialog* d) {
            titel = d->windowTitle();
            // The selection dialog has a unit list, joined with '|' as in "a b|Übung"; the word
            // show has a label with the word instead.
            if (auto* liste = d->findChild<LektionenListe*>(QStringLiteral("VorhandeneLektionen")))
                inhalt = liste->eintraege().join(u'|');
            else
                inhalt = d->findChild<QLabel*>(QStringLiteral("Vokabeltext1"))->text();
            d->reject();
        });
        if (weg == u"menu") {
            f.menues()->aktion(aktion)->trigger();
        } else if (weg.startsWith(u"Ctrl")) {
            // The shortcut only reaches a window that is shown and active.
            f.show();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            QTest::keySequence(&f, QKeySequence(weg));
        } else if (weg == u"popup") {
            f.menues()->freigeben(QStringLiteral("Vokabeln_PM"));
            f.menues()->aktion(aktion)->trigger();
        } else {
            f.menues()->freigeben(QStringLiteral("mnu_Vokabeln"));
            f.menues()->toolbarKnopf(weg.toInt())->trigger();
        }
        QVERIFY(dialog->gekommen());
        QTEST(titel, "titel");
        QTEST(inhalt, "inhalt");
        QVERIFY(f_->ui.meldungen.isEmpty());
        // Leaving the selection restores the main window's unit.
        QVERIFY(!f_->app.MultiUnitAbfrage);
        // Four is the word count of "a b", the unit the main window was opened on.
        QCOMPARE(f_->app.VokabelAnzahl, 4);
    }

    // A whole multi-unit quiz: the chosen units' words are asked, and each unit that was read completely
    // gets its learning results back; damaged, unknown, write-protected and vanished units keep their files.
    void quizSpeichertJedeLektion() {
        // The third line has "x" in its first field where the others have "0", which makes this
        // unit damaged.
        const QByteArray beschaedigt = kopfV30 + wortZeile("0", "d0", "m") + wortZeile("0", "d1", "m") +
                                       wortZeile("x", "d2", "m") + wortZeile("0", "d3", "m");
        // A header with version "V 4.0", which leads to "File version is not supported" below.
        const QByteArray unbekannt = "\"V 4.0\" \"\"\r\n" + wortZeile("0", "u0", "m");
        const QByteArray geschuetzt = einheitDaten(kopfV30, 3, "ro");
        anlegen(QStringLiteral("damaged"), beschaedigt);
        anlegen(QStringLiteral("unknown"), unbekannt);
        anlegen(QStringLiteral("protected"), geschuetzt);
        // Read permission only, so this file can't be written.
        QFile::setPermissions(datei(QStringLiteral("protected")), QFile::ReadOwner | QFile::ReadGroup);
        anlegen(QStringLiteral("vanishing"), einheitDaten(kopfV30, 2, "va"));
        FrmVokabelTrainer& f = fenster();
        // Shows the quiz settings, turns off the result window, and sets the user and protocol
        // file that the checks at the end read.
        f_->app.AbfrageEinstellungenAnzeigen = 1;
        f_->app.Ergebnisfenster = false;
        f_->app.AbgefragteBedeutung = 1;
        f_->app.Benutzer = QStringLiteral("Ann");
        f_->app.ProtokollPfad = f_->daten.pfad() + QStringLiteral("/Protocol.prk");

        // Added one at a time in this order, so the message checked below lists "unknown" before
        // "damaged".
        const QStringList gewaehlt{QStringLiteral("\u00DCbung"), QStringLiteral("unknown"),
                                   QStringLiteral("damaged"),    QStringLiteral("a b"),
                                   QStringLiteral("protected"),  QStringLiteral("vanishing")};
        const auto auswahl = beimDialog(QStringLiteral("frmMultiUnit"), [&gewaehlt](QDialog* d) {
            auto* v = d->findChild<LektionenListe*>(QStringLiteral("VorhandeneLektionen"));
            auto* hin = d->findChild<QPushButton*>(QStringLiteral("Hinzuf\u00FCgen"));
            for (const QString& name : gewaehlt) {
                v->clearSelection();
                // first() needs the name to be in the list of available units.
                v->findItems(name, Qt::MatchExactly).first()->setSelected(true);
                hin->click();
            }
            d->findChild<QPushButton*>(QStringLiteral("Weiter"))->click();
        });
        const auto einstellungen = beimDialog(QStringLiteral("frmAbfrageEinstellungen"),
                                              [](QDialog* d) { abfrageartBestaetigen(d, 0); });
        int antworten = 0;
        QStringList titel;
        const auto quiz = beimDialog(QStringLiteral("frmAbfrage"), [this, &antworten, &titel](QDialog* d) {
            AppState& app = f_->app;
            titel << d->windowTitle();
            // 15 words in all, the count that the window title checked below also shows.
            QCOMPARE(app.VokabelAnzahl, 4 + 4 + 2 + 3 + 2);
            QVERIFY(app.MultiUnitAbfrage);
            auto* w = qobject_cast<FrmAbfrage*>(d);
            // The vanished unit is gone before the quiz saves.
            QFile::remove(datei(QStringLiteral("vanishing")));
            // Twelve answers, fewer than the 15 words, each typed as the current word's foreign
            // word; then the quiz is ended.
            for (; antworten < 12; ++antworten) {
                w->findChild<QLineEdit*>(QStringLiteral("AntwortK"))
                    ->setText(app.Vokabeln[std::size_t(app.AktuelleVokabel)].Fremdwort);
                w->TEST_Click();
            }
            w->findChild<QPushButton*>(QStringLiteral("Abfrage_beenden"))->click();
        });
        // Starts the command directly rather than through a menu.
        f.befehle()->MultiUnit_AbfrageButton_Click();
        QVERIFY(auswahl->gekommen());
        QVERIFY(einstellungen->gekommen());
        QVERIFY(quiz->gekommen());
        QCOMPARE(antworten, 12);
        QCOMPARE(titel, QStringList{QStringLiteral("Multi Unit Quiz [Espa\u00F1ol; 15 words]")});

        // Units read completely: every answer is in their files, written as version 3.0.
        int gezaehlt = 0;
        // Only these two units were read completely and can be written, so only they get their
        // answers back.
        for (const QString& name : {QStringLiteral("a b"), QStringLiteral("\u00DCbung")}) {
            AppState gelesen;
            gelesen.LektionPfad = datei(name);
            LektionLaden(gelesen);
            QCOMPARE(gelesen.VokabelAnzahl, 4);
            QCOMPARE(gelesen.Dateiversion, QStringLiteral("V 3.0"));
            // Words count from 1 to VokabelAnzahl.
            for (int i = 1; i <= 4; ++i)
                gezaehlt += gelesen.Vokabeln[std::size_t(i)].AnzahlAbfragen;
        }
        // At least some of the twelve answers landed in these two files.
        QVERIFY(gezaehlt > 0);
        // The rest are as they were.
        QCOMPARE(dateiLesen(datei(QStringLiteral("damaged"))), beschaedigt);
        QCOMPARE(dateiLesen(datei(QStringLiteral("unknown"))), unbekannt);
        QCOMPARE(dateiLesen(datei(QStringLiteral("protected"))), geschuetzt);
        // The file removed during the quiz was not written again.
        QVERIFY(!QFile::exists(datei(QStringLiteral("vanishing"))));

        QStringList meldungen;
        for (const ScriptedUi::Meldung& m : f_->ui.meldungen)
            meldungen << m.titel;
        // Message titles in the order they were shown.
        QCOMPARE(meldungen, (QStringList{QStringLiteral("File version is not supported"),
                                         QStringLiteral("File version is not supported"),
                                         QStringLiteral("Units don't exist anymore"),
                                         QStringLiteral("Save unit"), QStringLiteral("Save unit")}));
        // The last message's text ends with the units named in selection order, each on its own
        // CRLF line.
        QVERIFY(f_->ui.letzterText().endsWith(QStringLiteral("\r\nunknown\r\ndamaged")));

        // The protocol has the quiz; the main window has its unit again.
        QCOMPARE(f_->app.ProtokollAnzahl, 1);
        // The protocol records the quiz as "Multi Unit", with all twelve answers.
        QCOMPARE(f_->app.ProtokollEintraege[1].Lektion, QStringLiteral("Multi Unit"));
        QCOMPARE(f_->app.ProtokollEintraege[1].Abgefragt, 12);
        QVERIFY(!f_->app.MultiUnitAbfrage);
        QCOMPARE(f_->app.VokabelAnzahl, 4);
        // "ab0" is the first word of "a b", so the main window's own unit was loaded back.
        QCOMPARE(f_->app.Vokabeln[1].Fremdwort, QStringLiteral("ab0"));
    }

    // Cancelling the quiz settings drops the prepared quiz: nothing is written, the unit is back.
    void einstellungenAbgebrochen() {
        // A third unit of eight words, so cmdAlleHin adds three units to the selection.
        anlegen(QStringLiteral("c"), einheitDaten(kopfV30, 8, "c"));
        const QByteArray vorher = dateiLesen(datei(QStringLiteral("c")));
        FrmVokabelTrainer& f = fenster();
        f_->app.AbfrageEinstellungenAnzeigen = 1;
        const auto auswahl = beimDialog(QStringLiteral("frmMultiUnit"), [](QDialog* d) {
            d->findChild<QPushButton*>(QStringLiteral("cmdAlleHin"))->click();
            d->findChild<QPushButton*>(QStringLiteral("Weiter"))->click();
        });
        const auto einstellungen = beimDialog(QStringLiteral("frmAbfrageEinstellungen"), [](QDialog* d) {
            d->findChild<QPushButton*>(QStringLiteral("Abbrechen"))->click();
        });
        f.befehle()->MultiUnit_AbfrageButton_Click();
        QVERIFY(auswahl->gekommen());
        QVERIFY(einstellungen->gekommen());
        QVERIFY(!f_->app.MultiUnitAbfrage);
        QCOMPARE(f_->app.VokabelAnzahl, 4);
        // The file is byte for byte as before, so cancelling wrote nothing.
        QCOMPARE(dateiLesen(datei(QStringLiteral("c"))), vorher);
        QVERIFY(f_->ui.meldungen.isEmpty());
    }
};

QTEST_MAIN(TestMehrlektionenAbfrage)
#include "tst_mehrlektionenabfrage.moc"
