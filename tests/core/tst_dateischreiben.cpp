#include "core/dateischreiben.h"
#include "dateihilfen.h"
#include "testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

class TestDateischreiben : public QObject {
    Q_OBJECT

private slots:
    // The temporary file is hidden and never taken for a unit, a language or the protocol.
    void temporaerName_data() {
        QTest::addColumn<QString>("datei");
        QTest::newRow("unit") << "French.spr/Lesson 1.lek";
        QTest::newRow("protocol") << "Protocol.prk";
        QTest::newRow("definitions") << "Morvquil.ini";
    }
    void temporaerName() {
        QFETCH(QString, datei);
        const QString pfad = QStringLiteral("/data/") + datei;
        const QFileInfo temporaer(TemporaerPfad(pfad));
        QCOMPARE(temporaer.path(), QFileInfo(pfad).path());
        QVERIFY(temporaer.fileName().startsWith(u'.'));
        QVERIFY(temporaer.fileName().contains(QFileInfo(pfad).fileName()));
        for (const QString& muster : {QStringLiteral("*.lek"), QStringLiteral("*.spr"),
                                      QStringLiteral("Protocol.prk"), QStringLiteral("*.bak")})
            QVERIFY(!QDir::match(muster, temporaer.fileName()));
    }

    // A temporary file left by a save that was killed goes with the next save of that file.
    void alteTemporaerdateiEntfernt() {
        TestEnv env;
        const QString pfad = env.pfad("unit.lek");
        dateiSchreiben(pfad, "old");
        dateiSchreiben(TemporaerPfad(pfad), "left by a killed save");
        dateiSchreiben(TemporaerPfad(env.pfad("other.lek")), "another file's");
        QCOMPARE(DateiSicherSchreiben(pfad, "new"), Schreibfehler::Keiner);
        QCOMPARE(dateiLesen(pfad), QByteArray("new"));
        QCOMPARE(alleDateien(env.pfad()),
                 (QStringList{QFileInfo(TemporaerPfad(env.pfad("other.lek"))).fileName(), "unit.lek"}));
    }

    void fehlschlagLaesstNichtsZurueck() {
        TestEnv env;
        const QString pfad = env.pfad("unit.lek");
        dateiSchreiben(pfad, "old");
        const QByteArray gross(64 * 1024, 'x');
        QCOMPARE(mitGroessengrenze(1024, [&] { return DateiSicherSchreiben(pfad, gross); }),
                 Schreibfehler::DatentraegerVoll);
        QCOMPARE(dateiLesen(pfad), QByteArray("old"));
        QCOMPARE(alleDateien(env.pfad()), QStringList{"unit.lek"});
    }

    void rechteBleiben() {
        TestEnv env;
        const QString pfad = env.pfad("unit.lek");
        dateiSchreiben(pfad, "old");
        const auto rechte = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QFile::setPermissions(pfad, rechte);
        QCOMPARE(DateiSicherSchreiben(pfad, "new"), Schreibfehler::Keiner);
        QCOMPARE(QFile::permissions(pfad) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), rechte);
    }

    // The new copy is written beside the older one, which it replaces only when complete.
    void sicherungErsetztErstWennVollstaendig() {
        TestEnv env;
        const QString pfad = env.pfad("unit.lek");
        const QByteArray inhalt(8 * 1024, 'u');
        dateiSchreiben(pfad, inhalt);
        dateiSchreiben(SicherungPfad(pfad), "older copy");
        QCOMPARE(mitGroessengrenze(1024, [&] { return DateiErsetzen(pfad, "new", true); }),
                 Schreibfehler::DatentraegerVoll);
        QCOMPARE(dateiLesen(SicherungPfad(pfad)), QByteArray("older copy"));
        QCOMPARE(dateiLesen(pfad), inhalt);
        QCOMPARE(alleDateien(env.pfad()), (QStringList{"unit.lek", "unit.lek.bak"}));

        QCOMPARE(DateiErsetzen(pfad, "new", true), Schreibfehler::Keiner);
        QCOMPARE(dateiLesen(SicherungPfad(pfad)), inhalt);
        QCOMPARE(dateiLesen(pfad), QByteArray("new"));
    }

    void durchVerknuepfungGeschrieben() {
        TestEnv env;
        const QString ziel = env.pfad("real.lek");
        dateiSchreiben(ziel, "old");
        QVERIFY(QFile::link(ziel, env.pfad("link.lek")));
        QCOMPARE(DateiSicherSchreiben(env.pfad("link.lek"), "new"), Schreibfehler::Keiner);
        QVERIFY(QFileInfo(env.pfad("link.lek")).isSymLink());
        QCOMPARE(dateiLesen(ziel), QByteArray("new"));
    }
};

QTEST_GUILESS_MAIN(TestDateischreiben)
#include "tst_dateischreiben.moc"
