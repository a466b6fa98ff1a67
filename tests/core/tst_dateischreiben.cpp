#include "core/dateischreiben.h"
#include "core/ersetzungsdatei.h"
#include "dateihilfen.h"
#include "testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <memory>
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

    // Names up to the file system's limit: the temporary name always fits it, still names its target
    // alone, and a save through it works and removes what a killed save left under it.
    void langerName_data() {
        QTest::addColumn<QString>("name");
        const auto lang = [](const QString& teil, int bytes) {
            QString n;
            while (QFile::encodeName(n + teil + QStringLiteral(".lek")).size() <= bytes)
                n += teil;
            while (QFile::encodeName(n + QStringLiteral(".lek")).size() < bytes)
                n += u'x';
            return n + QStringLiteral(".lek");
        };
        for (int bytes : {241, 242, 243, 250, 254, 255})
            QTest::addRow("%d bytes", bytes) << lang(QStringLiteral("a"), bytes);
        QTest::newRow("255 bytes, two-byte letters") << lang(QStringLiteral("ü"), 255);
        QTest::newRow("254 bytes, three-byte letters") << lang(QStringLiteral("語"), 254);
        QTest::newRow("255 bytes, four-byte letters") << lang(QStringLiteral("😀"), 255);
    }
    void langerName() {
        QFETCH(QString, name);
        TestEnv env;
        const QString pfad = env.pfad(name);
        const QString temporaer = TemporaerPfad(pfad);
        const QString tname = QFileInfo(temporaer).fileName();
        QCOMPARE(QFileInfo(temporaer).path(), env.pfad());
        QVERIFY2(QFile::encodeName(tname).size() <= 255, qPrintable(tname));
        QVERIFY(tname.startsWith(u'.') && tname.endsWith(QStringLiteral(".morvquil-tmp")));
        QVERIFY(!tname.contains(QChar::ReplacementCharacter));
        QCOMPARE(QFile::decodeName(QFile::encodeName(tname)), tname);
        // Another name of the same start gets another temporary file.
        const QString nachbar = env.pfad(name.left(name.size() - 5) + QStringLiteral("y.lek"));
        QVERIFY(TemporaerPfad(nachbar) != temporaer);
        QCOMPARE(TemporaerPfad(pfad), temporaer);

        dateiSchreiben(pfad, "old");
        QCOMPARE(dateiLesen(pfad), QByteArray("old"));
        dateiSchreiben(temporaer, "left by a killed save");
        QCOMPARE(dateiLesen(temporaer), QByteArray("left by a killed save"));
        QCOMPARE(DateiSicherSchreiben(pfad, "new"), Schreibfehler::Keiner);
        QCOMPARE(dateiLesen(pfad), QByteArray("new"));
        QCOMPARE(alleDateien(env.pfad()), QStringList{name});
    }

    // A file dropped after a newer write of the same target has taken the temporary name (a download
    // cancelled while its data was being synced elsewhere) leaves the newer one alone.
    void spaetVerworfen() {
        TestEnv env;
        const QString pfad = env.pfad("a.zip");
        auto alt = std::make_unique<Ersetzungsdatei>(pfad);
        QVERIFY(alt->schreiben("old"));
        Ersetzungsdatei neu(pfad);
        QVERIFY(neu.schreiben("new"));
        alt.reset();
        QCOMPARE(neu.abschliessen(), Schreibfehler::Keiner);
        QCOMPARE(dateiLesen(pfad), QByteArray("new"));
        QCOMPARE(alleDateien(env.pfad()), QStringList{"a.zip"});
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

    // So does the working folder of a killed export, with what it holds.
    void alterArbeitsordnerEntfernt() {
        TestEnv env;
        const QString pfad = env.pfad("words.xlsx");
        dateiSchreiben(pfad, "old");
        QVERIFY(QDir().mkpath(TemporaerPfad(pfad) + "/inner"));
        dateiSchreiben(TemporaerPfad(pfad) + "/half a workbook", "PK");
        dateiSchreiben(TemporaerPfad(pfad) + "/inner/tmp.x", "scratch");
        QCOMPARE(DateiSicherSchreiben(pfad, "new"), Schreibfehler::Keiner);
        QCOMPARE(dateiLesen(pfad), QByteArray("new"));
        QCOMPARE(QDir(env.pfad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"words.xlsx"});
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
