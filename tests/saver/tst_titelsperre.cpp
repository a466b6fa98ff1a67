/*
 * Checks Titelsperre, a lock per window title inside a folder: while the first lock lives, a
 * second one with the same title is refused, and a different title gets its own. A folder that
 * does not exist still lets the lock be obtained.
 */
#include "saver/titelsperre.h"

#include <QTemporaryDir>
#include <QTest>

class TestTitelsperre : public QObject {
    Q_OBJECT

private slots:
    void einSchonerJeArt() {
        QTemporaryDir ordner;
        // erster lives to the end of the test, so the refusal below meets a held lock.
        const Titelsperre erster(QStringLiteral("Morvellanquist Word-Screensaver"), ordner.path());
        QVERIFY(erster.erhalten());
        QVERIFY(erster.pfad().startsWith(ordner.path() + u'/'));
        QVERIFY(!Titelsperre(QStringLiteral("Morvellanquist Word-Screensaver"), ordner.path()).erhalten());
        QVERIFY(
            Titelsperre(QStringLiteral("Morvellanquist Word-Screensaver Preview"), ordner.path()).erhalten());
    }

    // A lock that cannot be made does not keep the screensaver from running.
    void ohneOrdnerLaeuftErTrotzdem() {
        QVERIFY(Titelsperre(QStringLiteral("Morvellanquist Word-Screensaver"),
                            QStringLiteral("/nonexistent/folder"))
                    .erhalten());
    }
};

QTEST_GUILESS_MAIN(TestTitelsperre)
#include "tst_titelsperre.moc"
