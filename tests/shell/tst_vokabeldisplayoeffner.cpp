#include "shell/fensteroeffner.h"
#include "shell/hauptmenue.h"
#include "words/frmvokabeldisplay.h"
#include "words/vokabelgitter.h"

#include "../quiz/quiztest.h"
#include "hauptfenstertest.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

// The unit table as the main window's show command opens it, and the windows it opens in turn.
class TestVokabelDisplayOeffner : public QObject {
    Q_OBJECT

    static QString zelle(const FrmVokabelDisplay* d, int row, int col) {
        return d->gitter()->model()->index(row - 1, col).data().toString();
    }
    static void beenden(QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("Beenden"))->click(); }

private slots:
    // The big Show button, the menu item, the toolbar button and the popup item all open the table.
    void jederWegOeffnetDieTabelle() {
        QList<Fenster> geoeffnet;
        HauptfensterFixture f([&geoeffnet](Fenster fenster) {
            geoeffnet << fenster;
            return true;
        });
        f.daten.lektion(QStringLiteral("L.spr"), QStringLiteral("u.lek"), 3);
        FrmVokabelTrainer& haupt = f.fenster();
        haupt.findChild<QPushButton*>(QStringLiteral("Vokabel_Anzeige"))->click();
        haupt.menues()->aktion(QStringLiteral("Anzeige"))->trigger();
        haupt.menues()->aktion(QStringLiteral("Anzeige_PM"))->trigger();
        haupt.menues()->toolbarKnopf(5)->trigger();
        QCOMPARE(geoeffnet, QList<Fenster>(4, Fenster::VokabelDisplay));
    }

    // The editor opens at the row the command was given on and refills the table beneath it after it saved.
    void editorFuelltTabelleNachDemSpeichern() {
        QuizFixture f(4);
        LektionSpeichern(f.st);
        LektionLaden(f.st);
        QString amAnfang;
        QString nachDemSpeichern;
        QString danach;
        std::unique_ptr<DialogWache> editor;
        const auto display = beimDialog(QStringLiteral("frmVokabelDisplay"), [&](QDialog* d) {
            auto* tabelle = qobject_cast<FrmVokabelDisplay*>(d);
            tabelle->gitter()->setzeAuswahl(2, 0, 2);
            editor = beimDialog(QStringLiteral("frmEditor"), [&](QDialog* e) {
                auto* feld = e->findChild<QLineEdit*>(QStringLiteral("Eingabe_AFeld"));
                amAnfang = feld->text();
                feld->setText(QStringLiteral("changed"));
                e->findChild<QPushButton*>(QStringLiteral("Aendern"))->click();
                e->findChild<QPushButton*>(QStringLiteral("Speichern"))->click();
                nachDemSpeichern = zelle(tabelle, 2, 2);
                beenden(e);
            });
            tabelle->findChild<QPushButton*>(QStringLiteral("Vokabeln_ändern"))->click();
            danach = zelle(tabelle, 2, 2);
            beenden(d);
        });
        QVERIFY(FensterOeffnen(Fenster::VokabelDisplay, f.st, nullptr));
        QVERIFY(display->gekommen());
        QVERIFY(editor && editor->gekommen());
        QCOMPARE(amAnfang, QStringLiteral("fw2"));
        QCOMPARE(nachDemSpeichern, QStringLiteral("changed"));
        QCOMPARE(danach, QStringLiteral("changed"));
        QVERIFY(!f.st.EditorVonDisplay);
    }

    // A save that failed in the editor leaves the word table different from the file: the table shows the
    // word table, on whose rows its commands act.
    void editorSpeichernFehlgeschlagen() {
        QuizFixture f(3);
        LektionSpeichern(f.st);
        LektionLaden(f.st);
        QVERIFY(QFile::setPermissions(f.st.LektionPfad, QFileDevice::ReadOwner));
        int zeilen = 0;
        std::unique_ptr<DialogWache> editor;
        const auto display = beimDialog(QStringLiteral("frmVokabelDisplay"), [&](QDialog* d) {
            auto* tabelle = qobject_cast<FrmVokabelDisplay*>(d);
            // Keep the write protection, then save the deletion on closing.
            f.ui.antworten = {UserInterface::No, UserInterface::Yes};
            editor = beimDialog(QStringLiteral("frmEditor"), [&](QDialog* e) {
                e->findChild<QPushButton*>(QStringLiteral("Vokabel_loeschen"))->click();
                beenden(e);
            });
            tabelle->findChild<QPushButton*>(QStringLiteral("Vokabeln_ändern"))->click();
            zeilen = tabelle->gitter()->Rows();
            beenden(d);
        });
        QVERIFY(FensterOeffnen(Fenster::VokabelDisplay, f.st, nullptr));
        QVERIFY(display->gekommen());
        QVERIFY(editor && editor->gekommen());
        QCOMPARE(f.st.VokabelAnzahl, 2);
        QCOMPARE(zeilen, 3);
        QFile::setPermissions(f.st.LektionPfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Import and export are opened through the window opener, marked as coming from the table.
    void importExportUndEditor() {
        QuizFixture f(3);
        LektionSpeichern(f.st);
        LektionLaden(f.st);
        QList<Fenster> geoeffnet;
        const auto display = beimDialog(QStringLiteral("frmVokabelDisplay"), [&](QDialog* d) {
            setzeFensterOeffner([&geoeffnet](Fenster fenster) {
                geoeffnet << fenster;
                return true;
            });
            auto* gitter = qobject_cast<FrmVokabelDisplay*>(d)->gitter();
            QTest::keyClick(gitter, Qt::Key_E, Qt::ControlModifier);
            QTest::keyClick(gitter, Qt::Key_I, Qt::ControlModifier);
            QTest::keyClick(gitter, Qt::Key_M, Qt::ControlModifier);
            setzeFensterOeffner({});
            beenden(d);
        });
        QVERIFY(FensterOeffnen(Fenster::VokabelDisplay, f.st, nullptr));
        QVERIFY(display->gekommen());
        QCOMPARE(geoeffnet, (QList<Fenster>{Fenster::Export, Fenster::Import, Fenster::Editor}));
        QVERIFY(f.st.ExportVonDisplay);
    }
};

QTEST_MAIN(TestVokabelDisplayOeffner)
#include "tst_vokabeldisplayoeffner.moc"
