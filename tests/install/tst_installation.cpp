// Installs the build into a temporary prefix, as a user would with `cmake --install` right after building
// the two programs, and starts the installed programs from there.
#include "core/appstate.h"
#include "core/definitionen.h"
#include "testausgang.h"
#include "testenv.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Programmordner = QStringLiteral("lib/morvellanquist");
// What the program folder holds to be run.
const char* const Programme[] = {"morvellanquist", "morvquilsaver", "uninstall"};

struct Ergebnis {
    int code = -1;
    QString ausgabe;
};

Ergebnis Ausfuehren(const QString& programm, const QStringList& argumente,
                    const QProcessEnvironment& umgebung = QProcessEnvironment::systemEnvironment(),
                    const QString& arbeitsordner = QString()) {
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setWorkingDirectory(arbeitsordner);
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

// The install from the folder `ordner`, under the given umask.
Ergebnis InstallierenVon(const QString& ordner, const QString& praefix, const QString& umask = QString()) {
    return Ausfuehren(QStringLiteral("sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("[ -z \"$1\" ] || umask \"$1\" || exit; exec \"$2\" --install \"$3\" "
                                      "--prefix \"$4\""),
                       QStringLiteral("sh"), umask, QStringLiteral(MORV_CMAKE),
                       QStringLiteral(MORV_BAUORDNER), praefix},
                      QProcessEnvironment::systemEnvironment(), ordner);
}

// The install as a packager stages it: into the folder `stufe`, for the prefix where it will live, from the
// folder `ordner`.
Ergebnis InstallierenGestuft(const QString& stufe, const QString& praefix, const QString& ordner) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("DESTDIR"), stufe);
    return Ausfuehren(
        QStringLiteral(MORV_CMAKE),
        {QStringLiteral("--install"), QStringLiteral(MORV_BAUORDNER), QStringLiteral("--prefix"), praefix},
        umgebung, ordner);
}

// The install as above, in a mount namespace of its own where the build folder is read-only, so that a write
// into it fails the install (a user may install a build another user made, root one of a user's). Exit code
// 77: the namespace can't be made here.
Ergebnis InstallierenAusNurLesbaremBau(const QString& praefix) {
    QStringList argumente;
    if (::geteuid() != 0)
        argumente << QStringLiteral("--user") << QStringLiteral("--map-root-user");
    argumente
        << QStringLiteral("--mount") << QStringLiteral("--propagation") << QStringLiteral("private")
        << QStringLiteral("sh") << QStringLiteral("-c")
        << QStringLiteral(
               "mount --bind -o ro \"$1\" \"$1\" || exit 77; exec \"$2\" --install \"$1\" --prefix \"$3\"")
        << QStringLiteral("sh") << QStringLiteral(MORV_BAUORDNER) << QStringLiteral(MORV_CMAKE) << praefix;
    return Ausfuehren(QStringLiteral("unshare"), argumente);
}

// The entries under a folder, relative to it, folders with a "/" at the end.
QStringList Baum(const QString& ordner) {
    QStringList eintraege;
    QDirIterator it(ordner, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        eintraege << QDir(ordner).relativeFilePath(pfad) +
                         (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
    }
    eintraege.sort();
    return eintraege;
}

// The list of what is installed under a prefix, as written.
QStringList Gelistet(const QString& praefix) {
    QFile datei(praefix + u'/' + Programmordner + QStringLiteral("/installed-files"));
    if (!datei.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no list)")};
    return QString::fromUtf8(datei.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The entries under a prefix that the install made, as its list would name them.
QStringList Vorhanden(const QString& praefix) {
    QStringList vorhanden = Baum(praefix) << QStringLiteral("./");
    vorhanden.sort();
    return vorhanden;
}

QString Lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QString();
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
    QString liste_;      // what the install lists as installed
    QDateTime bauListe_; // CMake's own list in the build folder, before the install (invalid: none)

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
        liste_ = imPraefix(Programmordner + QStringLiteral("/installed-files"));
        bauListe_ = QFileInfo(QStringLiteral(MORV_BAUORDNER "/install_manifest.txt")).lastModified();
        Ergebnis e = InstallierenAusNurLesbaremBau(praefix_);
        if (e.code == 77) {
            qWarning("No mount namespace here: installed without keeping the build folder read-only.");
            e = Installieren(praefix_);
        }
        QVERIFY2(e.code == 0, qPrintable(e.ausgabe));
    }

    // Where the build folder could not be made read-only: CMake's list of the installed files is the one
    // file it would write there.
    void nichtsImBauordner() {
        QCOMPARE(QFileInfo(QStringLiteral(MORV_BAUORDNER "/install_manifest.txt")).lastModified(), bauListe_);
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

    // The list is what the uninstall removes: every file and folder under the prefix, which the install made,
    // relative to it, and nothing else; the folders after the files, each before the one that holds it.
    void listeNenntJedeDatei() {
        const QStringList gelistet = Gelistet(praefix_);
        const auto ersterOrdner =
            std::find_if(gelistet.begin(), gelistet.end(), [](const QString& e) { return e.endsWith(u'/'); });
        QVERIFY(
            std::none_of(ersterOrdner, gelistet.end(), [](const QString& e) { return !e.endsWith(u'/'); }));
        for (auto it = ersterOrdner; it != gelistet.end(); ++it)
            QVERIFY2(std::none_of(it + 1, gelistet.end(),
                                  [&](const QString& danach) { return danach.startsWith(*it); }),
                     qPrintable(*it));
        QStringList sortiert = gelistet;
        sortiert.sort();
        QCOMPARE(sortiert, Vorhanden(praefix_));
    }

    // Staged for a package, the list names every file, and of the folders only the program's own: the stage
    // was empty, but the folders around the program are the target system's.
    void gestuft_data() {
        QTest::addColumn<bool>("relativ"); // the stage named from the folder the install runs in
        QTest::newRow("a full path") << false;
        QTest::newRow("a path from the folder the install runs in") << true;
    }
    void gestuft() {
        QFETCH(bool, relativ);
        const QString ordner = neuerOrdner(QStringLiteral("staged"));
        const QString stufe = relativ ? QStringLiteral("stage") : ordner + QStringLiteral("/stage");
        const QString praefix = QStringLiteral("/opt/mq");
        for (int mal = 1; mal <= 2; ++mal) {
            const Ergebnis e = InstallierenGestuft(stufe, praefix, ordner);
            QVERIFY2(e.code == 0, qPrintable(e.ausgabe));
        }
        QVERIFY(!QFileInfo::exists(praefix));
        const QString gestuft = ordner + QStringLiteral("/stage") + praefix;
        const QStringList gelistet = Gelistet(gestuft);
        QStringList dateien = Baum(gestuft);
        dateien.removeIf([](const QString& e) { return e.endsWith(u'/'); });
        QCOMPARE(gelistet, dateien << Programmordner + u'/');
    }

    // Installed without their debug information, which would make them many times their size.
    void programmeOhneDebuginformation_data() {
        QTest::addColumn<QString>("programm");
        QTest::newRow("trainer") << QStringLiteral("morvellanquist");
        QTest::newRow("screensaver") << QStringLiteral("morvquilsaver");
    }
    void programmeOhneDebuginformation() {
        QFETCH(QString, programm);
        const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
        QVERIFY2(!readelf.isEmpty(), "readelf is missing: install binutils");
        const Ergebnis e = Ausfuehren(readelf, {QStringLiteral("-S"), QStringLiteral("-W"),
                                                imPraefix(Programmordner + u'/' + programm)});
        QVERIFY2(e.code == 0 && e.ausgabe.contains(QStringLiteral(".text")), qPrintable(e.ausgabe));
        QVERIFY2(!e.ausgabe.contains(QStringLiteral(".debug_")), qPrintable(e.ausgabe));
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

        const QString inhalt = Lesen(pfad);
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

    // The installed uninstall removes what the install put there and the folders it made, whatever was in
    // the prefix before and however often it was installed to; what it can't remove it names.
    void deinstallieren_data() {
        QTest::addColumn<QStringList>("vorher"); // under the folder "p" is the prefix; "/" ends a folder
        QTest::addColumn<int>("installationen");
        QTest::addColumn<QStringList>("hinzu"); // made after the install
        QTest::addColumn<QStringList>("nachher");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<int>("code");
        const QString entfernt = QStringLiteral("Removed Morvellanquist from ");
        QTest::newRow("a prefix the install made")
            << QStringList() << 1 << QStringList() << QStringList() << entfernt << 0;
        QTest::newRow("installed twice")
            << QStringList() << 2 << QStringList() << QStringList() << entfernt << 0;
        const QStringList da = {QStringLiteral("p/bin/"),
                                QStringLiteral("p/share/applications/other.desktop")};
        QTest::newRow("folders that were there stay")
            << da << 1 << QStringList()
            << QStringList{"p/", "p/bin/", "p/share/", "p/share/applications/",
                           "p/share/applications/other.desktop"}
            << entfernt << 0;
        QTest::newRow("folders that were there stay, installed twice")
            << da << 2 << QStringList()
            << QStringList{"p/", "p/bin/", "p/share/", "p/share/applications/",
                           "p/share/applications/other.desktop"}
            << entfernt << 0;
        // Named once, where the file is: not the folders that hold it.
        QTest::newRow("a file of the user's in the program folder")
            << QStringList() << 1 << QStringList{"p/lib/morvellanquist/notes.txt"}
            << QStringList{"p/", "p/lib/", "p/lib/morvellanquist/", "p/lib/morvellanquist/notes.txt"}
            << QStringLiteral("Left, as they hold files the install did not put there:\n"
                              "  %1/p/lib/morvellanquist/\nLeft as they are")
            << 0;
    }
    void deinstallieren() {
        QFETCH(QStringList, vorher);
        QFETCH(int, installationen);
        QFETCH(QStringList, hinzu);
        QFETCH(QStringList, nachher);
        QFETCH(QString, meldung);
        QFETCH(int, code);
        const QDir ordner(
            env_.pfad(QStringLiteral("uninstall/") + QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(ordner.mkpath(QStringLiteral(".")));
        const auto anlegen = [&](const QStringList& eintraege) {
            for (const QString& eintrag : eintraege) {
                if (eintrag.endsWith(u'/')) {
                    // In place of a file that is there.
                    const QString pfad = ordner.filePath(eintrag.chopped(1));
                    QVERIFY(!QFileInfo(pfad).isFile() || QFile::remove(pfad));
                    QVERIFY(ordner.mkpath(eintrag));
                    continue;
                }
                QVERIFY(ordner.mkpath(QFileInfo(eintrag).path()));
                QFile datei(ordner.filePath(eintrag));
                QVERIFY(datei.open(QIODevice::WriteOnly));
            }
        };
        anlegen(vorher);
        const QString praefix = ordner.filePath(QStringLiteral("p"));
        for (int i = 0; i < installationen; ++i) {
            const Ergebnis e = Installieren(praefix);
            QVERIFY2(e.code == 0, qPrintable(e.ausgabe));
        }
        anlegen(hinzu);
        const Ergebnis e =
            Ausfuehren(QDir(praefix).filePath(Programmordner + QStringLiteral("/uninstall")), {});
        QVERIFY2(e.code == code, qPrintable(e.ausgabe));
        QCOMPARE(Baum(ordner.path()), nachher);
        QVERIFY2(e.ausgabe.contains(meldung.replace(QStringLiteral("%1"), ordner.path())),
                 qPrintable(e.ausgabe));
        // Whose data stays, it says.
        QVERIFY2(e.ausgabe.contains(QStringLiteral("~/.config/Morvellanquist/")), qPrintable(e.ausgabe));
    }

    void praefixOhneSchreibrecht() {
        QFile imWeg(env_.pfad(QStringLiteral("a file")));
        QVERIFY(imWeg.open(QIODevice::WriteOnly));
        imWeg.close();
        const Ergebnis e = Installieren(imWeg.fileName() + QStringLiteral("/prefix"));
        QVERIFY(e.code != 0);
        QVERIFY2(e.ausgabe.contains(QStringLiteral("cannot create directory")), qPrintable(e.ausgabe));
    }

    // A relative prefix is taken from the folder where the install runs: the list and the menu entries name
    // the places the files went to, and the uninstall leaves that folder as it was.
    void relativerPraefix_data() {
        QTest::addColumn<QString>("praefix");
        QTest::newRow("a name") << QStringLiteral("rel");
        QTest::newRow("from here, with a slash at the end") << QStringLiteral("./rel/");
        QTest::newRow("into a folder and back") << QStringLiteral("sub/../rel");
    }
    void relativerPraefix() {
        QFETCH(QString, praefix);
        const QString ordner = neuerOrdner(QStringLiteral("relative"));
        const Ergebnis e = InstallierenVon(ordner, praefix);
        QVERIFY2(e.code == 0, qPrintable(e.ausgabe));
        // The folder as the install sees it, without links.
        const QString absolut = QFileInfo(ordner).canonicalFilePath() + QStringLiteral("/rel");
        QStringList gelistet = Gelistet(absolut);
        gelistet.sort();
        QCOMPARE(gelistet, Vorhanden(absolut));
        for (const char* name : {"morvellanquist", "morvquilsaver"}) {
            const QString befehl = QString::fromLatin1(name);
            const QString eintrag =
                Lesen(absolut + QStringLiteral("/share/applications/%1.desktop").arg(befehl));
            QVERIFY2(eintrag.contains(QStringLiteral("\nExec=\"%1/bin/%2\"\n").arg(absolut, befehl)),
                     qPrintable(eintrag));
            QVERIFY2(eintrag.contains(QStringLiteral("\nTryExec=%1/bin/%2\n").arg(absolut, befehl)),
                     qPrintable(eintrag));
        }
        const Ergebnis weg = Ausfuehren(absolut + u'/' + Programmordner + QStringLiteral("/uninstall"), {});
        QVERIFY2(weg.code == 0, qPrintable(weg.ausgabe));
        QCOMPARE(Baum(ordner), QStringList());
    }

    // What the install makes is for every user, whatever the umask of whoever installs: folders and
    // programs 755, the rest 644, the folders above the prefix that it makes included.
    void modiUnabhaengigVonUmask_data() {
        QTest::addColumn<QString>("umask");
        QTest::newRow("077, the user's alone") << QStringLiteral("077");
        QTest::newRow("002, the group's too") << QStringLiteral("002");
        QTest::newRow("000, everyone's") << QStringLiteral("000");
    }
    void modiUnabhaengigVonUmask() {
        QFETCH(QString, umask);
        const QString ordner = neuerOrdner(QStringLiteral("umask"));
        const Ergebnis e = InstallierenVon(ordner, ordner + QStringLiteral("/made/by/install"), umask);
        QVERIFY2(e.code == 0, qPrintable(e.ausgabe));
        QStringList falsch;
        const QStringList eintraege = Baum(ordner);
        for (const QString& eintrag : eintraege) {
            struct stat st {};
            QVERIFY(::lstat(QFile::encodeName(QDir(ordner).filePath(eintrag)).constData(), &st) == 0);
            if (S_ISLNK(st.st_mode))
                continue; // a link has no mode of its own
            const bool programm =
                std::any_of(std::begin(Programme), std::end(Programme), [&](const char* name) {
                    return eintrag.endsWith(u'/' + Programmordner + u'/' + name);
                });
            const mode_t erwartet = S_ISDIR(st.st_mode) || programm ? 0755 : 0644;
            if ((st.st_mode & 07777) != erwartet)
                falsch << QStringLiteral("%1 %2 (not %3)")
                              .arg(eintrag, QString::number(st.st_mode & 07777, 8),
                                   QString::number(erwartet, 8));
        }
        QVERIFY(
            eintraege.contains(QStringLiteral("made/by/install/share/applications/morvellanquist.desktop")));
        QVERIFY2(falsch.isEmpty(), qPrintable(falsch.join(QStringLiteral("; "))));
    }

    // An uninstall that could not remove everything keeps its list, shortened to what is still there, and
    // itself, and names the folders that hold what it could not remove; run again once that is fixed, it
    // removes the rest, the list and itself included.
    void deinstallierenNochmal_data() {
        QTest::addColumn<bool>("gesperrt"); // bin/ can't be changed; else a folder is where a listed file was
        QTest::addColumn<QStringList>("bleibt");
        QTest::addColumn<QString>("meldung");
        const QStringList ordner = {"lib/morvellanquist/", "lib/", "bin/", "./"};
        const QStringList eigene = {"lib/morvellanquist/installed-files", "lib/morvellanquist/uninstall"};
        QTest::newRow("a listed file that has become a folder")
            << false << QStringList{"bin/morvellanquist"} + eigene + ordner
            << QStringLiteral(
                   "except what could not be removed:\n  rm: cannot remove '%1/bin/morvellanquist': "
                   "Is a directory\n");
        QTest::newRow("a folder that keeps its files")
            << true << QStringList{"bin/morvellanquist", "bin/morvquilsaver"} + eigene + ordner
            << QStringLiteral(
                   "except what could not be removed:\n  rm: cannot remove '%1/bin/morvellanquist': ");
    }
    void deinstallierenNochmal() {
        QFETCH(bool, gesperrt);
        QFETCH(QStringList, bleibt);
        QFETCH(QString, meldung);
        const QString ordner = neuerOrdner(QStringLiteral("again"));
        const QString praefix = ordner + QStringLiteral("/p");
        const Ergebnis e = Installieren(praefix);
        QVERIFY2(e.code == 0, qPrintable(e.ausgabe));
        const QString bin = praefix + QStringLiteral("/bin");
        const QString imWeg = bin + QStringLiteral("/morvellanquist");
        // Root may change any folder, unless it is immutable.
        const QStringList sperre = ::geteuid() == 0
                                       ? QStringList{QStringLiteral("chattr"), QStringLiteral("+i")}
                                       : QStringList{QStringLiteral("chmod"), QStringLiteral("555")};
        const QStringList freigabe = ::geteuid() == 0
                                         ? QStringList{QStringLiteral("chattr"), QStringLiteral("-i")}
                                         : QStringList{QStringLiteral("chmod"), QStringLiteral("755")};
        const auto aendern = [&](const QStringList& befehl) {
            return Ausfuehren(befehl.first(), befehl.mid(1) << bin).code == 0;
        };
        if (gesperrt) {
            if (!aendern(sperre))
                MORV_NICHT_HIER("the file system here has no immutable folders");
        } else {
            QVERIFY(QFile::remove(imWeg));
            QVERIFY(QDir().mkpath(imWeg + QStringLiteral("/in the way")));
        }
        const auto beheben = [&] { return gesperrt ? aendern(freigabe) : QDir(imWeg).removeRecursively(); };
        auto frei = qScopeGuard(beheben);
        const QString uninstall = praefix + u'/' + Programmordner + QStringLiteral("/uninstall");

        Ergebnis erst = Ausfuehren(uninstall, {});
        QCOMPARE(erst.code, 1);
        QVERIFY2(erst.ausgabe.contains(meldung.arg(praefix)), qPrintable(erst.ausgabe));
        QVERIFY2(erst.ausgabe.contains(
                     QStringLiteral("Left, as they hold what could not be removed:\n  %1/\n").arg(bin)),
                 qPrintable(erst.ausgabe));
        QVERIFY2(erst.ausgabe.contains(QStringLiteral("run %1 again").arg(uninstall)),
                 qPrintable(erst.ausgabe));
        QCOMPARE(Gelistet(praefix), bleibt);
        QVERIFY(QFileInfo(uninstall).isExecutable());

        QVERIFY(beheben());
        frei.dismiss();
        const Ergebnis dann = Ausfuehren(uninstall, {});
        QVERIFY2(dann.code == 0, qPrintable(dann.ausgabe));
        QVERIFY2(dann.ausgabe.contains(QStringLiteral("Removed Morvellanquist from %1.\n").arg(praefix)),
                 qPrintable(dann.ausgabe));
        QCOMPARE(Baum(ordner), QStringList());
    }

    // A program folder the uninstall can't change: it removes nothing and gives the reason, and sends to sudo
    // only a user who is not root, and only where permission is what is missing.
    void programmordnerUnveraenderlich_data() {
        QTest::addColumn<bool>("alsRoot");
        QTest::addColumn<bool>("nurLesbar"); // on a read-only mount; else not writable for the user
        QTest::addColumn<QString>("meldung");
        const QString nurLesbar =
            QStringLiteral("Nothing removed from %1: %1/lib/morvellanquist: Read-only file system");
        QTest::newRow("root, a read-only mount") << true << true << nurLesbar;
        QTest::newRow("a user, a read-only mount") << false << true << nurLesbar;
        QTest::newRow("a user without the right to write")
            << false << false
            << QStringLiteral(
                   "Removing Morvellanquist from %1 needs root: sudo %1/lib/morvellanquist/uninstall");
    }
    void programmordnerUnveraenderlich() {
        QFETCH(bool, alsRoot);
        QFETCH(bool, nurLesbar);
        QFETCH(QString, meldung);
        const bool root = ::geteuid() == 0;
        if (nurLesbar && !alsRoot && !root)
            MORV_NICHT_HIER("a read-only mount for a user who is not root needs root");
        const QString ordner = neuerOrdner(QStringLiteral("unchangeable"));
        const QString praefix = ordner + QStringLiteral("/p");
        const Ergebnis e = Installieren(praefix);
        QVERIFY2(e.code == 0, qPrintable(e.ausgabe));
        const QString programmordner = praefix + u'/' + Programmordner;
        QStringList befehl = {programmordner + QStringLiteral("/uninstall")};
        // Root stands for the user through setpriv; the user can't write to the program folder either way.
        if (!alsRoot && root) {
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            QVERIFY2(!setpriv.isEmpty(), "setpriv is missing: install util-linux");
            befehl = QStringList{setpriv, QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                 QStringLiteral("--clear-groups")} +
                     befehl;
            // The way there is open to that user.
            for (QString pfad = praefix; pfad.startsWith(env_.pfad()); pfad = QFileInfo(pfad).path())
                QVERIFY(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ReadOther | QFile::ExeOther));
        }
        const QFileDevice::Permissions vorher = QFile::permissions(programmordner);
        if (!nurLesbar)
            QVERIFY(QFile::setPermissions(programmordner, QFile::ReadOwner | QFile::ExeOwner |
                                                              QFile::ReadOther | QFile::ExeOther));
        const auto zurueck = qScopeGuard([&] { QFile::setPermissions(programmordner, vorher); });
        if (nurLesbar) {
            QStringList namensraum;
            if (!root)
                namensraum << QStringLiteral("--user") << QStringLiteral("--map-root-user");
            befehl =
                QStringList{QStringLiteral("unshare")} + namensraum +
                QStringList{QStringLiteral("--mount"),
                            QStringLiteral("--propagation"),
                            QStringLiteral("private"),
                            QStringLiteral("sh"),
                            QStringLiteral("-c"),
                            QStringLiteral("mount --bind -o ro \"$1\" \"$1\" || exit 77; shift; exec \"$@\""),
                            QStringLiteral("sh"),
                            programmordner} +
                befehl;
        }
        const QStringList davor = Baum(praefix);
        const Ergebnis weg = Ausfuehren(befehl.first(), befehl.mid(1));
        if (weg.code == 77)
            MORV_NICHT_HIER("no mount namespace here");
        QCOMPARE(weg.code, 1);
        QVERIFY2(weg.ausgabe.contains(meldung.arg(praefix)), qPrintable(weg.ausgabe));
        QVERIFY2(nurLesbar != weg.ausgabe.contains(QStringLiteral("needs root")), qPrintable(weg.ausgabe));
        QCOMPARE(Baum(praefix), davor);
    }

private:
    // A fresh folder for the current row of a test.
    QString neuerOrdner(const QString& test) const {
        const QString ordner = env_.pfad(test + u'/' + QString::fromLatin1(QTest::currentDataTag()));
        return QDir().mkpath(ordner) ? ordner : QString();
    }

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

int main(int argc, char** argv) {
    return Testausgang::ausfuehren<QCoreApplication, TestInstallation>(argc, argv);
}
#include "tst_installation.moc"
