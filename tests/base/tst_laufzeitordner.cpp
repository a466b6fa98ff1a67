#include "base/laufzeitordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// The runtime folder is unusable (XDG_RUNTIME_DIR unset and the platform's own fallback taken by a file),
// so the programs fall back to a folder of the user's own.
class TestLaufzeitordner : public QObject {
    Q_OBJECT

    QTemporaryDir tmp_;
    QByteArray altTmp_;
    QByteArray altLaufzeit_;

    static void zuruecksetzen(const char* name, const QByteArray& wert) {
        if (wert.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, wert);
    }

private slots:
    void init() {
        altTmp_ = qgetenv("TMPDIR");
        altLaufzeit_ = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(tmp_.path()));
        const passwd* benutzer = getpwuid(geteuid());
        QVERIFY(benutzer);
        QFile besetzt(tmp_.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(benutzer->pw_name)));
        QVERIFY(besetzt.open(QIODevice::WriteOnly));
    }
    void cleanup() {
        const QString ersatz = ErsatzLaufzeitordner(geteuid());
        if (::unlink(QFile::encodeName(ersatz).constData()) != 0)
            QDir(ersatz).removeRecursively();
        zuruecksetzen("TMPDIR", altTmp_);
        zuruecksetzen("XDG_RUNTIME_DIR", altLaufzeit_);
    }

    void eigenerOrdnerDesBenutzers() {
        const QString ordner = Laufzeitordner();
        QCOMPARE(ordner, tmp_.filePath(QStringLiteral("morvellanquist-%1").arg(geteuid())));
        struct stat info {};
        QCOMPARE(lstat(QFile::encodeName(ordner).constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(info.st_uid, geteuid());
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
    }

    void lockererOrdnerWirdEingeschraenkt() {
        const QString ordner = ErsatzLaufzeitordner(geteuid());
        QVERIFY(QDir().mkpath(ordner));
        QVERIFY(chmod(QFile::encodeName(ordner).constData(), 0777) == 0);
        QCOMPARE(Laufzeitordner(), ordner);
        QCOMPARE(QFileInfo(ordner).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
    }

    // Someone else put something under the user's fallback name: no folder, and no guard, rather than one
    // another user controls.
    void fremderName_data() {
        QTest::addColumn<bool>("verknuepfung");
        QTest::newRow("a link to another folder") << true;
        QTest::newRow("a file") << false;
    }
    void fremderName() {
        QFETCH(bool, verknuepfung);
        const QString ersatz = ErsatzLaufzeitordner(geteuid());
        if (verknuepfung) {
            QVERIFY(QDir().mkpath(tmp_.filePath(QStringLiteral("elsewhere"))));
            QVERIFY(QFile::link(tmp_.filePath(QStringLiteral("elsewhere")), ersatz));
        } else {
            QFile datei(ersatz);
            QVERIFY(datei.open(QIODevice::WriteOnly));
        }
        QCOMPARE(Laufzeitordner(), QString());
    }
};

QTEST_GUILESS_MAIN(TestLaufzeitordner)
#include "tst_laufzeitordner.moc"
