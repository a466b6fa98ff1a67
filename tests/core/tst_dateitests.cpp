/*
 * Tests the checks declared in core/dateitests.h: DateiattributSetzen writes an attribute value
 * onto a file or folder through the fixture's app state, IstSchreibgeschuetzt reads back whether a
 * path counts as write-protected, and NameGueltig judges a bare name. Each attribute test builds a
 * fresh AppFixture, whose folder supplies the paths and whose ui collects messages, so an empty
 * message list shows that no dialog was raised. main runs the class through
 * Testausgang::ausfuehren with a QCoreApplication rather than through the usual QTest macro.
 */
#include "core/dateitests.h"

#include "appfixture.h"
#include "testausgang.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

class TestDateitests : public QObject {
    Q_OBJECT

private slots:
    // Tests run as root, who may write anything: the attribute must come from the mode bits.
    void schreibschutzEinerDatei_data() {
        QTest::addColumn<int>("attribute");
        QTest::addColumn<bool>("geschuetzt");
        // Only the rows whose value has bit 1 set expect protection; the other bits must neither
        // add it nor take it away.
        QTest::newRow("read-only") << 1 << true;
        QTest::newRow("read-only hidden system archive") << 1 + 2 + 4 + 32 << true;
        QTest::newRow("normal") << 0 << false;
        QTest::newRow("hidden alone") << 2 << false;
    }
    void schreibschutzEinerDatei() {
        QFETCH(int, attribute);
        QFETCH(bool, geschuetzt);
        AppFixture f;
        const QString datei = f.env.pfad("Wörter neu.lek");
        // The temporary QFile only creates an empty file and is closed at the end of the
        // statement.
        QFile(datei).open(QIODevice::WriteOnly);
        QCOMPARE(DateiattributSetzen(f.st, datei, 1), 1); // start protected, so that clearing is tested too
        QCOMPARE(DateiattributSetzen(f.st, datei, attribute), 1);
        QCOMPARE(IstSchreibgeschuetzt(datei), geschuetzt);
        // The owner write bit must agree with the expected state, so the protection is checked in
        // the mode itself and not only through IstSchreibgeschuetzt.
        QCOMPARE(bool(QFile::permissions(datei) & QFileDevice::WriteOwner), !geschuetzt);
        QVERIFY(f.ui.meldungen.isEmpty());
    }

    // A protected language folder guards itself, not the unit files in it.
    void schreibschutzEinesOrdners() {
        AppFixture f;
        const QString ordner = f.env.pfad("Français.spr");
        QDir().mkpath(ordner);
        // A fresh folder starts unprotected, so the later true answers come from the attribute.
        QCOMPARE(IstSchreibgeschuetzt(ordner), false);
        const int ergebnis = DateiattributSetzen(f.st, ordner, 1);
        if (ergebnis == 0) { // a file system without extended attributes
            QCOMPARE(f.ui.letzterText(), QString("The attribute couldn't be set!"));
            MORV_NICHT_HIER("no extended attributes here");
        }
        QCOMPARE(IstSchreibgeschuetzt(ordner), true);
        // A trailing slash names the same folder and must give the same answer.
        QCOMPARE(IstSchreibgeschuetzt(ordner + "/"), true);
        QFile lektion(ordner + "/Unit.lek");
        QVERIFY(lektion.open(QIODevice::WriteOnly));
        lektion.close();
        // The unit file could still be created inside the protected folder, and it does not
        // inherit the folder's protection.
        QCOMPARE(IstSchreibgeschuetzt(lektion.fileName()), false);
        QCOMPARE(DateiattributSetzen(f.st, ordner, 0), 1);
        QCOMPARE(IstSchreibgeschuetzt(ordner), false);
        QCOMPARE(DateiattributSetzen(f.st, ordner, 0), 1); // clearing twice is no error
    }

    void fehlenderPfad() {
        AppFixture f;
        // A missing path and an empty string both read as unprotected.
        QCOMPARE(IstSchreibgeschuetzt(f.env.pfad("fehlt.lek")), false);
        QCOMPARE(IstSchreibgeschuetzt(""), false);
        // Setting an attribute on a missing path still returns 1, and it must neither create the
        // file nor raise a message.
        QCOMPARE(DateiattributSetzen(f.st, f.env.pfad("fehlt.lek"), 1), 1);
        QVERIFY(!QFile::exists(f.env.pfad("fehlt.lek")));
        QVERIFY(f.ui.meldungen.isEmpty());
    }

    void nameGueltig_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("letters digits blanks") << "Unit 12 neu" << true;
        QTest::newRow("umlauts") << QString::fromUtf8("Wörter für Übung") << true;
        // An empty name and a dot inside the name pass; only forbidden characters, a leading dot,
        // a tab or a line break fail in these rows.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("dot inside") << "v1.2" << true;
        // Each forbidden character gets its own row, named by the character and placed between two
        // letters.
        for (const char* c : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
            QTest::newRow(c) << QString("a%1b").arg(c) << false;
        QTest::newRow("leading dot hides it") << ".geheim" << false;
        QTest::newRow("tab") << "a\tb" << false;
        QTest::newRow("line break") << "a\nb" << false;
    }
    void nameGueltig() {
        QFETCH(QString, name);
        QFETCH(bool, gueltig);
        QCOMPARE(NameGueltig(name), gueltig);
    }
};

int main(int argc, char** argv) {
    return Testausgang::ausfuehren<QCoreApplication, TestDateitests>(argc, argv);
}
#include "tst_dateitests.moc"
