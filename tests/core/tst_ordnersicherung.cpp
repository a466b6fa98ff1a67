/*
 * Tests OrdnerSichern, which copies a language folder into a backup folder, and
 * SicherungInSichSelbst, which decides whether a backup target lies inside the source. Each test
 * builds a fresh Sprache fixture inside its own TestEnv, calls OrdnerSichern with the source
 * folder and the target folder, and checks the returned Schreibfehler together with the resulting
 * tree as listed by baum. The cases cover a fresh copy with links, updating an older copy,
 * write-protected files, wrong kinds of entries at the copy's place, a full or read-only test file
 * system, a missing source, and targets inside the source. The two file-system tests skip
 * themselves when Testplatte cannot set up its mount.
 */
#include "core/appstate.h"
#include "core/dateitests.h"
#include "core/ordnersicherung.h"
#include "dateihilfen.h"
#include "testausgang.h"
#include "testenv.h"
#include "testplatte.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTest>

// The backup of a language folder: an update of any existing copy, file by file, never half a file.
class TstOrdnersicherung : public QObject {
    Q_OBJECT

    // Every entry below the folder with its content ("->" and the target for links, "/" for folders).
    static QStringList baum(const QString& ordner) {
        QStringList l;
        // Hidden and System make dot files and broken links show up, and NoDotAndDotDot leaves out
        // "." and "..". FollowSymlinks is not set, so a link to a folder is listed but never
        // entered, which keeps the "schleife" link from recursing.
        QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            const QFileInfo i = it.fileInfo();
            const QString name = QDir(ordner).relativeFilePath(p);
            // The link test must come first because QFileInfo::isDir follows links, so a link to a
            // folder would otherwise be listed as a folder. Only the last component of the target
            // is kept: for the link "Unit 1.lek" the source gives ".../French.spr/Unit 1.lek" and
            // the copy gives ".../backup/French.spr/Unit 1.lek", and both list as "verweis.lek ->
            // Unit 1.lek".
            if (i.isSymLink())
                l.append(name + QStringLiteral(" -> ") + i.symLinkTarget().section(u'/', -1));
            else if (i.isDir())
                l.append(name + u'/');
            else
                l.append(name + u'=' + QString::fromUtf8(dateiLesen(p)));
        }
        // Sorting makes two trees compare equal whatever order the iterator visits them in.
        l.sort();
        return l;
    }

    // env is declared first so that quelle and ziel, which are initialised from it, see a
    // constructed TestEnv. ziel ends in "/" because kopie() appends the folder name to it
    // directly.
    struct Sprache {
        TestEnv env;
        QString quelle = env.pfad(QStringLiteral("user/French.spr"));
        QString ziel = env.pfad(QStringLiteral("backup/"));
        Sprache() {
            QDir().mkpath(quelle + QStringLiteral("/Bilder/tief"));
            QDir().mkpath(ziel);
            dateiSchreiben(quelle + QStringLiteral("/Unit 1.lek"), "eins");
            dateiSchreiben(quelle + QStringLiteral("/Unit 2.lek"), "zwei");
            dateiSchreiben(quelle + QStringLiteral("/.versteckt"), "h");
            dateiSchreiben(quelle + QStringLiteral("/Bilder/tief/b.txt"), "b");
        }
        QString kopie() const { return ziel + QStringLiteral("French.spr"); }
    };

private slots:
    void neueKopie() {
        Sprache s;
        // A relative link inside the folder, an absolute link to nothing, and a link to the folder
        // that holds the source.
        QVERIFY(QFile::link(QStringLiteral("Unit 1.lek"), s.quelle + QStringLiteral("/verweis.lek")));
        QVERIFY(QFile::link(QStringLiteral("/nirgends"), s.quelle + QStringLiteral("/kaputt")));
        QVERIFY(QFile::link(s.env.pfad(QStringLiteral("user")), s.quelle + QStringLiteral("/schleife")));
        QCOMPARE(OrdnerSichern(s.quelle, s.ziel), Schreibfehler::Keiner);
        QCOMPARE(baum(s.kopie()), baum(s.quelle));
        // Links stay links; the one to the user folder is not followed into a copy of everything.
        QVERIFY(QFileInfo(s.kopie() + QStringLiteral("/schleife")).isSymLink());
        // The relative link still resolves inside the copy, not back into the source.
        QCOMPARE(QFileInfo(s.kopie() + QStringLiteral("/verweis.lek")).symLinkTarget(),
                 s.kopie() + QStringLiteral("/Unit 1.lek"));
        // The copy keeps each file's modification time.
        QCOMPARE(QFileInfo(s.kopie() + QStringLiteral("/Unit 2.lek")).lastModified(),
                 QFileInfo(s.quelle + QStringLiteral("/Unit 2.lek")).lastModified());
    }

    // Files of the old copy are replaced; those only in it stay; no temporary file is left.
    void bestehendeKopie() {
        Sprache s;
        QDir().mkpath(s.kopie() + QStringLiteral("/Bilder"));
        // Old content longer than the new content shows that replacing a file leaves no tail of
        // old bytes.
        dateiSchreiben(s.kopie() + QStringLiteral("/Unit 1.lek"), "alt, and longer than the new one");
        dateiSchreiben(s.kopie() + QStringLiteral("/Alt.lek"), "nur hier");
        // A leftover temporary file with the name the copy uses, which the expected list below no
        // longer contains.
        dateiSchreiben(s.kopie() + QStringLiteral("/.morvquil-kopie.tmp"), "stale");
        QCOMPARE(OrdnerSichern(s.quelle, s.ziel), Schreibfehler::Keiner);
        QCOMPARE(baum(s.kopie()), (QStringList{".versteckt=h", "Alt.lek=nur hier", "Bilder/", "Bilder/tief/",
                                               "Bilder/tief/b.txt=b", "Unit 1.lek=eins", "Unit 2.lek=zwei"}));
    }

    // Found by its mode bits, whoever runs the program: a rename over it would succeed.
    void schreibgeschuetzteDateiInKopie() {
        Sprache s;
        AppState st;
        QDir().mkpath(s.kopie());
        dateiSchreiben(s.kopie() + QStringLiteral("/Unit 1.lek"), "alt");
        dateiSchreiben(s.kopie() + QStringLiteral("/Unit 2.lek"), "alt");
        // 1 is the success result of DateiattributSetzen, asserted so that the test fails early if
        // the protection was not set.
        QCOMPARE(DateiattributSetzen(st, s.kopie() + QStringLiteral("/Unit 2.lek"), Schreibgeschuetzt), 1);
        QCOMPARE(OrdnerSichern(s.quelle, s.ziel), Schreibfehler::ZugriffVerweigert);
        // The protected file keeps its old content.
        QCOMPARE(dateiLesen(s.kopie() + QStringLiteral("/Unit 2.lek")), QByteArray("alt"));
        QVERIFY(!QFileInfo::exists(s.kopie() + QStringLiteral("/.morvquil-kopie.tmp")));
    }

    // A write-protected unit keeps its protection in the backup.
    void rechteBleiben() {
        Sprache s;
        AppState st;
        // Protection is set on the source, and the check reads it back from the copy.
        DateiattributSetzen(st, s.quelle + QStringLiteral("/Unit 1.lek"), Schreibgeschuetzt);
        QCOMPARE(OrdnerSichern(s.quelle, s.ziel), Schreibfehler::Keiner);
        QVERIFY(IstSchreibgeschuetzt(s.kopie() + QStringLiteral("/Unit 1.lek")));
        QVERIFY(!IstSchreibgeschuetzt(s.kopie() + QStringLiteral("/Unit 2.lek")));
    }

    // Each row places a wrong kind of entry at the copy's place or at one of its entries. All rows
    // expect Sonstiger.
    void zielFalsch_data() {
        QTest::addColumn<QString>("fall");
        QTest::newRow("copy is a file") << "datei";
        QTest::newRow("copy is a link to a folder") << "verweis";
        QTest::newRow("file where a sub-folder goes") << "unterordner";
        QTest::newRow("folder where a file goes") << "dateiordner";
    }
    void zielFalsch() {
        QFETCH(QString, fall);
        Sprache s;
        const QString anderswo = s.env.pfad(QStringLiteral("anderswo"));
        QDir().mkpath(anderswo);
        if (fall == u"datei") {
            dateiSchreiben(s.kopie(), "x");
        } else if (fall == u"verweis") {
            // The copy's name is a link to another folder; the check after the call shows nothing
            // was written through it.
            QVERIFY(QFile::link(anderswo, s.kopie()));
        } else {
            QDir().mkpath(s.kopie());
            if (fall == u"unterordner")
                dateiSchreiben(s.kopie() + QStringLiteral("/Bilder"), "x");
            else
                QDir().mkpath(s.kopie() + QStringLiteral("/Unit 1.lek"));
        }
        QCOMPARE(OrdnerSichern(s.quelle, s.ziel), Schreibfehler::Sonstiger);
        QVERIFY(QDir(anderswo).isEmpty());
    }

    void volleFestplatte() {
        Sprache s;
        // The test file system is mounted over the target folder.
        Testplatte platte(s.ziel, Testplatte::Klein);
        if (!platte.bereit())
            MORV_NICHT_HIER("mounting a test file system needs root");
        // 200 KiB of data, expected by the test not to fit on the mounted file system.
        dateiSchreiben(s.quelle + QStringLiteral("/Unit 3.lek"), QByteArray(200 * 1024, 'w'));
        QCOMPARE(OrdnerSichern(s.quelle, s.ziel), Schreibfehler::DatentraegerVoll);
        // After the failure neither a temporary file nor a partial "Unit 3.lek" is left in the
        // copy.
        for (const QString& e : baum(s.kopie())) {
            QVERIFY2(!e.contains(QStringLiteral(".morvquil-kopie.tmp")), qPrintable(e));
            QVERIFY2(!e.startsWith(QStringLiteral("Unit 3.lek")), qPrintable(e));
        }
    }

    void nurLesen() {
        Sprache s;
        Testplatte platte(s.ziel, Testplatte::Klein);
        // Skips as well when the mount exists but cannot be made read-only.
        if (!platte.bereit() || !platte.nurLesen())
            MORV_NICHT_HIER("mounting a test file system needs root");
        QCOMPARE(OrdnerSichern(s.quelle, s.ziel), Schreibfehler::ZugriffVerweigert);
    }

    void quelleFehlt() {
        Sprache s;
        QCOMPARE(OrdnerSichern(s.env.pfad(QStringLiteral("user/Gone.spr")), s.ziel),
                 Schreibfehler::Sonstiger);
        // A missing source leaves the target empty, so no empty copy folder is created.
        QVERIFY(QDir(s.ziel).isEmpty());
    }

    // The copy can never be the folder itself: it would copy into itself without end.
    void inSichSelbst_data() {
        // "selbst" is true when the copy's place, target plus source name, is the source or lies
        // inside it. With "user" the copy would be user/French.spr, the source itself. ".." and
        // the link are resolved before the comparison. "French.spr2" shows that the comparison
        // goes by whole path components, not by string prefix.
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<bool>("selbst");
        QTest::newRow("the user folder holds the copy's place") << "user" << true;
        QTest::newRow("the user folder, written with ..") << "user/French.spr/.." << true;
        QTest::newRow("inside the language") << "user/French.spr" << true;
        QTest::newRow("deep inside") << "user/French.spr/Bilder/tief" << true;
        QTest::newRow("through a link into it") << "link" << true;
        QTest::newRow("a sibling with the same start") << "user/French.spr2" << false;
        QTest::newRow("elsewhere") << "backup" << false;
    }
    void inSichSelbst() {
        QFETCH(QString, ziel);
        Sprache s;
        QDir().mkpath(s.env.pfad(QStringLiteral("user/French.spr2")));
        // The link "link" points to the source's Bilder folder, so a target through it lies inside
        // the source.
        QVERIFY(QFile::link(s.quelle + QStringLiteral("/Bilder"), s.env.pfad(QStringLiteral("link"))));
        // The trailing "/" matches how targets are passed to OrdnerSichern.
        QTEST(SicherungInSichSelbst(s.quelle, s.env.pfad(ziel) + u'/'), "selbst");
    }

    void inSichSelbstWirdNieKopiert() {
        Sprache s;
        // Target "user/" puts the copy on the source itself, which is refused with Sonstiger.
        QCOMPARE(OrdnerSichern(s.quelle, s.env.pfad(QStringLiteral("user/"))), Schreibfehler::Sonstiger);
        // A target inside the source is accepted by OrdnerSichern.
        QCOMPARE(OrdnerSichern(s.quelle, s.quelle + QStringLiteral("/Bilder")), Schreibfehler::Keiner);
        // The copy inside the source was not copied into itself again.
        QVERIFY(!QFileInfo::exists(s.quelle + QStringLiteral("/Bilder/French.spr/Bilder/French.spr")));
    }
};

int main(int argc, char** argv) {
    // Runs the test class under a QCoreApplication through Testausgang::ausfuehren and returns its
    // result as the exit code.
    return Testausgang::ausfuehren<QCoreApplication, TstOrdnersicherung>(argc, argv);
}
#include "tst_ordnersicherung.moc"
