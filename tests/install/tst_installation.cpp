// Installs the build into a temporary prefix, as a user would with `cmake --install` right after building
// the two programs, and starts the installed programs from there.
#include "core/appstate.h"
#include "core/definitionen.h"
#include "testenv.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>
#include <unistd.h>

namespace {

const QString Programmordner = QStringLiteral("lib/morvellanquist");

struct Ergebnis {
    int code = -1;
    QString ausgabe;
};

Ergebnis Ausfuehren(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programm, argumente);
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}

Ergebnis Installieren(const QString& praefix) {
    return Ausfuehren(
        QStringLiteral(MORV_CMAKE),
        {QStringLiteral("--install"), QStringLiteral(MORV_BAUORDNER), QStringLiteral("--prefix"), praefix});
}

// The install as above, in a mount namespace of its own where the build folder is read-only, so that a write
// into it fails the install (a user may install a build another user made). The one file CMake writes there,
// the list of what it installed, goes to `liste` instead. Exit code 77: the namespace can't be made here.
Ergebnis InstallierenAusNurLesbaremBau(const QString& praefix, const QString& liste) {
    const QString bau = QStringLiteral(MORV_BAUORDNER);
    // The mount point for the list must be there: CMake would write that file anyway.
    QFile vorhanden(bau + QStringLiteral("/install_manifest.txt"));
    if (!vorhanden.open(QIODevice::Append) || !QFile(liste).open(QIODevice::WriteOnly))
        return {};
    vorhanden.close();
    QStringList argumente;
    if (::geteuid() != 0)
        argumente << QStringLiteral("--user") << QStringLiteral("--map-root-user");
    argumente << QStringLiteral("--mount") << QStringLiteral("--propagation") << QStringLiteral("private")
              << QStringLiteral("sh") << QStringLiteral("-c")
              << QStringLiteral("mount --bind -o ro \"$1\" \"$1\" && mount --bind \"$2\" \"$1/install_manifest.txt\" "
                                "|| exit 77; exec \"$3\" --install \"$1\" --prefix \"$4\"")
              << QStringLiteral("sh") << bau << liste << QStringLiteral(MORV_CMAKE) << praefix;
    return Ausfuehren(QStringLiteral("unshare"), argumente);
}

// Gives a file a time of change in the past, so that a write shows; invalid when it can't.
QDateTime Zurueckdatieren(const QString& pfad) {
    const QDateTime alt = QDateTime::currentDateTime().addDays(-3);
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadWrite) || !datei.setFileTime(alt, QFileDevice::FileModificationTime))
        return {};
    return alt;
}

bool MusikVorhanden() {
    return QFile::exists(QStringLiteral(MORV_BAUORDNER "/bin/Audio.mp3")) ||
           QFile::exists(QStringLiteral(MORV_QUELLORDNER "/resources/Audio.mp3"));
}

} // namespace

class TestInstallation : public QObject {
    Q_OBJECT

private:
    TestEnv env_;
    QString praefix_;
    QString liste_; // what the install lists as installed

    QString imPraefix(const QString& relativ) const { return QDir(praefix_).filePath(relativ); }

    // A program started from the prefix's bin with a home of its own and no screen.
    void starten(QProcess& p, const QString& befehl, const QStringList& argumente = {}) {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("HOME"), env_.pfad(QStringLiteral("home")));
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), env_.pfad(QStringLiteral("home/config")));
        umgebung.insert(QStringLiteral("XDG_DATA_HOME"), env_.pfad(QStringLiteral("home/data")));
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), env_.pfad(QStringLiteral("laufzeit")));
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(umgebung);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        // From another folder, so that nothing can be found beside the working directory.
        p.setWorkingDirectory(env_.pfad(QStringLiteral("home")));
        p.start(imPraefix(QStringLiteral("bin/") + befehl), argumente);
    }

private slots:
    void initTestCase() {
        QVERIFY(QDir().mkpath(env_.pfad(QStringLiteral("home"))));
        QVERIFY(QDir().mkpath(env_.pfad(QStringLiteral("laufzeit"))));
        QFile::setPermissions(env_.pfad(QStringLiteral("laufzeit")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        praefix_ = env_.pfad(QStringLiteral("prefix with blank"));
        liste_ = env_.pfad(QStringLiteral("install_manifest.txt"));
        Ergebnis e = InstallierenAusNurLesbaremBau(praefix_, liste_);
        if (e.code == 77) {
            qWarning("No mount namespace here: installed without keeping the build folder read-only.");
            liste_ = QStringLiteral(MORV_BAUORDNER "/install_manifest.txt");
            e = Installieren(praefix_);
        }
        QVERIFY2(e.code == 0, qPrintable(e.ausgabe));
    }

    void dateibaum_data() {
        QTest::addColumn<QString>("datei");
        for (const char* datei :
             {"lib/morvellanquist/morvellanquist", "lib/morvellanquist/morvquilsaver",
              "lib/morvellanquist/Morvquil.ini", "lib/morvellanquist/Help.html",
              "share/applications/morvellanquist.desktop", "share/applications/morvquilsaver.desktop",
              "share/icons/hicolor/scalable/apps/morvellanquist.svg",
              "share/xscreensaver/config/morvquilsaver.xml"})
            QTest::newRow(datei) << QString::fromLatin1(datei);
        if (MusikVorhanden())
            QTest::newRow("the music") << QStringLiteral("lib/morvellanquist/Audio.mp3");
    }
    void dateibaum() {
        QFETCH(QString, datei);
        const QFileInfo info(imPraefix(datei));
        QVERIFY2(info.isFile(), qPrintable(datei));
        QVERIFY(info.size() > 0);
    }

    // The list is what an uninstall removes: every file of the prefix is on it, and nothing else.
    void listeNenntJedeDatei() {
        QFile datei(liste_);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QStringList gelistet = QString::fromUtf8(datei.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QStringList vorhanden;
        QDirIterator it(praefix_, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            vorhanden << it.next();
        gelistet.sort();
        vorhanden.sort();
        QCOMPARE(gelistet, vorhanden);
    }

    void befehleSindLinksInDenProgrammordner_data() {
        QTest::addColumn<QString>("befehl");
        QTest::newRow("trainer") << QStringLiteral("morvellanquist");
        QTest::newRow("screensaver") << QStringLiteral("morvquilsaver");
    }
    void befehleSindLinksInDenProgrammordner() {
        QFETCH(QString, befehl);
        const QFileInfo link(imPraefix(QStringLiteral("bin/") + befehl));
        QVERIFY(link.isSymLink());
        // Relative, so that a tree staged elsewhere (DESTDIR) still points into its own program folder.
        char ziel[4096] = {};
        QVERIFY(::readlink(QFile::encodeName(link.filePath()).constData(), ziel, sizeof ziel - 1) > 0);
        QCOMPARE(QString::fromLocal8Bit(ziel), QStringLiteral("../") + Programmordner + u'/' + befehl);
        QCOMPARE(link.canonicalFilePath(),
                 QFileInfo(imPraefix(Programmordner + u'/' + befehl)).canonicalFilePath());
        QVERIFY(link.isExecutable());
    }

    // The program finds every definition in the installed file and has no reason to write it.
    void definitionenSindVollstaendig() {
        const QString ini = imPraefix(Programmordner + QStringLiteral("/Morvquil.ini"));
        const QDateTime alt = Zurueckdatieren(ini);
        QVERIFY(alt.isValid());

        AppState st;
        st.EinstellungsdateiPfad = ini;
        DefinitionenLaden(st);
        QCOMPARE(QFileInfo(ini).lastModified(), alt);

        // Every key is there: what the program would write of what it read is the file as installed.
        st.EinstellungsdateiPfad = env_.pfad(QStringLiteral("neu.ini"));
        DefinitionenSchreiben(st);
        QFile installiert(ini), neu(st.EinstellungsdateiPfad);
        QVERIFY(installiert.open(QIODevice::ReadOnly));
        QVERIFY(neu.open(QIODevice::ReadOnly));
        QCOMPARE(installiert.readAll(), neu.readAll());
    }

    void menueeintraege_data() {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("befehl");
        QTest::newRow("trainer") << "morvellanquist.desktop"
                                 << "morvellanquist";
        QTest::newRow("screensaver settings") << "morvquilsaver.desktop"
                                              << "morvquilsaver";
    }
    void menueeintraege() {
        QFETCH(QString, eintrag);
        QFETCH(QString, befehl);
        const QString pfad = imPraefix(QStringLiteral("share/applications/") + eintrag);
        const QString pruefer = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        QVERIFY2(!pruefer.isEmpty(), "desktop-file-validate is missing: install desktop-file-utils");
        const Ergebnis e = Ausfuehren(pruefer, {pfad});
        QVERIFY2(e.code == 0, qPrintable(e.ausgabe));

        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QString inhalt = QString::fromUtf8(datei.readAll());
        const QString ausfuehren = imPraefix(QStringLiteral("bin/") + befehl);
        QVERIFY2(inhalt.contains(QStringLiteral("\nExec=\"%1\"\n").arg(ausfuehren)), qPrintable(inhalt));
        QVERIFY(inhalt.contains(QStringLiteral("\nIcon=morvellanquist\n")));
    }

    void xscreensaverBeschreibung() {
        QFile datei(imPraefix(QStringLiteral("share/xscreensaver/config/morvquilsaver.xml")));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&datei);
        QString name, argument;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"screensaver") {
                name = xml.attributes().value(QStringLiteral("name")).toString();
                continue; // into its children
            }
            if (xml.name() == u"command")
                argument = xml.attributes().value(QStringLiteral("arg")).toString();
            xml.skipCurrentElement();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(name, QStringLiteral("morvquilsaver"));
        QCOMPARE(argument, QStringLiteral("--root"));
    }

    // Started through its link, the trainer takes the real program folder as its own: it stores it for the
    // screensaver and reads its definitions there without writing them.
    void trainerFindetSeinenOrdner() {
        const QString ini = imPraefix(Programmordner + QStringLiteral("/Morvquil.ini"));
        const QDateTime alt = Zurueckdatieren(ini);
        QVERIFY(alt.isValid());
        const QString ordner = QFileInfo(imPraefix(Programmordner)).canonicalFilePath();
        const QStringList vorher =
            QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const QString einstellungen =
            env_.pfad(QStringLiteral("home/config/Morvellanquist/Morvellanquist.conf"));
        QProcess trainer;
        starten(trainer, QStringLiteral("morvellanquist"));
        QVERIFY(trainer.waitForStarted(3000));
        const bool gefunden = WarteAufWert(trainer, einstellungen, ordner);
        trainer.kill();
        trainer.waitForFinished(3000);
        QVERIFY2(gefunden, qPrintable(QSettings(einstellungen, QSettings::IniFormat)
                                          .value(QStringLiteral("Einstellungen/EXEPath"))
                                          .toString()));
        QCOMPARE(QFileInfo(ini).lastModified(), alt);
        QCOMPARE(QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), vorher);
    }

    void screensaverStartet() {
        QProcess saver;
        starten(saver, QStringLiteral("morvquilsaver"));
        QVERIFY(saver.waitForStarted(3000));
        // Its settings window stays until it is closed.
        QVERIFY(!saver.waitForFinished(1500));
        saver.kill();
        saver.waitForFinished(3000);
    }

    void praefixOhneSchreibrecht() {
        QFile imWeg(env_.pfad(QStringLiteral("a file")));
        QVERIFY(imWeg.open(QIODevice::WriteOnly));
        imWeg.close();
        const Ergebnis e = Installieren(imWeg.fileName() + QStringLiteral("/prefix"));
        QVERIFY(e.code != 0);
        QVERIFY2(e.ausgabe.contains(QStringLiteral("cannot create directory")), qPrintable(e.ausgabe));
    }

private:
    static bool WarteAufWert(QProcess& p, const QString& einstellungen, const QString& ordner) {
        for (int i = 0; i < 100; ++i) {
            if (QSettings(einstellungen, QSettings::IniFormat)
                    .value(QStringLiteral("Einstellungen/EXEPath")) == ordner)
                return true;
            if (p.waitForFinished(100))
                return false;
        }
        return false;
    }
};

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
