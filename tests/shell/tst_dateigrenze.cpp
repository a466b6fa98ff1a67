/*
 * Starts each of the two programs as a child process under a file-size limit of 0, with a private
 * home, its own XDG folders and the offscreen platform, and lets it run for up to three seconds. A
 * program still running after that is killed and passes. A program that ended by then must have
 * ended normally, not by a signal.
 */
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

// Both programs under a file-size limit of 0: every write they try fails with its error instead of
// ending the process (which would lose the work in memory).
class TestDateigrenze : public QObject {
    Q_OBJECT

private slots:
    void ueberlebtDieGrenze_data() {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QStringList>("argumente");
        // Each row names a program expected next to the test binary, together with its
        // command-line arguments.
        QTest::newRow("main program") << "morvellanquist" << QStringList{};
        QTest::newRow("screensaver") << "morvquilsaver" << QStringList{"/s"};
    }
    void ueberlebtDieGrenze() {
        QFETCH(QString, programm);
        QFETCH(QStringList, argumente);
        const QString pfad = QDir(QCoreApplication::applicationDirPath()).filePath(programm);
        // If the program is missing, the test fails here with its path as the message.
        QVERIFY2(QFile::exists(pfad), qPrintable(pfad));

        QTemporaryDir heim;
        QVERIFY(QDir(heim.path()).mkpath(QStringLiteral("run")));
        // Owner-only permissions, the mode expected of a runtime folder.
        QFile::setPermissions(heim.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("HOME"), heim.path());
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), heim.filePath(QStringLiteral("config")));
        umgebung.insert(QStringLiteral("XDG_DATA_HOME"), heim.filePath(QStringLiteral("data")));
        umgebung.insert(QStringLiteral("XDG_CACHE_HOME"), heim.filePath(QStringLiteral("cache")));
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), heim.filePath(QStringLiteral("run")));
        // The offscreen platform lets the programs start without a display.
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess p;
        p.setProcessEnvironment(umgebung);
        // Runs in the child before the program starts. Only the soft limit is lowered and the hard
        // limit from getrlimit is kept, so setrlimit succeeds without privileges. The limit
        // carries over into the started program.
        p.setChildProcessModifier([] {
            rlimit grenze{};
            getrlimit(RLIMIT_FSIZE, &grenze);
            grenze.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &grenze);
        });
        p.start(pfad, argumente);
        QVERIFY(p.waitForStarted());
        // Long enough to write its lock, its settings and the definitions.
        p.waitForFinished(3000);
        // A program still running after the wait has survived the limit, so it is killed. Only a
        // program that ended on its own is checked for a normal exit.
        const bool laeuft = p.state() == QProcess::Running;
        if (laeuft) {
            p.kill();
            p.waitForFinished();
        }
        QVERIFY2(laeuft || p.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("ended by signal %1").arg(p.exitCode())));
    }
};

QTEST_GUILESS_MAIN(TestDateigrenze)
#include "tst_dateigrenze.moc"
