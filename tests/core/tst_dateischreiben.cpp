#include "core/dateischreiben.h"
#include "dateihilfen.h"
#include "testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <vector>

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

    // Many files replaced together: each as a single save would, a .bak where asked, permissions kept,
    // nothing left beside them.
    void sammelersetzung() {
        TestEnv env;
        const QString a = env.pfad("a.lek");
        const QString b = env.pfad("b.lek");
        const QString c = env.pfad("c.lek");
        dateiSchreiben(a, "old a");
        dateiSchreiben(b, "old b");
        const auto rechte = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QFile::setPermissions(a, rechte);
        Sammelersetzung stapel;
        stapel.hinzufuegen(a, "new a", false);
        stapel.hinzufuegen(b, "new b", true);
        stapel.hinzufuegen(c, "new c", false);
        QCOMPARE(dateiLesen(a), QByteArray("old a")); // nothing replaced before the end
        QCOMPARE(stapel.abschliessen(), std::vector<Schreibfehler>(3, Schreibfehler::Keiner));
        QCOMPARE(dateiLesen(a), QByteArray("new a"));
        QCOMPARE(dateiLesen(b), QByteArray("new b"));
        QCOMPARE(dateiLesen(SicherungPfad(b)), QByteArray("old b"));
        QCOMPARE(dateiLesen(c), QByteArray("new c"));
        QCOMPARE(QFile::permissions(a) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), rechte);
        QCOMPARE(alleDateien(env.pfad()), (QStringList{"a.lek", "b.lek", "b.lek.bak", "c.lek"}));
    }

    // A file that fails keeps its old content and gets its own answer; the others are replaced.
    void sammelersetzungMitFehlschlag() {
        TestEnv env;
        const QString klein = env.pfad("small.lek");
        const QString gross = env.pfad("large.lek");
        dateiSchreiben(klein, "old");
        dateiSchreiben(gross, "old");
        const auto antworten = mitGroessengrenze(1024, [&] {
            Sammelersetzung stapel;
            stapel.hinzufuegen(gross, QByteArray(64 * 1024, 'x'), false);
            stapel.hinzufuegen(klein, "new", false);
            return stapel.abschliessen();
        });
        QCOMPARE(antworten, (std::vector<Schreibfehler>{Schreibfehler::DatentraegerVoll, Schreibfehler::Keiner}));
        QCOMPARE(dateiLesen(gross), QByteArray("old"));
        QCOMPARE(dateiLesen(klein), QByteArray("new"));
        QCOMPARE(alleDateien(env.pfad()), (QStringList{"large.lek", "small.lek"}));
    }

    // A batch given up before its end replaces nothing and leaves nothing behind.
    void sammelersetzungAufgegeben() {
        TestEnv env;
        const QString a = env.pfad("a.lek");
        dateiSchreiben(a, "old");
        {
            Sammelersetzung stapel;
            stapel.hinzufuegen(a, "new", false);
            stapel.hinzufuegen(env.pfad("b.lek"), "new", false);
        }
        QCOMPARE(dateiLesen(a), QByteArray("old"));
        QCOMPARE(alleDateien(env.pfad()), QStringList{"a.lek"});
    }
};

QTEST_GUILESS_MAIN(TestDateischreiben)
#include "tst_dateischreiben.moc"
