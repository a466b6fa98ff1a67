/*
 * Exercises the word search window as the main window opens it, on a data folder holding one
 * language folder with units a and b, written anew before each test. init creates the fixture and
 * the unit files, and cleanup drops the fixture so no test sees another's state. Each test first
 * registers a handler with beimDialog for the search dialog's object name and then gives the
 * command that opens it. The handler works in the open dialog, records what it saw and closes it
 * with reject. Afterwards the test compares those records, the application state and the fake user
 * interface's messages.
 */
#include "shell/hauptbefehle.h"
#include "shell/hauptmenue.h"
#include "widgets/sonderzeichenleiste.h"
#include "words/frmvokabelsuche.h"

#include "../core/dateihilfen.h"
#include "../quiz/quiztest.h"
#include "hauptfenstertest.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

// The word search from the main window, with the real windows: every way in, the jump to a hit's unit
// that the main window loads, the search status on the search window, and the special-character editor
// asked for by its bar.
class TestWortsuche : public QObject {
    Q_OBJECT

    std::optional<HauptfensterFixture> f_;
    // Path of the language folder "Français.spr" inside the fixture's data folder; set in init,
    // used by anlegen and by the path check in lektionWaehlen.
    QString ordner_;

    // Writes one unit file: the kopfV30 header, then one word line per entry with "0" and "m" as
    // its other fields; zuVieleTreffer calls it again for unit a after init wrote a.
    void anlegen(const QString& name, const QList<QByteArray>& woerter) const {
        QByteArray inhalt = kopfV30;
        for (const QByteArray& w : woerter)
            inhalt += wortZeile("0", w, "m");
        dateiSchreiben(ordner_ + u'/' + name + QStringLiteral(".lek"), inhalt);
    }

    // The main window on "Fran\u00E7ais", unit "b" selected, opening real windows.
    FrmVokabelTrainer& fenster() {
        return f_->echtesFenster(QStringLiteral("Fran\u00E7ais"), QStringLiteral("b"));
    }

    // Calls SucheFunktion directly after setting the text, so the search runs without a button
    // click.
    static void suchen(QDialog* d, const QString& text) {
        d->findChild<QLineEdit*>(QStringLiteral("Suchtext_Feld"))->setText(text);
        qobject_cast<FrmVokabelSuche*>(d)->SucheFunktion();
    }

private slots:
    void init() {
        f_.emplace();
        // The folder name matches the language "Français" that fenster() selects, so the main
        // window finds units a and b there.
        ordner_ = f_->daten.pfad() + QStringLiteral("/Fran\u00E7ais.spr");
        QDir().mkpath(ordner_);
        anlegen(QStringLiteral("a"), {"chat", "chien", "cheval"});
        anlegen(QStringLiteral("b"), {"maison", "chambre"});
    }
    void cleanup() { f_.reset(); }

    void wege_data() {
        QTest::addColumn<QString>("weg");
        // Each row picks one branch in wege; the toolbar row's "7" is turned into the button index
        // by toInt.
        QTest::newRow("big button") << "button";
        QTest::newRow("menu") << "menu";
        QTest::newRow("Ctrl+F") << "Ctrl+F";
        QTest::newRow("toolbar") << "7";
        QTest::newRow("popup") << "popup";
    }
    void wege() {
        QFETCH(QString, weg);
        FrmVokabelTrainer& f = fenster();
        QString titel;
        QStringList treffer;
        const auto dialog = beimDialog(QStringLiteral("frmVokabelSuche"), [&](QDialog* d) {
            titel = d->windowTitle();
            // Upper-case "CH" still matches chat, chien, cheval and chambre, so the four expected
            // hits show the search ignores case; column 1 holds the word and column 4 its unit.
            suchen(d, QStringLiteral("CH"));
            auto* g = d->findChild<QTableWidget*>(QStringLiteral("Suchergebnis"));
            for (int r = 0; r < g->rowCount(); ++r)
                treffer << g->item(r, 1)->text() + u'/' + g->item(r, 4)->text();
            d->reject();
        });
        if (weg == u"button") {
            f.findChild<QPushButton*>(QStringLiteral("Vokabel_Suchen"))->click();
        } else if (weg == u"menu") {
            f.menues()->aktion(QStringLiteral("Suchen"))->trigger();
        } else if (weg.startsWith(u"Ctrl")) {
            // The shortcut reaches the window only once it is shown and active, hence the wait
            // before sending Ctrl+F.
            f.show();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            QTest::keySequence(&f, QKeySequence(weg));
        } else if (weg == u"popup") {
            f.menues()->freigeben(QStringLiteral("Vokabeln_PM"));
            f.menues()->aktion(QStringLiteral("Suchen_PM"))->trigger();
        } else {
            f.menues()->freigeben(QStringLiteral("mnu_Vokabeln"));
            f.menues()->toolbarKnopf(weg.toInt())->trigger();
        }
        QVERIFY(dialog->gekommen());
        QCOMPARE(titel, QStringLiteral("Word Search - Fran\u00E7ais"));
        QCOMPARE(treffer, (QStringList{"chat/a", "chien/a", "cheval/a", "chambre/b"}));
        // None of the five ways may put a message in front of the user.
        QVERIFY(f_->ui.meldungen.isEmpty());
    }

    // Choosing a hit's unit selects it in the main window, which loads it; the search stays open.
    void lektionWaehlen() {
        FrmVokabelTrainer& f = fenster();
        QCOMPARE(f.lektionen()->currentText(), QStringLiteral("b"));
        QCOMPARE(f_->app.VokabelAnzahl, 2);
        bool offen = false;
        const auto dialog = beimDialog(QStringLiteral("frmVokabelSuche"), [&](QDialog* d) {
            suchen(d, QStringLiteral("chien"));
            // The queued Yes answers the question LektionAuswaehlen asks, checked below as "Should
            // unit 'a' be selected?".
            f_->ui.antworten = {UserInterface::Yes};
            qobject_cast<FrmVokabelSuche*>(d)->LektionAuswaehlen();
            offen = d->isVisible();
            d->reject();
        });
        f.befehle()->Vokabel_Suchen_Click();
        QVERIFY(dialog->gekommen());
        QVERIFY(offen);
        QCOMPARE(f_->ui.letzterText(), QStringLiteral("Should unit 'a' be selected?"));
        QCOMPARE(f.lektionen()->currentText(), QStringLiteral("a"));
        // The path and the count of 3 show unit a was loaded, not just picked in the list.
        QCOMPARE(f_->app.LektionPfad, ordner_ + QStringLiteral("/a.lek"));
        QCOMPARE(f_->app.VokabelAnzahl, 3);
    }

    // The 101st hit reports through the main window, as the program's user interface, to the search.
    void zuVieleTreffer() {
        QList<QByteArray> viele;
        // chose0 to chose100 all match "ch"; with chambre in unit b that gives 102 hits, over the
        // limit the message reports.
        for (int i = 0; i < 101; ++i)
            viele << "chose" + QByteArray::number(i);
        anlegen(QStringLiteral("a"), viele);
        FrmVokabelTrainer& f = fenster();
        QString status;
        const auto dialog = beimDialog(QStringLiteral("frmVokabelSuche"), [&](QDialog* d) {
            suchen(d, QStringLiteral("ch"));
            status = qobject_cast<FrmVokabelSuche*>(d)->statusText();
            d->reject();
        });
        f.befehle()->Vokabel_Suchen_Click();
        QVERIFY(dialog->gekommen());
        QCOMPARE(f_->ui.letzterText(), QStringLiteral("Too much words found!"));
        // After too many hits the status falls back to the prompt rather than a hit count.
        QCOMPARE(status, QStringLiteral("Enter search text"));
    }

    // Its special-character bar opens the real editor, whose save rebuilds the bar at once.
    void sonderzeichenEditor() {
        FrmVokabelTrainer& f = fenster();
        // With no characters set, button 0 of the bar is "Adjust peculiars..."; once the editor
        // has saved "ñ", button 0 is that character.
        f_->app.Sonderzeichen.clear();
        QString eingefuegt;
        const auto dialog = beimDialog(QStringLiteral("frmVokabelSuche"), [&](QDialog* d) {
            auto* suche = qobject_cast<FrmVokabelSuche*>(d);
            suche->ShowSZeichen(true);
            auto* rahmen = d->findChild<SonderzeichenRahmen*>(QStringLiteral("SZFrame"));
            const auto editor = beimDialog(QStringLiteral("frmSonderzeichenEditor"), [](QDialog* e) {
                e->findChild<QLineEdit*>(QStringLiteral("txtNew"))->setText(QStringLiteral("\u00F1"));
                e->findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();
                e->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            });
            rahmen->knopf(0)->click(); // "Adjust peculiars..."
            QVERIFY(editor->gekommen());
            auto* feld = d->findChild<QLineEdit*>(QStringLiteral("Suchtext_Feld"));
            // Emptied first, so the text afterwards is exactly what the character button inserted.
            feld->clear();
            rahmen->knopf(0)->click(); // now the character
            eingefuegt = feld->text();
            d->reject();
        });
        f.befehle()->Vokabel_Suchen_Click();
        QVERIFY(dialog->gekommen());
        QCOMPARE(f_->app.Sonderzeichen, QStringLiteral("\u00F1"));
        QCOMPARE(eingefuegt, QStringLiteral("\u00F1"));
        // The flag marking an editor call from the bar is cleared again once the editor has
        // closed.
        QVERIFY(!f_->app.SZEditorAufruf);
    }
};

QTEST_MAIN(TestWortsuche)
#include "tst_wortsuche.moc"
