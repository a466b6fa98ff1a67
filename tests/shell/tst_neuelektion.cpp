/*
 * Drives frmNeueLektion directly inside a NamensdialogUmgebung: it fills the name field, calls
 * OK_Click, then checks the dialog result, the messages recorded in u.ui, the language folder and
 * app.LetzteLektion. A successful creation writes one exact header line into "<name>.lek". Every
 * rejection shows exactly one message titled "Create unit" and leaves the field text, the folder
 * and LetzteLektion as they were. Further cases cover the length limit from MaxLenUnitName, the
 * Danksagungen result and a language whose folder is missing.
 */
#include "shell/frmneuelektion.h"

#include "namensdialogtest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString lektionZeichen = QStringLiteral(
    "The unit couldn't be created! In a unit's name following chars may not occur:\\/:*?\"<>|");

} // namespace

class TestNeueLektion : public QObject {
    Q_OBJECT

    using Umgebung = NamensdialogUmgebung;

private slots:
    void lektionAnlegen() {
        Umgebung u;
        // Fixing the clock makes the first time stamp of the written header known, so the file can
        // be compared byte for byte, including the CRLF line end.
        u.env.setzeJetzt(QDateTime(QDate(2026, 12, 12), QTime(9, 5, 7)));
        frmNeueLektion d(u.app, QStringLiteral("Spanish"), {QStringLiteral("Lesson 1")});
        QCOMPARE(d.windowTitle(), QStringLiteral("Create unit"));
        QCOMPARE(d.findChild<QWidget*>(QStringLiteral("lblInfo"))->property("text").toString(),
                 QStringLiteral("Enter a name for the unit"));
        // A single character is enough to create a unit.
        d.findChild<QLineEdit*>(QStringLiteral("Lektionsname_Feld"))->setText(QStringLiteral("L"));
        d.OK_Click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(u.ui.meldungen.isEmpty());
        QCOMPARE(u.app.LetzteLektion, QStringLiteral("L"));
        QFile f(u.sprachOrdner() + QStringLiteral("/L.lek"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(),
                 QByteArray(
                     "\"V 3.0\" \"2026-12-12 09:05:07<<>>1986-02-13 00:00:00<<>>1986-02-13 00:00:00\"\r\n"));
    }

    void lektionAbgelehnt_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("aufPlatte"); // a file made before, not in the list
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stil");
        QTest::newRow("empty") << ""
                               << ""
                               << "The newunit's name is too short!" << 16;
        QTest::newRow("colon") << "a:b"
                               << "" << lektionZeichen << 48;
        QTest::newRow("quote") << "say \"hi\""
                               << "" << lektionZeichen << 48;
        // A leading dot, and the CRLF in the next row, get the character message even though
        // neither is among the listed characters.
        QTest::newRow("leading dot") << ".x"
                                     << "" << lektionZeichen << 48;
        QTest::newRow("pasted lines") << "one\r\ntwo"
                                      << "" << lektionZeichen << 48;
        QTest::newRow("listed, other case")
            << "LESSON 1"
            << ""
            << "An other unit with this name is existing by now. Choose an other name!" << 48;
        // The pre-made file holds "keep", and the end of the test checks that it is still there
        // and unchanged.
        QTest::newRow("only on disk") << "Lesson 2"
                                      << "Lesson 2.lek"
                                      << "An other unit or file has this name yet. Take another name!" << 48;
        QTest::newRow("only on disk, other case")
            << "lesson 2"
            << "Lesson 2.lek"
            << "An other unit or file has this name yet. Take another name!" << 48;
    }
    void lektionAbgelehnt() {
        QFETCH(QString, name);
        QFETCH(QString, aufPlatte);
        Umgebung u;
        if (!aufPlatte.isEmpty()) {
            QFile f(u.sprachOrdner() + u'/' + aufPlatte);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("keep");
        }
        // Snapshot of the folder, compared afterwards to show that a rejection creates nothing.
        const QStringList vorher = eintraege(u.sprachOrdner());

        frmNeueLektion d(u.app, QStringLiteral("Spanish"), {QStringLiteral("Lesson 1")});
        auto* feld = d.findChild<QLineEdit*>(QStringLiteral("Lektionsname_Feld"));
        feld->setText(name);
        d.OK_Click();

        QCOMPARE(u.ui.meldungen.size(), 1);
        QTEST(u.ui.meldungen.first().text, "text");
        QTEST(u.ui.meldungen.first().stil, "stil");
        QCOMPARE(u.ui.meldungen.first().titel, QStringLiteral("Create unit"));
        // 0 is the value QDialog::result() holds until the dialog is accepted or rejected.
        QCOMPARE(d.result(), 0);
        QCOMPARE(feld->text(), name);
        QCOMPARE(eintraege(u.sprachOrdner()), vorher);
        QVERIFY(u.app.LetzteLektion.isEmpty());
        if (!aufPlatte.isEmpty()) {
            QFile f(u.sprachOrdner() + u'/' + aufPlatte);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("keep"));
        }
    }

    void lektionLaengeAusIni() {
        Umgebung u;
        u.app.MaxLenUnitName = 6;
        frmNeueLektion d(u.app, QStringLiteral("Spanish"), {});
        auto* feld = d.findChild<QLineEdit*>(QStringLiteral("Lektionsname_Feld"));
        // keyClicks types one key at a time, so with MaxLenUnitName 6 everything after "Chapte" is
        // dropped.
        QTest::keyClicks(feld, QStringLiteral("Chapter 12"));
        QCOMPARE(feld->text(), QStringLiteral("Chapte"));
    }

    void lektionDanksagungen() {
        Umgebung u;
        frmNeueLektion d(u.app, QStringLiteral("Spanish"), {});
        d.findChild<QLineEdit*>(QStringLiteral("Lektionsname_Feld"))
            ->setText(QStringLiteral("QetuHQJATTQIPDK.ZNRP 3"));
        d.OK_Click();
        // A result of its own, with no message, no file and no LetzteLektion.
        QCOMPARE(d.result(), frmNeueLektion::Danksagungen);
        QVERIFY(u.ui.meldungen.isEmpty());
        QVERIFY(eintraege(u.sprachOrdner()).isEmpty());
        QVERIFY(u.app.LetzteLektion.isEmpty());
    }

    void lektionSpracheFehlt() {
        Umgebung u;
        // No folder exists for "Vanished", so creation fails with the generic message at stil 48
        // and the dialog stays open.
        frmNeueLektion d(u.app, QStringLiteral("Vanished"), {});
        d.findChild<QLineEdit*>(QStringLiteral("Lektionsname_Feld"))->setText(QStringLiteral("Lesson 1"));
        d.OK_Click();
        QCOMPARE(u.ui.letzterText(), QStringLiteral("Unit couldn't be created."));
        QCOMPARE(u.ui.meldungen.first().stil, 48);
        QCOMPARE(d.result(), 0);
    }
};

QTEST_MAIN(TestNeueLektion)
#include "tst_neuelektion.moc"
