/*
 * Checks Existiert against a fresh temporary folder holding one file, one hidden file and one
 * folder, whose names carry blanks or non-ASCII letters. Bare roots and slashes must not count as
 * existing. A trailing slash passes for the folder but not for the file. Wildcards match hidden
 * names too, and a path below a missing folder fails.
 */
#include "base/dateitest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestDateitest : public QObject {
    Q_OBJECT

private slots:
    void existiert_data() {
        QTest::addColumn<QString>("relativ"); // below a fresh folder; "" alone means the folder
        QTest::addColumn<bool>("absolut");    // the text as it stands, not below the folder
        QTest::addColumn<bool>("erwartet");
        QTest::newRow("empty text") << "" << true << false;
        QTest::newRow("root alone") << "/" << true << false;
        QTest::newRow("backslash alone") << "\\" << true << false;
        QTest::newRow("double slash") << "//" << true << false;
        QTest::newRow("file") << "Wörter neu.lek" << false << true;
        QTest::newRow("hidden file") << ".versteckt" << false << true;
        QTest::newRow("folder") << "Fran çais.spr" << false << true;
        QTest::newRow("folder with trailing slash") << "Fran çais.spr/" << false << true;
        QTest::newRow("file with trailing slash") << "Wörter neu.lek/" << false << false;
        QTest::newRow("missing") << "fehlt.lek" << false << false;
        QTest::newRow("wildcard matches") << "*.lek" << false << true;
        QTest::newRow("wildcard matches hidden") << ".vers?eckt" << false << true;
        QTest::newRow("wildcard without match") << "*.prk" << false << false;
        QTest::newRow("below a missing folder") << "fehlt/x.lek" << false << false;
    }
    void existiert() {
        QFETCH(QString, relativ);
        QFETCH(bool, absolut);
        QFETCH(bool, erwartet);
        QTemporaryDir dir;
        // Each QFile temporary is opened for writing only to create an empty file; it closes when
        // the statement ends.
        QFile(dir.filePath("Wörter neu.lek")).open(QIODevice::WriteOnly);
        QFile(dir.filePath(".versteckt")).open(QIODevice::WriteOnly);
        QDir(dir.path()).mkdir("Fran çais.spr");
        // Absolute rows pass their text unchanged, so the empty row asks about an empty path, not
        // about the folder.
        QCOMPARE(Existiert(absolut ? relativ : dir.path() + '/' + relativ), erwartet);
    }
};

QTEST_GUILESS_MAIN(TestDateitest)
#include "tst_dateitest.moc"
