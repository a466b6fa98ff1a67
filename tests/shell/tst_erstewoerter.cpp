/*
 * Walks a new user's first session through the main window's command object: each command opens a
 * modal window, and sobaldOffen queues the scripted step beforehand so it runs inside that
 * window's event loop. The steps create a language, then a unit in it, then three word pairs in
 * the editor, with the save question answered through ScriptedUi. A separate AppState then reads
 * the saved unit back to check what reached the file.
 */
#include "core/appstate.h"
#include "core/lektionsdatei.h"
#include "scriptedui.h"
#include "shell/frmneuelektion.h"
#include "shell/frmneuesprache.h"
#include "shell/frmvokabeltrainer.h"
#include "shell/hauptbefehle.h"
#include "testenv.h"
#include "words/frmeditor.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

// A new user's first steps through the main window's commands: a language, a unit, words in it.
class TestErsteWoerter : public QObject {
    Q_OBJECT

    // Runs once the command's modal window is up; a window the step leaves open is closed, so that a
    // failing step cannot hang the test.
    template <typename Fenster> static void sobaldOffen(std::function<void(Fenster*)> schritt) {
        // A zero-delay timer fires from the next event loop to run, which is the modal loop the
        // command starts; this is why each use queues the step before calling the command.
        QTimer::singleShot(0, [schritt] {
            QWidget* offen = QApplication::activeModalWidget();
            if (auto* w = qobject_cast<Fenster*>(offen))
                schritt(w);
            else
                QTest::qFail("the command opened no such window", __FILE__, __LINE__);
            // A window is closed only if it is still the active modal one that the step was given;
            // if the step already ended it, nothing else is touched.
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d == offen)
                d->done(QDialog::Rejected);
        });
    }

private slots:
    void spracheLektionUndWoerter() {
        TestEnv env;
        AppState app;
        app.BenutzerPfad = env.pfad(QStringLiteral("daten"));
        QDir().mkpath(app.BenutzerPfad);
        app.AppInfoDuration = 0;
        ScriptedUi ui;
        FrmVokabelTrainer f(app, &ui);

        sobaldOffen<frmNeueSprache>([](frmNeueSprache* d) {
            d->feld()->setText(QStringLiteral("Spanish"));
            d->OK_Click();
        });
        f.befehle()->Neue_Sprache_Click();
        QCOMPARE(f.sprachen()->currentText(), QStringLiteral("Spanish"));
        QCOMPARE(f.lektionen()->count(), 0);

        sobaldOffen<frmNeueLektion>([](frmNeueLektion* d) {
            d->feld()->setText(QStringLiteral("Lesson 1"));
            d->OK_Click();
        });
        f.befehle()->Neue_Lektion_Click();
        QCOMPARE(f.lektionen()->currentText(), QStringLiteral("Lesson 1"));
        QCOMPARE(QDir::cleanPath(app.LektionPfad),
                 app.BenutzerPfad + QStringLiteral("/Spanish.spr/Lesson 1.lek"));
        QCOMPARE(app.VokabelAnzahl, 0);

        sobaldOffen<frmEditor>([](frmEditor* ed) {
            QCOMPARE(ed->windowTitle(), QStringLiteral("Word Editor [Spanish - Lesson 1]"));
            const QStringList woerter{QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")};
            for (const QString& w : woerter) {
                ed->findChild<QLineEdit*>(QStringLiteral("Eingabe_AFeld"))->setText(w);
                ed->findChild<QLineEdit*>(QStringLiteral("Eingabe_BFeld"))->setText(w + QStringLiteral("!"));
                ed->findChild<QPushButton*>(QStringLiteral("Aendern"))->click();
            }
            ed->findChild<QPushButton*>(QStringLiteral("Beenden"))->click(); // Yes: save
        });
        // The editor's Beenden asks whether to save; the single queued Yes answers it, and the
        // message count below confirms it was the only question.
        ui.antworten = {UserInterface::Yes};
        f.befehle()->Vokabeln_Editieren_Click();
        QCOMPARE(ui.meldungen.size(), 1);
        QCOMPARE(ui.meldungen.first().text, QStringLiteral("Should the changes be saved?"));
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Vokabelanzahl"))->text(), QStringLiteral("3"));

        // A fresh AppState with only the path set reads the unit from disk, so the check sees the
        // file rather than app's in-memory list.
        AppState pruef;
        pruef.LektionPfad = app.LektionPfad;
        LektionLaden(pruef);
        QCOMPARE(pruef.VokabelAnzahl, 3);
        // With three words, index 3 holding the third one ('tres' plus '!') means the list counts
        // from 1.
        QCOMPARE(pruef.Vokabeln[3].Deutschwort, QStringLiteral("tres!"));
    }
};

QTEST_MAIN(TestErsteWoerter)
#include "tst_erstewoerter.moc"
