/*
 * Tests how a quiz starts and the settings dialog that may come first. AbfrageBeginnBestimmen
 * reads the fixture's settings to choose the dialog, the typed quiz or the multiple-choice quiz.
 * FrmAbfrageEinstellungen mirrors those settings in its controls and writes them back when
 * accepted with Okay. Cancel, the close box and Escape all reject the dialog and leave the quiz
 * type and beep setting unsaved.
 */
#include "quiz/abfragestart.h"
#include "quiz/frmabfrageeinstellungen.h"

#include "quiztest.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class TestAbfrageStart : public QObject {
    Q_OBJECT

    static QCheckBox* box(QWidget& w, const char* name) {
        // findChild yields nullptr when no check box has that object name.
        return w.findChild<QCheckBox*>(QLatin1String(name));
    }

private slots:
    void beginn_data() {
        QTest::addColumn<int>("anzeigen");
        QTest::addColumn<bool>("mc");
        QTest::addColumn<int>("beginn");
        // The dialog comes first only when AbfrageEinstellungenAnzeigen is exactly 1, whatever the
        // quiz type. Both 0 and 2 go straight to the quiz chosen by MChoiceAbfrage.
        QTest::newRow("dialog first") << 1 << false << int(AbfrageBeginn::Einstellungen);
        QTest::newRow("dialog first, mc") << 1 << true << int(AbfrageBeginn::Einstellungen);
        QTest::newRow("typed") << 0 << false << int(AbfrageBeginn::Textabfrage);
        QTest::newRow("multiple choice") << 0 << true << int(AbfrageBeginn::MultipleChoice);
        QTest::newRow("only exactly 1 shows the dialog") << 2 << false << int(AbfrageBeginn::Textabfrage);
    }
    void beginn() {
        QFETCH(int, anzeigen);
        QFETCH(bool, mc);
        QuizFixture f;
        f.st.AbfrageEinstellungenAnzeigen = anzeigen;
        f.st.MChoiceAbfrage = mc;
        QTEST(int(AbfrageBeginnBestimmen(f.st)), "beginn");
    }

    // AbgefragteBedeutung 1 to 3 corresponds to option 0 to 2 of its radio group, and in each row
    // all four switches follow the single flag an.
    void dialogZeigtEinstellungen_data() {
        QTest::addColumn<int>("bedeutung");
        QTest::addColumn<bool>("mc");
        QTest::addColumn<bool>("an");
        QTest::newRow("foreign, typed, on") << 1 << false << true;
        QTest::newRow("english, mc, off") << 2 << true << false;
        QTest::newRow("random") << 3 << false << true;
    }
    void dialogZeigtEinstellungen() {
        QFETCH(int, bedeutung);
        QFETCH(bool, mc);
        QFETCH(bool, an);
        QuizFixture f;
        f.st.AbgefragteBedeutung = bedeutung;
        f.st.MChoiceAbfrage = mc;
        f.st.Beep = an;
        f.st.Ergebnisfenster = an;
        f.st.BeiAbfrageAnmerkungenAnzeigen = an;
        f.st.AbfrageHilfeAnzeigen = an;
        FrmAbfrageEinstellungen d(f.st);
        QCOMPARE(d.windowTitle(), QStringLiteral("Quiz settings"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(option(d, QStringLiteral("AbgefragteBedeutung"), i)->isChecked(), i == bedeutung - 1);
        QCOMPARE(option(d, QStringLiteral("Abfrageart"), 1)->isChecked(), mc);
        for (const char* n : {"Beep1", "Resultanzeigen", "AnmerkungenAnzeigenBeiAbfrage", "AHilfeAnzeigen"})
            QCOMPARE(box(d, n)->isChecked(), an);
        // The show-settings box is checked in every row, independent of the flags set here.
        QVERIFY(box(d, "AbfrageEinstellungenZeigen")->isChecked());
    }

    void okSpeichertAlles() {
        QuizFixture f;
        FrmAbfrageEinstellungen d(f.st);
        d.show();
        // Option index 2 maps back to AbgefragteBedeutung 3, and an unchecked show-settings box
        // stores 0, so the next start goes straight to multiple choice.
        option(d, QStringLiteral("AbgefragteBedeutung"), 2)->click();
        option(d, QStringLiteral("Abfrageart"), 1)->click();
        for (const char* n : {"Beep1", "Resultanzeigen", "AnmerkungenAnzeigenBeiAbfrage", "AHilfeAnzeigen",
                              "AbfrageEinstellungenZeigen"})
            box(d, n)->setChecked(false);
        d.findChild<QPushButton*>(QStringLiteral("Okay"))->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(f.st.AbgefragteBedeutung, 3);
        QVERIFY(f.st.MChoiceAbfrage);
        QVERIFY(!f.st.Beep);
        QVERIFY(!f.st.Ergebnisfenster);
        QVERIFY(!f.st.BeiAbfrageAnmerkungenAnzeigen);
        QVERIFY(!f.st.AbfrageHilfeAnzeigen);
        QCOMPARE(f.st.AbfrageEinstellungenAnzeigen, 0);
        QCOMPARE(AbfrageBeginnBestimmen(f.st), AbfrageBeginn::MultipleChoice);
    }

    void abbrechenAendertNichts_data() {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("close box") << "close";
        QTest::newRow("Escape") << "escape";
    }
    void abbrechenAendertNichts() {
        QFETCH(QString, weg);
        QuizFixture f;
        // MultiUnitAbfrage is set before opening and is false after each of the three ways of
        // rejecting, while the changed quiz type and beep are not saved.
        f.st.MultiUnitAbfrage = true;
        FrmAbfrageEinstellungen d(f.st);
        d.show();
        option(d, QStringLiteral("Abfrageart"), 1)->click();
        box(d, "Beep1")->setChecked(true);
        if (weg == QLatin1String("cancel"))
            d.findChild<QPushButton*>(QStringLiteral("Abbrechen"))->click();
        else if (weg == QLatin1String("close"))
            d.close();
        else
            QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(!f.st.MChoiceAbfrage);
        QVERIFY(!f.st.Beep);
        QVERIFY(!f.st.MultiUnitAbfrage);
    }
};

QTEST_MAIN(TestAbfrageStart)
#include "tst_abfragestart.moc"
