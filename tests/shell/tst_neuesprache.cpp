/*
 * Drives frmNeueSprache in the same way as the unit dialog test. A successful creation makes a
 * "<name>.spr" folder under BenutzerPfad and sets LetzteSprache. Every rejection shows one message
 * titled "Create language" and keeps the field text, the folder listing and the earlier
 * LetzteSprache. Further cases cover MaxLenLanguageName, a user folder that is gone, and
 * cancelling.
 */
#include "shell/frmneuesprache.h"

#include "namensdialogtest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString spracheZeichen = QStringLiteral(
    "The language couldn't be created. In the language's name following chars may not occur: \\/:*?\"<>|");
const QString spracheVorhanden =
    QStringLiteral("An other language or directory with this name is existing by now. Choose an other name!");

} // namespace

class TestNeueSprache : public QObject {
    Q_OBJECT

    using Umgebung = NamensdialogUmgebung;

private slots:
    void spracheAnlegen() {
        Umgebung u;
        frmNeueSprache d(u.app, {QStringLiteral("French"), QStringLiteral("Spanish")});
        QCOMPARE(d.windowTitle(), QStringLiteral("Create language"));
        QCOMPARE(d.findChild<QWidget*>(QStringLiteral("lblInfo"))->property("text").toString(),
                 QStringLiteral("Enter a name for the language"));
        // OK is the default button, so Enter in the name field triggers it.
        QVERIFY(d.findChild<QPushButton*>(QStringLiteral("OK"))->isDefault());
        auto* feld = d.findChild<QLineEdit*>(QStringLiteral("Sprachenname_Feld"));
        // Blanks and a dot inside the name are allowed; the "leading dot" row shows that only a
        // leading dot is rejected.
        feld->setText(QStringLiteral("Old Norse 2.0"));
        d.OK_Click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(u.ui.meldungen.isEmpty());
        QVERIFY(QFileInfo(u.app.BenutzerPfad + QStringLiteral("/Old Norse 2.0.spr")).isDir());
        QCOMPARE(u.app.LetzteSprache, QStringLiteral("Old Norse 2.0"));
    }

    void spracheAbgelehnt_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("aufPlatte"); // a folder made before, not in the list
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stil");
        QTest::newRow("empty") << ""
                               << ""
                               << "The new language's name is too short!" << 16;
        QTest::newRow("question mark") << "Why?"
                                       << "" << spracheZeichen << 48;
        QTest::newRow("slash") << "a/b"
                               << "" << spracheZeichen << 48;
        QTest::newRow("pipe") << "a|b"
                              << "" << spracheZeichen << 48;
        QTest::newRow("leading dot") << ".hidden"
                                     << "" << spracheZeichen << 48;
        // A newline or a tab gets the character message, though neither is among the listed
        // characters.
        QTest::newRow("pasted lines") << "two\nlines"
                                      << "" << spracheZeichen << 48;
        QTest::newRow("tab") << "a\tb"
                             << "" << spracheZeichen << 48;
        QTest::newRow("listed, other case") << "fRENCH"
                                            << "" << spracheVorhanden << 48;
        QTest::newRow("only on disk") << "Greek"
                                      << "Greek.spr" << spracheVorhanden << 48;
        // A folder made as "Greek.spr" also blocks "GREEK", so the disk check ignores case as the
        // list check does.
        QTest::newRow("only on disk, other case") << "GREEK"
                                                  << "Greek.spr" << spracheVorhanden << 48;
    }
    void spracheAbgelehnt() {
        QFETCH(QString, name);
        QFETCH(QString, aufPlatte);
        Umgebung u;
        if (!aufPlatte.isEmpty())
            QVERIFY(QDir(u.app.BenutzerPfad).mkdir(aufPlatte));
        const QStringList vorher = eintraege(u.app.BenutzerPfad);
        // Set before the dialog opens, so the final check proves that a rejection leaves it
        // unchanged.
        u.app.LetzteSprache = QStringLiteral("French");

        frmNeueSprache d(u.app, {QStringLiteral("French"), QStringLiteral("Spanish")});
        auto* feld = d.findChild<QLineEdit*>(QStringLiteral("Sprachenname_Feld"));
        feld->setText(name);
        d.OK_Click();

        QCOMPARE(u.ui.meldungen.size(), 1);
        QTEST(u.ui.meldungen.first().text, "text");
        QTEST(u.ui.meldungen.first().stil, "stil");
        QCOMPARE(u.ui.meldungen.first().titel, QStringLiteral("Create language"));
        QCOMPARE(d.result(), 0);
        QCOMPARE(feld->text(), name);
        QCOMPARE(eintraege(u.app.BenutzerPfad), vorher);
        QCOMPARE(u.app.LetzteSprache, QStringLiteral("French"));
    }

    void spracheLaengeAusIni() {
        Umgebung u;
        u.app.MaxLenLanguageName = 8;
        frmNeueSprache d(u.app, {});
        auto* feld = d.findChild<QLineEdit*>(QStringLiteral("Sprachenname_Feld"));
        QTest::keyClicks(feld, QStringLiteral("Portuguese"));
        // With MaxLenLanguageName 8, "Portuguese" is cut to "Portugue", and OK creates the folder
        // from that cut text.
        QCOMPARE(feld->text(), QStringLiteral("Portugue"));
        d.OK_Click();
        QVERIFY(QFileInfo(u.app.BenutzerPfad + QStringLiteral("/Portugue.spr")).isDir());
    }

    void spracheOrdnerFehlt() {
        Umgebung u;
        // With BenutzerPfad set to the "gone" path, creation must fail with the generic message at
        // stil 48 and leave LetzteSprache empty.
        u.app.BenutzerPfad = u.env.pfad(QStringLiteral("gone"));
        frmNeueSprache d(u.app, {});
        d.findChild<QLineEdit*>(QStringLiteral("Sprachenname_Feld"))->setText(QStringLiteral("Latin"));
        d.OK_Click();
        QCOMPARE(u.ui.letzterText(), QStringLiteral("The language couldn't be created."));
        QCOMPARE(u.ui.meldungen.first().stil, 48);
        QCOMPARE(d.result(), 0);
        QVERIFY(u.app.LetzteSprache.isEmpty());
    }

    void abbrechenAendertNichts() {
        Umgebung u;
        frmNeueSprache d(u.app, {});
        d.findChild<QLineEdit*>(QStringLiteral("Sprachenname_Feld"))->setText(QStringLiteral("Latin"));
        // Cancelling gives Rejected and creates no "Latin.spr" folder, even with a valid name
        // typed in.
        d.findChild<QPushButton*>(QStringLiteral("Abbrechen"))->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(!QFileInfo::exists(u.app.BenutzerPfad + QStringLiteral("/Latin.spr")));
    }
};

QTEST_MAIN(TestNeueSprache)
#include "tst_neuesprache.moc"
