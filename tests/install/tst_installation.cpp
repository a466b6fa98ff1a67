// Installs the build into a temporary prefix, as a user would with `cmake --install` right after building
// the two programs, and starts the installed programs from there.
#include "core/appstate.h"
#include "core/definitionen.h"
#include "installtest.h"
#include "testenv.h"
#include "wartefrist.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the program folder holds to be run.
const char* const Programme[] = {"morvellanquist", "morvquilsaver", "uninstall"};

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

// A value of a menu entry as a launcher reads it: \s, \n, \t, \r and \\ undone; no value where another
// backslash stands.
std::optional<QString> EintragsWert(const QString& roh) {
    QString wert;
    for (qsizetype i = 0; i < roh.size(); ++i) {
        if (roh[i] != u'\\') {
            wert += roh[i];
            continue;
        }
        const QChar c = ++i < roh.size() ? roh[i] : QChar();
        const int stelle = int(QStringView(u"sntr\\").indexOf(c));
        if (c.isNull() || stelle < 0)
            return std::nullopt;
        wert += QStringView(u" \n\t\r\\")[stelle];
    }
    return wert;
}

// The arguments of an Exec command line, from the entry's value: separated by blanks, an argument in double
// quotes whole, with \", \`, \$ and \\ in it undone, and then %% as a literal %. No value for a reserved
// character outside quotes, another backslash inside them, or a field code: the menu entries have none.
std::optional<QStringList> Befehlszeile(const QString& zeile) {
    const QString reserviert = QStringLiteral("\t\n\"'\\><~|&;$*?#()`");
    QStringList argumente;
    QString argument;
    bool offen = false;   // an argument has begun
    bool zitiert = false; // inside its double quotes
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        QChar c = zeile[i];
        const QChar danach = i + 1 < zeile.size() ? zeile[i + 1] : QChar();
        if (c == u'%') {
            if (danach != u'%')
                return std::nullopt;
            ++i;
        } else if (zitiert && c == u'"') {
            zitiert = false;
            continue;
        } else if (zitiert && c == u'\\') {
            if (!QStringView(u"\"`$\\").contains(danach))
                return std::nullopt;
            c = zeile[++i];
        } else if (!zitiert && c == u' ') {
            if (offen)
                argumente << argument;
            argument.clear();
            offen = false;
            continue;
        } else if (!zitiert && c == u'"') {
            zitiert = offen = true;
            continue;
        } else if (!zitiert && reserviert.contains(c)) {
            return std::nullopt;
        }
        argument += c;
        offen = true;
    }
    if (zitiert)
        return std::nullopt;
    if (offen)
        argumente << argument;
    return argumente;
}

// The value of `schluessel` in a menu entry, as written.
QString Roh(const QString& eintrag, const QString& schluessel) {
    for (const QString& zeile : eintrag.split(u'\n')) {
        if (zeile.startsWith(schluessel + u'='))
            return zeile.mid(schluessel.size() + 1);
    }
    return {};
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

    // A program started with a home of its own and no screen.
    void starten(QProcess& p, const QString& programm, const QStringList& argumente = {}) {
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
        p.start(programm, argumente);
    }

    QString einstellungen() const {
        return env_.pfad(QStringLiteral("home/config/Morvellanquist/Morvellanquist.conf"));
    }

    // Whether the trainer, started from `programm`, stores `ordner` as its program folder.
    bool trainerNimmtOrdner(const QString& programm, const QString& ordner) {
        QProcess trainer;
        starten(trainer, programm);
        if (!trainer.waitForStarted(Wartefrist))
            return false;
        const bool gefunden = WarteAufWert(trainer, einstellungen(), ordner);
        trainer.kill();
        trainer.waitForFinished(3000);
        return gefunden;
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

    // Under a prefix of characters that mean something in a menu entry, the entries are valid and lead a
    // launcher to the programs: Exec's quoting and its field codes, and the escapes of every value.
    void menueeintraegeFuerJedenPraefix() {
        const QString pruefer = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        QVERIFY2(!pruefer.isEmpty(), "desktop-file-validate is missing: install desktop-file-utils");
        const QString ordner = neuerOrdner(QStringLiteral("odd"));
        const QString praefix = QDir(ordner).filePath(QStringLiteral("a b%c$d\"e`f\\g'h"));
        const Ergebnis e = Installieren(praefix);
        QVERIFY2(e.code == 0, qPrintable(e.ausgabe));
        // CMake takes a backslash in a path for a slash, in its own copy as much as in the install's rules.
        const QString installiert = QString(praefix).replace(u'\\', u'/');
        QVERIFY(QFileInfo(installiert).isDir());
        const QString programmordner = QFileInfo(installiert + u'/' + Programmordner).canonicalFilePath();
        QString trainer;
        for (const char* name : {"morvellanquist", "morvquilsaver"}) {
            const QString befehl = QString::fromLatin1(name);
            const QString pfad = installiert + QStringLiteral("/share/applications/%1.desktop").arg(befehl);
            const Ergebnis gueltig = Ausfuehren(pruefer, {pfad});
            QVERIFY2(gueltig.code == 0 && gueltig.ausgabe.isEmpty(), qPrintable(gueltig.ausgabe));
            const QString eintrag = Lesen(pfad);
            const std::optional<QString> tryExec = EintragsWert(Roh(eintrag, QStringLiteral("TryExec")));
            QVERIFY2(tryExec, qPrintable(eintrag));
            QCOMPARE(*tryExec, installiert + QStringLiteral("/bin/") + befehl);
            const std::optional<QString> exec = EintragsWert(Roh(eintrag, QStringLiteral("Exec")));
            QVERIFY2(exec, qPrintable(eintrag));
            const std::optional<QStringList> argumente = Befehlszeile(*exec);
            QVERIFY2(argumente, qPrintable(*exec));
            QCOMPARE(*argumente, QStringList{*tryExec});
            QCOMPARE(QFileInfo(argumente->first()).canonicalFilePath(), programmordner + u'/' + befehl);
            if (befehl == u"morvellanquist")
                trainer = argumente->first();
        }
        // Started as its menu entry says, the trainer runs from its program folder.
        QVERIFY(trainerNimmtOrdner(trainer, programmordner));
        const Ergebnis weg =
            Ausfuehren(installiert + u'/' + Programmordner + QStringLiteral("/uninstall"), {});
        QVERIFY2(weg.code == 0, qPrintable(weg.ausgabe));
        QVERIFY2(!QFileInfo::exists(installiert), qPrintable(Baum(installiert).join(u'\n')));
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
        QVERIFY2(trainerNimmtOrdner(imPraefix(QStringLiteral("bin/morvellanquist")), ordner),
                 qPrintable(QSettings(einstellungen(), QSettings::IniFormat)
                                .value(QStringLiteral("Einstellungen/EXEPath"))
                                .toString()));
        QCOMPARE(QFileInfo(ini).lastModified(), alt);
        QCOMPARE(QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), vorher);
    }

    void screensaverStartet() {
        QProcess saver;
        starten(saver, imPraefix(QStringLiteral("bin/morvquilsaver")));
        QVERIFY(saver.waitForStarted(Wartefrist));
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

    // A path the list of what is installed can't hold is refused before anything is copied.
    void praefixDenDieListeNichtFasst_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("a semicolon") << QStringLiteral("a;b");
        QTest::newRow("a line break") << QStringLiteral("a\nb");
    }
    void praefixDenDieListeNichtFasst() {
        QFETCH(QString, name);
        const QString ordner = neuerOrdner(QStringLiteral("unlistable"));
        const Ergebnis e = Installieren(ordner + u'/' + name);
        QVERIFY(e.code != 0);
        QVERIFY2(e.ausgabe.contains(QStringLiteral("may not hold a \";\" or a line break")), qPrintable(e.ausgabe));
        QCOMPARE(Baum(ordner), QStringList());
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

private:
    QString neuerOrdner(const QString& test) const { return NeuerOrdner(env_, test); }

    static bool WarteAufWert(QProcess& p, const QString& einstellungen, const QString& ordner) {
        QDeadlineTimer frist(Wartefrist);
        while (!frist.hasExpired()) {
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
