/*
 * Tests changing the user path at three levels. PfadMangelBestimmen is fed hand-built OrdnerBefund
 * values, OrdnerUntersuchen probes real folders, and BenutzerPfadWechseln changes the whole
 * AppState and reports any refusal to the scripted UI. init gives each test a fresh fixture with a
 * program folder, the current folder alt_ and a usable folder neu_. cleanup gives neu_ its owner
 * permissions back before the fixture goes.
 */
#include "core/benutzerpfadwechsel.h"
#include "core/einstellungstabelle.h"
#include "core/pfade.h"

#include "appfixture.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <optional>

namespace {

// Writes a protocol with one entry under the given user name, so a test can tell which folder's
// protocol was loaded. A failed QVERIFY here returns only from this helper.
void protokollSchreiben(const QString& ordner, const QByteArray& benutzer) {
    QFile f(ordner + QStringLiteral("/Protocol.prk"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\"V 3.0\" \"\"\r\n\"" + benutzer +
            "\" \"French\" \"Lesson 1\" \"2004-05-01\" \"00:07:12\" \"0\" \"1\" \"18\" \"20\"\r\n");
}

} // namespace

// A typed user path: judged, refused with a message, or taken into use at once.
class TestBenutzerpfadwechsel : public QObject {
    Q_OBJECT

    std::optional<AppFixture> f_;
    // alt_ is the valid user path set in init; neu_ is a second usable folder, empty unless a test
    // writes into it.
    QString alt_;
    QString neu_;

private slots:
    void init() {
        f_.emplace();
        AppState& st = f_->st;
        st.ProgrammPfad = f_->env.pfad(QStringLiteral("programm"));
        alt_ = f_->env.pfad(QStringLiteral("alt"));
        neu_ = f_->env.pfad(QStringLiteral("neu"));
        for (const QString& o : {st.ProgrammPfad, alt_, neu_})
            QDir().mkpath(o);
        st.BenutzerPfad = alt_;
        PfadeInitialisieren(st);
        // gueltig expects these to come back as LetzteSprache and LetzteLektion.
        f_->ui.sprache = QStringLiteral("French");
        f_->ui.lektion = QStringLiteral("Lesson 1");
    }
    void cleanup() {
        // Undoes the read-only bits set by untersuchenOhneOrdner.
        QFile::setPermissions(neu_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        f_.reset();
    }

    void beurteilen_data() {
        QTest::addColumn<int>("abweichung");
        QTest::addColumn<int>("mangel");
        // Each row changes one fact of a usable folder.
        QTest::newRow("usable") << 0 << int(PfadMangel::Keiner);
        // An empty path is reported like a missing one.
        QTest::newRow("empty") << 1 << int(PfadMangel::Fehlt);
        QTest::newRow("relative") << 2 << int(PfadMangel::Relativ);
        QTest::newRow("missing") << 3 << int(PfadMangel::Fehlt);
        QTest::newRow("a file") << 4 << int(PfadMangel::KeinOrdner);
        QTest::newRow("program folder") << 5 << int(PfadMangel::Programmordner);
        QTest::newRow("write-protected") << 6 << int(PfadMangel::NichtBeschreibbar);
        QTest::newRow("writing fails") << 7 << int(PfadMangel::NichtBeschreibbar);
        // A full disk also fails the write probe but gives KeinPlatz, so free space is judged
        // before the probe's result.
        QTest::newRow("disk full") << 8 << int(PfadMangel::KeinPlatz);
    }
    void beurteilen() {
        QFETCH(int, abweichung);
        QFETCH(int, mangel);
        OrdnerBefund b;
        b.frei = 1 << 20;
        switch (abweichung) {
        case 1:
            b.leer = true;
            break;
        case 2:
            b.absolut = false;
            break;
        case 3:
            b.existiert = false;
            break;
        case 4:
            b.istOrdner = false;
            break;
        case 5:
            b.istProgrammordner = true;
            break;
        case 6:
            b.schreibrecht = false;
            break;
        case 7:
            b.schreibprobe = false;
            break;
        case 8:
            b.frei = 0;
            b.schreibprobe = false;
            break;
        default:
            break;
        }
        QCOMPARE(int(PfadMangelBestimmen(b)), mangel);
    }

    void untersuchen_data() {
        QTest::addColumn<QString>("pfad"); // relative to the test's folder, "" for none
        QTest::addColumn<int>("mangel");
        QTest::newRow("folder") << "neu" << int(PfadMangel::Keiner);
        QTest::newRow("folder with final slash") << "neu/" << int(PfadMangel::Keiner);
        QTest::newRow("missing") << "fehlt" << int(PfadMangel::Fehlt);
        QTest::newRow("a file") << "datei" << int(PfadMangel::KeinOrdner);
        QTest::newRow("program folder") << "programm" << int(PfadMangel::Programmordner);
        // "neu/../programm/" is still found to be the program folder, so the path is resolved
        // before the comparison.
        QTest::newRow("program folder by another road")
            << "neu/../programm/" << int(PfadMangel::Programmordner);
        // Only the program folder itself is refused, not folders below it.
        QTest::newRow("inside the program folder") << "programm/daten" << int(PfadMangel::Keiner);
    }
    void untersuchen() {
        QFETCH(QString, pfad);
        QFETCH(int, mangel);
        // The file "datei" exists for the "a file" row.
        QFile d(f_->env.pfad(QStringLiteral("datei")));
        QVERIFY(d.open(QIODevice::WriteOnly));
        QDir().mkpath(f_->env.pfad(QStringLiteral("programm/daten")));
        const OrdnerBefund b = OrdnerUntersuchen(f_->env.pfad(pfad), f_->st.ProgrammPfad);
        QCOMPARE(int(PfadMangelBestimmen(b)), mangel);
        // The probe leaves nothing behind.
        QCOMPARE(QDir(neu_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
    void untersuchenOhneOrdner() {
        QCOMPARE(int(PfadMangelBestimmen(OrdnerUntersuchen(QString(), f_->st.ProgrammPfad))),
                 int(PfadMangel::Fehlt));
        // A relative path is refused as Relativ and is not resolved against the working directory.
        QCOMPARE(int(PfadMangelBestimmen(OrdnerUntersuchen(QStringLiteral("neu"), f_->st.ProgrammPfad))),
                 int(PfadMangel::Relativ));
        // The permission bits decide, as for files: even where root may write anyway.
        QVERIFY(QFile::setPermissions(neu_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        QCOMPARE(int(PfadMangelBestimmen(OrdnerUntersuchen(neu_, f_->st.ProgrammPfad))),
                 int(PfadMangel::NichtBeschreibbar));
    }

    void unveraendert_data() {
        QTest::addColumn<QString>("eingabe");
        // All three inputs name the current path once slashes are trimmed, so nothing is reloaded
        // and no message appears.
        QTest::newRow("as shown") << "/";
        QTest::newRow("without final slash") << "";
        QTest::newRow("doubled slash") << "//";
    }
    void unveraendert() {
        QFETCH(QString, eingabe);
        QCOMPARE(int(BenutzerPfadWechseln(f_->st, alt_ + eingabe)), int(PfadMangel::Keiner));
        QCOMPARE(f_->st.BenutzerPfad, alt_);
        QCOMPARE(f_->ui.datenordnerGelesen, 0);
        QVERIFY(f_->ui.meldungen.isEmpty());
    }

    // A new path takes effect at once: the derived paths, the store, the protocol and the main window's
    // lists.
    void gueltig() {
        AppState& st = f_->st;
        protokollSchreiben(neu_, "aus neu");
        // The trailing slash of the input is not kept in BenutzerPfad or in the derived protocol
        // path.
        QCOMPARE(int(BenutzerPfadWechseln(st, neu_ + u'/')), int(PfadMangel::Keiner));
        QCOMPARE(st.BenutzerPfad, neu_);
        QCOMPARE(st.ProtokollPfad, neu_ + QStringLiteral("/Protocol.prk"));
        QCOMPARE(Einstellungsspeicher().lese(Einstellung::UserPath), neu_);
        QCOMPARE(st.ProtokollAnzahl, 1);
        QCOMPARE(st.ProtokollEintraege[1].Benutzer, QStringLiteral("aus neu"));
        QCOMPARE(st.LetzteSprache, QStringLiteral("French"));
        QCOMPARE(st.LetzteLektion, QStringLiteral("Lesson 1"));
        // The data folder is read exactly once for the change.
        QCOMPARE(f_->ui.datenordnerGelesen, 1);
        QVERIFY(f_->ui.meldungen.isEmpty());
    }

    void abgelehnt_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("text"); // %1: the typed path, %2: the path that stays, with its slash
        const QString fehlt = QStringLiteral("Path is not existing!");
        const QString unbrauchbar = QStringLiteral("Path is not usable!");
        const QString bleibt = QStringLiteral(". The last valid setting ('%2') stays.");
        // "<>" stands for the test's folder and is replaced in abgelehnt; the expected text gets
        // %1 replaced by the typed path and %2 by alt_ with a slash.
        QTest::newRow("missing")
            << "<>/fehlt/" << fehlt
            << "The user path doesn't exist, it had been reset to the last valid setting ('%2').";
        QTest::newRow("empty")
            << "" << fehlt
            << "The user path doesn't exist, it had been reset to the last valid setting ('%2').";
        QTest::newRow("a file") << "<>/datei" << unbrauchbar
                                << "The user path '%1' is a file, not a directory" + bleibt;
        QTest::newRow("relative") << "neu" << unbrauchbar
                                  << "The user path '%1' is not a full path beginning with '/'" + bleibt;
        QTest::newRow("program folder")
            << "<>/programm/" << unbrauchbar
            << "The user path '%1' is the program directory, which holds no user data" + bleibt;
    }
    void abgelehnt() {
        QFETCH(QString, eingabe);
        QFETCH(QString, titel);
        QFETCH(QString, text);
        QFile d(f_->env.pfad(QStringLiteral("datei")));
        QVERIFY(d.open(QIODevice::WriteOnly));
        eingabe.replace(QStringLiteral("<>"), f_->env.pfad());
        // The stored setting is read first, to show that a refusal writes nothing to it.
        const QString gespeichert = Einstellungsspeicher().lese(Einstellung::UserPath);
        QVERIFY(BenutzerPfadWechseln(f_->st, eingabe) != PfadMangel::Keiner);
        QCOMPARE(f_->st.BenutzerPfad, alt_);
        QCOMPARE(Einstellungsspeicher().lese(Einstellung::UserPath), gespeichert);
        QCOMPARE(f_->ui.datenordnerGelesen, 0);
        // Exactly one critical message, with a title and text that depend on the kind of refusal.
        QCOMPARE(f_->ui.meldungen.size(), 1);
        text.replace(QStringLiteral("%1"), eingabe).replace(QStringLiteral("%2"), alt_ + u'/');
        QCOMPARE(f_->ui.meldungen.first().text, text);
        QCOMPARE(f_->ui.meldungen.first().titel, titel);
        QCOMPARE(f_->ui.meldungen.first().stil, int(UserInterface::Critical));
    }

    // When the last valid path has gone as well, the per-user data folder takes its place.
    void auchAlterPfadWeg() {
        // With alt_ removed there is no valid path to go back to, so the change falls back to
        // StandardBenutzerPfad. That folder is created, the protocol path follows it, and the data
        // folder is read once.
        QVERIFY(QDir(alt_).removeRecursively());
        QCOMPARE(int(BenutzerPfadWechseln(f_->st, f_->env.pfad(QStringLiteral("fehlt")))),
                 int(PfadMangel::Fehlt));
        const QString standard = StandardBenutzerPfad();
        QCOMPARE(f_->st.BenutzerPfad, standard);
        QVERIFY(QFileInfo(standard).isDir());
        QCOMPARE(f_->st.ProtokollPfad, standard + QStringLiteral("/Protocol.prk"));
        QCOMPARE(f_->ui.datenordnerGelesen, 1);
        QCOMPARE(f_->ui.letzterText(),
                 "The user path doesn't exist, it had been reset to the last valid setting ('" + standard +
                     "/').");
    }
};

QTEST_GUILESS_MAIN(TestBenutzerpfadwechsel)
#include "tst_benutzerpfadwechsel.moc"
