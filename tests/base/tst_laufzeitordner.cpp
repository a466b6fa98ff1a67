#include "base/laufzeitordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// The runtime folder is unusable (XDG_RUNTIME_DIR unset, no session folder, and the platform's own fallback
// taken by a file), so the programs fall back to a folder of the user's own.
class TestLaufzeitordner : public QObject {
    Q_OBJECT

    QTemporaryDir tmp_;
    QByteArray altTmp_;
    QByteArray altLaufzeit_;

    // A session folder that this machine's own /run/user can't stand in for.
    QString keineSitzung() const { return tmp_.filePath(QStringLiteral("no session")); }

    // A folder of this user's, or of another user's (root's own "/" when the test does not run as root).
    QString ordner(const QString& name, bool meiner) const {
        if (!meiner && geteuid() != 0)
            return QStringLiteral("/");
        const QString pfad = tmp_.filePath(name);
        if (!QDir().mkpath(pfad) || chmod(QFile::encodeName(pfad).constData(), 0700) != 0)
            return {};
        if (!meiner && chown(QFile::encodeName(pfad).constData(), 65534, 65534) != 0)
            return {};
        return pfad;
    }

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
        for (const char* name : {"xdg", "session"})
            QDir(tmp_.filePath(QString::fromLatin1(name))).removeRecursively();
    }

    void eigenerOrdnerDesBenutzers() {
        const QString ordner = Laufzeitordner(keineSitzung());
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
        QCOMPARE(Laufzeitordner(keineSitzung()), ordner);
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
        QCOMPARE(Laufzeitordner(keineSitzung()), QString());
    }

    // Started through sudo or su, or from outside the session, the program has no XDG_RUNTIME_DIR or
    // another user's: it still finds the lock of the user's session, so that it never runs twice on the same
    // settings and data.
    void sitzungsordner_data() {
        QTest::addColumn<QString>("xdg");      // XDG_RUNTIME_DIR: "", "mine", "another user's"
        QTest::addColumn<QString>("sitzung");  // the session folder: "mine", "another user's", "missing"
        QTest::addColumn<QString>("erwartet"); // "xdg", "session", "fallback"
        QTest::newRow("unset, the session's folder there") << ""
                                                           << "mine"
                                                           << "session";
        QTest::newRow("another user's, the session's folder there") << "another user's"
                                                                    << "mine"
                                                                    << "session";
        QTest::newRow("the user's own counts first") << "mine"
                                                     << "mine"
                                                     << "xdg";
        QTest::newRow("unset, no session") << ""
                                           << "missing"
                                           << "fallback";
        QTest::newRow("unset, the session folder another user's") << ""
                                                                  << "another user's"
                                                                  << "fallback";
    }
    void sitzungsordner() {
        QFETCH(QString, xdg);
        QFETCH(QString, sitzung);
        QFETCH(QString, erwartet);
        const QString xdgOrdner = xdg.isEmpty() ? QString() : ordner(QStringLiteral("xdg"), xdg == u"mine");
        if (!xdg.isEmpty()) {
            QVERIFY(!xdgOrdner.isEmpty());
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(xdgOrdner));
        }
        const QString sitzungsOrdner =
            sitzung == u"missing" ? keineSitzung() : ordner(QStringLiteral("session"), sitzung == u"mine");
        QVERIFY(!sitzungsOrdner.isEmpty());
        const QString ergebnis = erwartet == u"xdg"       ? xdgOrdner
                                 : erwartet == u"session" ? sitzungsOrdner
                                                          : ErsatzLaufzeitordner(geteuid());
        QCOMPARE(Laufzeitordner(sitzungsOrdner), ergebnis);
    }
};

QTEST_GUILESS_MAIN(TestLaufzeitordner)
#include "tst_laufzeitordner.moc"
