/*
 * Tests the single-instance lock, and the requests its holder answers, by starting this same
 * program again as another process. main hands "--zweite <name>" to zweiteInstanz and "--halten
 * <name>" to sperreHalten before any test runs, and runs the tests otherwise. Each test names the
 * lock after its own process id and compares the list andererProzess returns with what the
 * holder's bring-to-front callback saw.
 */
#include "wartefrist.h"
#include "zweiterstart.h"

#include <QApplication>
#include <QLocalSocket>

// Besides "--zweite <name>", the test program started as "--halten <name>" takes the lock and waits to be
// killed.
namespace {

// Reports on stdout whether it got the lock; the flush lets the parent's canReadLine see the line
// at once, and exec keeps the lock held until the parent kills the process.
int sperreHalten(const QString& name) {
    SingleInstance instanz(name);
    std::printf("%s\n", instanz.sichern() == SingleInstance::Sicherung::Erhalten ? "gesperrt" : "besetzt");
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
        QCOMPARE(erste.sichern(), SingleInstance::Sicherung::Erhalten);
        int anfragen = 0;
        erste.setNachVorne([&] {
            ++anfragen;
            return true;
        });
        // The second start asks the holder to come to the front: the callback runs once and the
        // second start ends.
        QCOMPARE(andererProzess("--zweite", eindeutigerName()), QStringList{"ende"});
        QCOMPARE(anfragen, 1);
    }

    void zweiterStartOhneHauptfenster() {
        SingleInstance erste(eindeutigerName());
        QCOMPARE(erste.sichern(), SingleInstance::Sicherung::Erhalten);
        // When no window can be raised, the second start still ends, and its result also carries
        // the message it showed.
        erste.setNachVorne([] { return false; });
        QCOMPARE(andererProzess("--zweite", eindeutigerName()),
                 (QStringList{"ende", "Morvellanquist is already running.|16|Morvellanquist"}));
    }

    void alleinLaeuftWeiter() {
        // With no holder of the lock, the second start goes on.
        QCOMPARE(andererProzess("--zweite", eindeutigerName()), QStringList{"weiter"});
    }

    // A process that died holding the lock does not block the next start.
    void sperreEinesAbgestuerztenProzesses() {
        QProcess halter;
        halter.start(QCoreApplication::applicationFilePath(), {"--halten", eindeutigerName()});
        QVERIFY(halter.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(halter.canReadLine(), Wartefrist);
        QCOMPARE(halter.readLine().trimmed(), QByteArray("gesperrt"));
        SingleInstance waehrenddessen(eindeutigerName());
        QCOMPARE(waehrenddessen.sichern(), SingleInstance::Sicherung::Besetzt);

        // kill ends the holder with no cleanup of its own, as a crash would; the lock must then be
        // free, and the new holder must answer a second start.
        halter.kill();
        QVERIFY(halter.waitForFinished());
        SingleInstance danach(eindeutigerName());
        QCOMPARE(danach.sichern(), SingleInstance::Sicherung::Erhalten);
        int anfragen = 0;
        danach.setNachVorne([&] { return ++anfragen > 0; });
        QCOMPARE(andererProzess("--zweite", eindeutigerName()), QStringList{"ende"});
        QCOMPARE(anfragen, 1);
    }

    // A lock that cannot be made (its folder is gone) must not keep the user from starting the program.
    void ohneSperreGehtDerStartWeiter() {
        // A runtime folder that does not exist makes the lock impossible, which sichern reports as
        // OhneSchutz.
        SingleInstance instanz(eindeutigerName(), QStringLiteral("/nonexistent/runtime/folder"));
        QCOMPARE(instanz.sichern(), SingleInstance::Sicherung::OhneSchutz);
        ScriptedUi ui;
        AppState st;
        st.setUi(&ui);
        SingleInstance nochmal(eindeutigerName(), QStringLiteral("/nonexistent/runtime/folder"));
        // In that case EinzigeInstanz lets the start go on and shows no message.
        QVERIFY(EinzigeInstanz(st, nochmal));
        QVERIFY(ui.meldungen.isEmpty());
    }

    // A request is one short line: a flood without a line end ends the connection unanswered.
    void langeAnfrageBeendetDieVerbindung() {
        SingleInstance erste(eindeutigerName());
        QCOMPARE(erste.sichern(), SingleInstance::Sicherung::Erhalten);
        int anfragen = 0;
        erste.setNachVorne([&] { return ++anfragen > 0; });
        QLocalSocket socket;
        socket.connectToServer(erste.pfad());
        QVERIFY(socket.waitForConnected(Wartefrist));
        socket.write(QByteArray(1024 * 1024, 'x'));
        // The connection must close sooner than AnfrageWartezeitMs less one second, so the missing
        // line end in the 1 MiB write ends it, not the request timeout.
        QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState,
                                  SingleInstance::AnfrageWartezeitMs - 1000);
        QCOMPARE(socket.readAll(), QByteArray());
        QCOMPARE(anfragen, 0);
        // The guard still answers a proper request.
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
