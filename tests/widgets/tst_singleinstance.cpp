#include "zweiterstart.h"

#include <QApplication>

// Besides "--zweite <name>", the test program started as "--halten <name>" takes the lock and waits to be
// killed.
namespace {

int sperreHalten(const QString& name) {
    SingleInstance instanz(name);
    std::printf("%s\n", instanz.sichern() ? "gesperrt" : "besetzt");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

QString eindeutigerName() {
    return QStringLiteral("MorvquilMutexTest%1").arg(QCoreApplication::applicationPid());
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void zweiterStartHebtHauptfenster() {
        SingleInstance erste(eindeutigerName());
        QVERIFY(erste.sichern());
        int anfragen = 0;
        erste.setNachVorne([&] {
            ++anfragen;
            return true;
        });
        QCOMPARE(andererProzess("--zweite", eindeutigerName()), QStringList{"ende"});
        QCOMPARE(anfragen, 1);
    }

    void zweiterStartOhneHauptfenster() {
        SingleInstance erste(eindeutigerName());
        QVERIFY(erste.sichern());
        erste.setNachVorne([] { return false; });
        QCOMPARE(andererProzess("--zweite", eindeutigerName()),
                 (QStringList{"ende", "Morvellanquist is already running.|16|Morvellanquist"}));
    }

    void alleinLaeuftWeiter() {
        QCOMPARE(andererProzess("--zweite", eindeutigerName()), QStringList{"weiter"});
    }

    // A process that died holding the lock does not block the next start.
    void sperreEinesAbgestuerztenProzesses() {
        QProcess halter;
        halter.start(QCoreApplication::applicationFilePath(), {"--halten", eindeutigerName()});
        QVERIFY(halter.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(halter.canReadLine(), 10000);
        QCOMPARE(halter.readLine().trimmed(), QByteArray("gesperrt"));
        SingleInstance waehrenddessen(eindeutigerName());
        QVERIFY(!waehrenddessen.sichern());

        halter.kill();
        QVERIFY(halter.waitForFinished());
        SingleInstance danach(eindeutigerName());
        QVERIFY(danach.sichern());
        int anfragen = 0;
        danach.setNachVorne([&] { return ++anfragen > 0; });
        QCOMPARE(andererProzess("--zweite", eindeutigerName()), QStringList{"ende"});
        QCOMPARE(anfragen, 1);
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--zweite") == 0)
        return zweiteInstanz(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--halten") == 0)
        return sperreHalten(QString::fromLocal8Bit(argv[2]));
    TestSingleInstance t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_singleinstance.moc"
