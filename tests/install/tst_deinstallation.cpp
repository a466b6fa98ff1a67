// Uninstalls what the build installed into a temporary prefix, with the script the install puts into the
// program folder: whatever was there before, whatever stands in its way, and whoever runs it.
#include "installtest.h"
#include "testausgang.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#include <vector>

class TestDeinstallation : public QObject {
    Q_OBJECT

private:
    TestEnv env_;

    QString neuerOrdner(const QString& test) const { return NeuerOrdner(env_, test); }

    // Whether the user who runs the tests is in the group that Debian lets use sudo.
    static bool imSudoGruppe() {
        const group* sudo = ::getgrnam("sudo");
        if (!sudo)
            return false;
        std::vector<gid_t> gruppen(std::size_t(std::max(::getgroups(0, nullptr), 0)));
        gruppen.resize(std::size_t(std::max(::getgroups(int(gruppen.size()), gruppen.data()), 0)));
        return ::getegid() == sudo->gr_gid ||
               std::find(gruppen.begin(), gruppen.end(), sudo->gr_gid) != gruppen.end();
    }

private slots:
    // The installed uninstall removes what the install put there and the folders it made, whatever was in
    // the prefix before and however often it was installed to; a folder it leaves it names.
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

    // An uninstall that could not remove everything keeps its list, shortened to what is still there, and
    // itself, and names the folders that hold what it could not remove; run again once that is fixed, it
    // removes the rest, the list and itself included. Its own two files are no different: where one of them
    // can't go, both stay.
    void deinstallierenNochmal_data() {
        QTest::addColumn<QString>("imWeg"); // under the prefix
        QTest::addColumn<bool>(
            "unveraenderlich");                  // made immutable; else a folder takes a listed file's place
        QTest::addColumn<QStringList>("bleibt"); // empty: the list as the install wrote it
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("haelt"); // the folder named as holding what could not be removed
        const QStringList ordner = {"lib/morvellanquist/", "lib/", "bin/", "./"};
        const QStringList eigene = {"lib/morvellanquist/installed-files", "lib/morvellanquist/uninstall"};
        QTest::newRow("a listed file that has become a folder")
            << "bin/morvellanquist" << false << QStringList{"bin/morvellanquist"} + eigene + ordner
            << QStringLiteral(
                   "except what could not be removed:\n  rm: cannot remove '%1/bin/morvellanquist': "
                   "Is a directory\n")
            << "bin";
        QTest::newRow("a folder that keeps its files")
            << "bin" << true << QStringList{"bin/morvellanquist", "bin/morvquilsaver"} + eigene + ordner
            << QStringLiteral(
                   "except what could not be removed:\n  rm: cannot remove '%1/bin/morvellanquist': ")
            << "bin";
        QTest::newRow("the uninstall itself stays")
            << "lib/morvellanquist/uninstall" << true
            << eigene + QStringList{"lib/morvellanquist/", "lib/", "./"}
            << QStringLiteral("except what could not be removed:\n  rm: cannot remove "
                              "'%1/lib/morvellanquist/uninstall': ")
            << "lib/morvellanquist";
        QTest::newRow("its list stays")
            << "lib/morvellanquist/installed-files" << true << QStringList()
            << QStringLiteral("except what could not be removed:\n  rm: cannot remove "
                              "'%1/lib/morvellanquist/installed-files': ")
            << "lib/morvellanquist";
    }
    void deinstallierenNochmal() {
        QFETCH(QString, imWeg);
        QFETCH(bool, unveraenderlich);
        QFETCH(QStringList, bleibt);
        QFETCH(QString, meldung);
        QFETCH(QString, haelt);
        const QString ordner = neuerOrdner(QStringLiteral("again"));
        const QString praefix = ordner + QStringLiteral("/p");
        const Ergebnis e = Installieren(praefix);
        QVERIFY2(e.code == 0, qPrintable(e.ausgabe));
        if (bleibt.isEmpty())
            bleibt = Gelistet(praefix);
        const QString pfad = praefix + u'/' + imWeg;
        // Root may change any file or folder, unless it is immutable; a user can keep the files of a folder.
        const bool root = ::geteuid() == 0;
        if (unveraenderlich && !root && !QFileInfo(pfad).isDir())
            MORV_NICHT_HIER("a file that can't be removed needs root (chattr)");
        const QStringList sperre = root ? QStringList{QStringLiteral("chattr"), QStringLiteral("+i")}
                                        : QStringList{QStringLiteral("chmod"), QStringLiteral("555")};
        const QStringList freigabe = root ? QStringList{QStringLiteral("chattr"), QStringLiteral("-i")}
                                          : QStringList{QStringLiteral("chmod"), QStringLiteral("755")};
        const auto aendern = [&](const QStringList& befehl) {
            return Ausfuehren(befehl.first(), befehl.mid(1) << pfad).code == 0;
        };
        if (unveraenderlich) {
            if (!aendern(sperre))
                MORV_NICHT_HIER("the file system here has no immutable files");
        } else {
            QVERIFY(QFile::remove(pfad));
            QVERIFY(QDir().mkpath(pfad + QStringLiteral("/in the way")));
        }
        const auto beheben = [&] {
            return unveraenderlich ? aendern(freigabe) : QDir(pfad).removeRecursively();
        };
        auto frei = qScopeGuard(beheben);
        const QString uninstall = praefix + u'/' + Programmordner + QStringLiteral("/uninstall");

        Ergebnis erst = Ausfuehren(uninstall, {});
        QCOMPARE(erst.code, 1);
        QVERIFY2(erst.ausgabe.contains(meldung.arg(praefix)), qPrintable(erst.ausgabe));
        QVERIFY2(
            erst.ausgabe.contains(QStringLiteral("Left, as they hold what could not be removed:\n  %1/%2/\n")
                                      .arg(praefix, haelt)),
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

    // A program folder the uninstall can't change: it removes nothing and gives the reason, and sends to root
    // only a user who is not root, and only where permission is what is missing: through sudo where the user
    // may use it, else to root or a user who may.
    void programmordnerUnveraenderlich_data() {
        QTest::addColumn<bool>("alsRoot");
        QTest::addColumn<bool>("nurLesbar");  // on a read-only mount; else not writable for the user
        QTest::addColumn<bool>("sudo");       // sudo lets the user run it (a rule without password)
        QTest::addColumn<QString>("meldung"); // %1 the prefix, %2 the user
        const QString nurLesbar =
            QStringLiteral("Nothing removed from %1: %1/lib/morvellanquist: Read-only file system");
        QTest::newRow("root, a read-only mount") << true << true << false << nurLesbar;
        QTest::newRow("a user, a read-only mount") << false << true << false << nurLesbar;
        QTest::newRow("a user without the right to write, who may use sudo")
            << false << false << true
            << QStringLiteral(
                   "Removing Morvellanquist from %1 needs root: sudo %1/lib/morvellanquist/uninstall\n");
        QTest::newRow("a user without the right to write, who may not use sudo")
            << false << false << false
            << QStringLiteral(
                   "Removing Morvellanquist from %1 needs root, and %2 may not use sudo (not in the "
                   "group sudo). As root, or as a user who may use sudo, run:\n"
                   "  %1/lib/morvellanquist/uninstall\n");
    }
    void programmordnerUnveraenderlich() {
        QFETCH(bool, alsRoot);
        QFETCH(bool, nurLesbar);
        QFETCH(bool, sudo);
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
        // A stand-in sudo answers whether the user may use it.
        const QString stellvertreter = ordner + QStringLiteral("/sudo");
        QVERIFY(QDir().mkpath(stellvertreter));
        QVERIFY(QFile::setPermissions(stellvertreter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                          QFile::ReadOther | QFile::ExeOther));
        {
            QFile skript(stellvertreter + QStringLiteral("/sudo"));
            QVERIFY(skript.open(QIODevice::WriteOnly));
            skript.write(sudo ? "#!/bin/sh\nexit 0\n" : "#!/bin/sh\nexit 1\n");
            QVERIFY(skript.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther));
        }
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("PATH"),
                        stellvertreter + u':' + umgebung.value(QStringLiteral("PATH")));
        QString benutzer = QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
        // Root stands for the user through setpriv; the user can't write to the program folder either way.
        if (!alsRoot && root) {
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            QVERIFY2(!setpriv.isEmpty(), "setpriv is missing: install util-linux");
            befehl = QStringList{setpriv, QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                 QStringLiteral("--clear-groups")} +
                     befehl;
            benutzer = QStringLiteral("nobody");
            // The way there is open to that user.
            for (QString pfad = praefix; pfad.startsWith(env_.pfad()); pfad = QFileInfo(pfad).path())
                QVERIFY(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ReadOther | QFile::ExeOther));
        } else if (!nurLesbar && !sudo && imSudoGruppe())
            MORV_NICHT_HIER("the user who runs the tests is in the group sudo");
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
        const Ergebnis weg = Ausfuehren(befehl.first(), befehl.mid(1), umgebung);
        if (weg.code == 77)
            MORV_NICHT_HIER("no mount namespace here");
        QCOMPARE(weg.code, 1);
        QVERIFY2(weg.ausgabe.contains(meldung.arg(praefix, benutzer)), qPrintable(weg.ausgabe));
        QVERIFY2(nurLesbar != weg.ausgabe.contains(QStringLiteral("needs root")), qPrintable(weg.ausgabe));
        QCOMPARE(Baum(praefix), davor);
    }
};

int main(int argc, char** argv) {
    return Testausgang::ausfuehren<QCoreApplication, TestDeinstallation>(argc, argv);
}
#include "tst_deinstallation.moc"
