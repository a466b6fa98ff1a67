#include "core/lektionsdatei.h"
#include "mappe/mappeoeffnen.h"
#include "mappe/mappenschreiber.h"
#include "shell/fensteroeffner.h"
#include "words/frmvokabeldisplay.h"
#include "words/vokabelgitter.h"

#include "../quiz/quiztest.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

// Export and import as the unit table opens them: the export takes the table's selection, the import
// refills the table.
class TestMappenOeffner : public QObject {
    Q_OBJECT

    static void beenden(QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("Beenden"))->click(); }

private slots:
    void exportNimmtDieAuswahl() {
        QuizFixture f(5);
        // The unit is saved and then loaded again, so the table shows a unit read from its file.
        LektionSpeichern(f.st);
        LektionLaden(f.st);
        const QString pfad = f.st.BenutzerPfad + QStringLiteral("/auswahl.xlsx");
        // Set only inside the table's handler, so it stays null if the table never appears; the
        // check below tests for null before asking gekommen.
        std::unique_ptr<DialogWache> exportDialog;
        const auto display = beimDialog(QStringLiteral("frmVokabelDisplay"), [&](QDialog* d) {
            auto* gitter = qobject_cast<FrmVokabelDisplay*>(d)->gitter();
            gitter->setzeAuswahl(4, 0, 2); // rows 4 up to 2
            // Set up after the selection is made, so the export dialog it handles finds that
            // selection in the table.
            exportDialog = beimDialog(QStringLiteral("frmExport"), [&](QDialog* e) {
                e->findChild<QLineEdit*>(QStringLiteral("Dateiname"))->setText(pfad);
                e->findChild<QCheckBox*>(QStringLiteral("NurAusgewaehlteVokabeln"))->setChecked(true);
                e->findChild<QPushButton*>(QStringLiteral("cmdExportieren"))->click();
            });
            QTest::keyClick(gitter, Qt::Key_E, Qt::ControlModifier);
            beenden(d);
        });
        QVERIFY(FensterOeffnen(Fenster::VokabelDisplay, f.st, nullptr));
        QVERIFY(display->gekommen());
        QVERIFY(exportDialog && exportDialog->gekommen());
        // No message came up during the export.
        QVERIFY(f.ui.meldungen.isEmpty());
        auto mappe = MappeOeffnen(pfad);
        QVERIFY(mappe);
        Blattinhalt b;
        QVERIFY(mappe->blattLesen(QStringLiteral("Unit 1"), b));
        // Four rows, a header row plus the three selected words in rows 2 to 4: row 1 has
        // "French:", row 2 the meaning of word 2, row 4 the foreign word of word 4.
        QCOMPARE(b.zeilen(), 4);
        QCOMPARE(b.zelle(1, 2).text, QStringLiteral("French:"));
        QCOMPARE(b.zelle(2, 1).text, QStringLiteral("mean2"));
        QCOMPARE(b.zelle(4, 2).text, QStringLiteral("fw4"));
    }

    void importFuelltDieTabelle() {
        QuizFixture f(3);
        LektionSpeichern(f.st);
        LektionLaden(f.st);
        const QString pfad = f.st.BenutzerPfad + QStringLiteral("/neu.xlsx");
        {
            MappenSchreiber s(pfad);
            QVERIFY(s.blattAnlegen(QStringLiteral("Neu")));
            // Row 1 holds the language names and rows 2 and 3 the two words, hence "Imported 2
            // words." below.
            s.zelle(1, 1, QStringLiteral("English"));
            s.zelle(1, 2, QStringLiteral("French"));
            s.zelle(2, 1, QStringLiteral("house"));
            s.zelle(2, 2, QStringLiteral("maison"));
            s.zelle(3, 1, QStringLiteral("dog"));
            s.zelle(3, 2, QStringLiteral("chien"));
            QCOMPARE(s.fertigstellen(), Schreibfehler::Keiner);
        }
        int zeilen = 0;
        std::unique_ptr<DialogWache> importDialog;
        const auto display = beimDialog(QStringLiteral("frmVokabelDisplay"), [&](QDialog* d) {
            auto* gitter = qobject_cast<FrmVokabelDisplay*>(d)->gitter();
            importDialog = beimDialog(QStringLiteral("frmImport"), [&](QDialog* i) {
                i->findChild<QLineEdit*>(QStringLiteral("Dateiname"))->setText(pfad);
                i->findChild<QPushButton*>(QStringLiteral("cmdImportieren"))->click();
            });
            QTest::keyClick(gitter, Qt::Key_I, Qt::ControlModifier);
            // Read while the table is still open, before Beenden closes it.
            zeilen = gitter->Rows();
            beenden(d);
        });
        QVERIFY(FensterOeffnen(Fenster::VokabelDisplay, f.st, nullptr));
        QVERIFY(display->gekommen());
        QVERIFY(importDialog && importDialog->gekommen());
        QCOMPARE(f.ui.letzterText(), QStringLiteral("Imported 2 words."));
        // The grid has six rows for the three old and two imported words, and Vokabeln[5] holds
        // the second imported word, so the words count from 1.
        QCOMPARE(zeilen, 6);
        QCOMPARE(f.st.Vokabeln[5].Fremdwort, QStringLiteral("chien"));
    }
};

QTEST_MAIN(TestMappenOeffner)
#include "tst_mappenoeffner.moc"
