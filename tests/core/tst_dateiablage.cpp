/*
 * Tests the file helpers for languages and units: same-entry checks, renaming that never replaces,
 * empty-folder checks, deleting unit files and copying a unit. Each test works in its own TestEnv
 * folder. alles lists every entry, hidden and system ones included, sorted by name, so whole
 * folders can be compared before and after. The full-disk and read-only tests need a mounted test
 * file system and are skipped when it can't be mounted.
 */
#include "core/appstate.h"
#include "core/dateiablage.h"
#include "core/dateitests.h"
#include "dateihilfen.h"
#include "testausgang.h"
#include "testenv.h"
#include "testplatte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <cerrno>

// The file steps of deleting, renaming and copying languages and units.
class TstDateiablage : public QObject {
    Q_OBJECT

    static QStringList alles(const QString& ordner) {
        return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

private slots:
    // A link, a path through "..", and a "./" path all name the same entry as a.lek. A file with
    // the same bytes, a missing file and two empty paths do not.
    void gleicherEintrag() {
        TestEnv env;
        const QString a = env.pfad(QStringLiteral("a.lek"));
        dateiSchreiben(a, "x");
        dateiSchreiben(env.pfad(QStringLiteral("b.lek")), "x");
        QVERIFY(QFile::link(a, env.pfad(QStringLiteral("verweis.lek"))));
        QDir().mkpath(env.pfad(QStringLiteral("sub")));
        QVERIFY(GleicherEintrag(a, env.pfad(QStringLiteral("verweis.lek"))));
        QVERIFY(GleicherEintrag(a, env.pfad(QStringLiteral("sub/../a.lek"))));
        QVERIFY(GleicherEintrag(a, env.pfad(QStringLiteral("./a.lek"))));
        QVERIFY(!GleicherEintrag(a, env.pfad(QStringLiteral("b.lek")))); // same bytes, other file
        QVERIFY(!GleicherEintrag(a, env.pfad(QStringLiteral("fehlt.lek"))));
        QVERIFY(!GleicherEintrag(QString(), QString()));
    }

    void umbenennenErsetztNie_data() {
        QTest::addColumn<QString>("ziel"); // what already stands under the new name
        QTest::newRow("file") << "datei";
        QTest::newRow("folder") << "ordner";
        QTest::newRow("empty folder") << "leer";
        QTest::newRow("dangling link") << "verweis";
    }
    // The old and new names differ only in letter case. Whatever already stands under the new
    // name, even a link pointing nowhere, makes the rename fail with EEXIST and leaves the folder
    // as it was.
    void umbenennenErsetztNie() {
        QFETCH(QString, ziel);
        TestEnv env;
        const QString von = env.pfad(QStringLiteral("abc.spr"));
        const QString nach = env.pfad(QStringLiteral("Abc.spr"));
        QDir().mkpath(von);
        dateiSchreiben(von + QStringLiteral("/u.lek"), "alt");
        if (ziel == u"datei") {
            dateiSchreiben(nach, "other");
        } else if (ziel == u"verweis") {
            QVERIFY(QFile::link(env.pfad(QStringLiteral("nirgends")), nach));
        } else {
            QDir().mkpath(nach);
            if (ziel == u"ordner")
                dateiSchreiben(nach + QStringLiteral("/v.lek"), "other");
        }
        const QStringList vorher = alles(env.pfad());
        // errno is cleared first, so a stale EEXIST can't pass the check.
        errno = 0;
        QVERIFY(!UmbenennenOhneErsetzen(von, nach));
        QCOMPARE(errno, EEXIST);
        QCOMPARE(alles(env.pfad()), vorher);
        QCOMPARE(dateiLesen(von + QStringLiteral("/u.lek")), QByteArray("alt"));
    }

    void umbenennen() {
        TestEnv env;
        const QString von = env.pfad(QStringLiteral("abc.lek"));
        dateiSchreiben(von, "inhalt");
        // A rename that changes only letter case succeeds and leaves one entry.
        QVERIFY(UmbenennenOhneErsetzen(von, env.pfad(QStringLiteral("Abc.lek")))); // letter case only
        QCOMPARE(alles(env.pfad()), QStringList{"Abc.lek"});
        QVERIFY(
            UmbenennenOhneErsetzen(env.pfad(QStringLiteral("Abc.lek")), env.pfad(QStringLiteral("neu.lek"))));
        QCOMPARE(dateiLesen(env.pfad(QStringLiteral("neu.lek"))), QByteArray("inhalt"));
        QVERIFY(!UmbenennenOhneErsetzen(env.pfad(QStringLiteral("fehlt.lek")),
                                        env.pfad(QStringLiteral("x.lek"))));
        // A name of more than 255 bytes can't be made.
        const QString lang = QStringLiteral(u"\U0001F600").repeated(64); // 256 bytes
        QVERIFY(!UmbenennenOhneErsetzen(env.pfad(QStringLiteral("neu.lek")), env.pfad(lang)));
        // The failed rename leaves neu.lek under its name.
        QCOMPARE(alles(env.pfad()), QStringList{"neu.lek"});
    }

    void ordnerLeer_data() {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<bool>("leer");
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("hidden file") << ".versteckt" << false;
        QTest::newRow("sub-folder") << "sub/" << false;
        QTest::newRow("hidden sub-folder") << ".sub/" << false;
    }
    void ordnerLeer() {
        QFETCH(QString, eintrag);
        TestEnv env;
        const QString ordner = env.pfad(QStringLiteral("L.spr"));
        QDir().mkpath(ordner);
        // A row ending in '/' is made as a folder; any other non-empty row is made as a file.
        if (eintrag.endsWith(u'/'))
            QDir().mkpath(ordner + u'/' + eintrag);
        else if (!eintrag.isEmpty())
            dateiSchreiben(ordner + u'/' + eintrag, "x");
        QTEST(OrdnerLeer(ordner), "leer");
    }

    // Write-protected units, foreign files and entries that only look like units are left.
    void lektionsdateienLoeschen() {
        // Only a.lek, b.lek and the link verweis.lek go. The protected file, the folder named
        // ordner.lek, GROSS.LEK, the hidden .versteckt.lek and fremd.txt stay. dateiGeblieben
        // reports the protected file, and fehler stays false because leaving it is not a failure.
        TestEnv env;
        const QString ordner = env.pfad(QStringLiteral("L.spr"));
        QDir().mkpath(ordner + QStringLiteral("/ordner.lek"));
        for (const char* n : {"a.lek", "b.lek", "geschuetzt.lek", "fremd.txt", "GROSS.LEK", ".versteckt.lek"})
            dateiSchreiben(ordner + u'/' + QLatin1String(n), "x");
        QVERIFY(QFile::link(ordner + QStringLiteral("/a.lek"), ordner + QStringLiteral("/verweis.lek")));
        AppState st;
        QCOMPARE(DateiattributSetzen(st, ordner + QStringLiteral("/geschuetzt.lek"), Schreibgeschuetzt), 1);
        const LektionsdateienLoeschung l = LektionsdateienLoeschen(ordner);
        QVERIFY(l.dateiGeblieben);
        QVERIFY(!l.fehler);
        QCOMPARE(alles(ordner),
                 (QStringList{".versteckt.lek", "GROSS.LEK", "fremd.txt", "geschuetzt.lek", "ordner.lek"}));
    }

    // With nothing protected, dateiGeblieben stays false and the folder ends up empty.
    void lektionsdateienLoeschenOhneSchutz() {
        TestEnv env;
        const QString ordner = env.pfad(QStringLiteral("L.spr"));
        QDir().mkpath(ordner);
        dateiSchreiben(ordner + QStringLiteral("/a.lek"), "x");
        const LektionsdateienLoeschung l = LektionsdateienLoeschen(ordner);
        QVERIFY(!l.dateiGeblieben);
        QVERIFY(!l.fehler);
        QVERIFY(OrdnerLeer(ordner));
    }

    void kopieren() {
        TestEnv env;
        const QString quelle = env.pfad(QStringLiteral("u.lek"));
        const QByteArray inhalt = kopfV30 + wortZeile("0", "ja", "yes");
        dateiSchreiben(quelle, inhalt);
        const QString ziel = env.pfad(QStringLiteral("kopie.lek"));
        QCOMPARE(LektionsdateiKopieren(quelle, ziel), Schreibfehler::Keiner);
        QCOMPARE(dateiLesen(ziel), inhalt);
        // A longer old target is replaced whole: no old bytes remain past the new end, and no
        // extra file is left in the folder.
        dateiSchreiben(ziel, "older and longer content");
        QCOMPARE(LektionsdateiKopieren(quelle, ziel), Schreibfehler::Keiner);
        QCOMPARE(dateiLesen(ziel), inhalt);
        QCOMPARE(alles(env.pfad()), (QStringList{"kopie.lek", "u.lek"}));
    }

    void kopierenFehler_data() {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<int>("fehler");
        // Only the protected target maps to ZugriffVerweigert; a missing source, a folder as
        // target and a missing target folder all give Sonstiger.
        QTest::newRow("write-protected target") << "geschuetzt" << int(Schreibfehler::ZugriffVerweigert);
        QTest::newRow("source gone") << "quelleFehlt" << int(Schreibfehler::Sonstiger);
        QTest::newRow("target is a folder") << "ordner" << int(Schreibfehler::Sonstiger);
        QTest::newRow("target folder missing") << "zielordnerFehlt" << int(Schreibfehler::Sonstiger);
    }
    void kopierenFehler() {
        QFETCH(QString, fall);
        TestEnv env;
        AppState st;
        const QString quelle = env.pfad(QStringLiteral("u.lek"));
        if (fall != u"quelleFehlt")
            dateiSchreiben(quelle, "neu");
        QString ziel = env.pfad(QStringLiteral("ziel.lek"));
        if (fall == u"geschuetzt") {
            dateiSchreiben(ziel, "alt");
            DateiattributSetzen(st, ziel, Schreibgeschuetzt);
        } else if (fall == u"ordner") {
            QDir().mkpath(ziel);
        } else if (fall == u"zielordnerFehlt") {
            ziel = env.pfad(QStringLiteral("fehlt/ziel.lek"));
        }
        QTEST(int(LektionsdateiKopieren(quelle, ziel)), "fehler");
        // A refused copy leaves the protected target's old content.
        if (fall == u"geschuetzt")
            QCOMPARE(dateiLesen(ziel), QByteArray("alt"));
    }

    // A full disk never leaves half a file under the target's name, and keeps the old one.
    void kopierenVolleFestplatte() {
        TestEnv env;
        Testplatte platte(env.pfad(QStringLiteral("voll")), Testplatte::Klein);
        if (!platte.bereit())
            MORV_NICHT_HIER("mounting a test file system needs root");
        const QString quelle = env.pfad(QStringLiteral("u.lek"));
        // The 200 KiB source is expected not to fit on the Klein test disk.
        dateiSchreiben(quelle, QByteArray(200 * 1024, 'w'));
        const QString ziel = env.pfad(QStringLiteral("voll/u.lek"));
        dateiSchreiben(ziel, "alt");
        QCOMPARE(LektionsdateiKopieren(quelle, ziel), Schreibfehler::DatentraegerVoll);
        QCOMPARE(dateiLesen(ziel), QByteArray("alt"));
        // Besides the old content, only u.lek stands in the folder, so the failed copy left no
        // partial file.
        QCOMPARE(alles(env.pfad(QStringLiteral("voll"))), QStringList{"u.lek"});
    }

    void kopierenNurLesen() {
        TestEnv env;
        Testplatte platte(env.pfad(QStringLiteral("ro")), Testplatte::Klein);
        // This test runs only when the test disk is mounted read-only.
        if (!platte.bereit() || !platte.nurLesen())
            MORV_NICHT_HIER("mounting a test file system needs root");
        const QString quelle = env.pfad(QStringLiteral("u.lek"));
        dateiSchreiben(quelle, "neu");
        QCOMPARE(LektionsdateiKopieren(quelle, env.pfad(QStringLiteral("ro/u.lek"))),
                 Schreibfehler::ZugriffVerweigert);
    }
};

int main(int argc, char** argv) {
    // Testausgang::ausfuehren creates the QCoreApplication and runs TstDateiablage.
    return Testausgang::ausfuehren<QCoreApplication, TstDateiablage>(argc, argv);
}
#include "tst_dateiablage.moc"
