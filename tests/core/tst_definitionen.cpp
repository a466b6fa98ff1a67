/*
 * Tests DefinitionenLaden, which reads the definitions file named by
 * AppState::EinstellungsdateiPfad into the app state, corrects out-of-range or unreadable values
 * to defaults, and rewrites the file when its header's version or build differs or its language is
 * unknown. Each test writes raw INI bytes with CRLF line ends into a fresh fixture folder, loads,
 * and then compares state fields through the local feld helper or reads the file back with
 * ReadIniValue. A rewrite is detected by the key MaxLenUserName=32, which none of the input files
 * hold. A missing, oversized, unreadable or unwritable file must leave the defaults in place and
 * raise no message.
 */
#include "core/definitionen.h"
#include "core/inidatei.h"

#include "appfixture.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The header that makes a file current; AppVersion and AppBuild must match exactly, case included,
// or the file is rewritten.
const QByteArray aktuell = "[Morvellanquist]\r\nAppVersion=2.6b\r\nAppBuild=5189\r\n";

// Maps a key name to the matching AppState field as text, so that data rows can name the field to
// check; any other name gives "?", which matches none of the expected values.
QString feld(const AppState& st, const QString& name) {
    if (name == "MaxWordsPerUnit")
        return QString::number(st.MaxWordsPerUnit);
    if (name == "StatusBarMode")
        return QString::number(st.StatusBarMode);
    if (name == "AppLanguage")
        return st.AppLanguage;
    if (name == "DefaultPeculiars")
        return st.DefaultPeculiars;
    if (name == "DefaultFont")
        return st.DefaultFont;
    return "?";
}

} // namespace

class TestDefinitionen : public QObject {
    Q_OBJECT

private slots:
    void laden_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<bool>("umgeschrieben");
        // The built-in special characters, expected whenever the file gives an empty entry or a
        // negative limit.
        const QString eingebaut = QString::fromUtf8("çÇëËïÏœŒ");
        QTest::newRow("current file is kept") << aktuell + "[Definitions]\r\nMaxWordsPerUnit=700\r\n"
                                              << "MaxWordsPerUnit"
                                              << "700" << false;
        // A count that is too small or too large falls back to the default 500 rather than being
        // clamped to a bound, and the file is not rewritten for it.
        QTest::newRow("too few words per unit") << aktuell + "[Definitions]\r\nMaxWordsPerUnit=2\r\n"
                                                << "MaxWordsPerUnit"
                                                << "500" << false;
        QTest::newRow("too many words per unit") << aktuell + "[Definitions]\r\nMaxWordsPerUnit=7000\r\n"
                                                 << "MaxWordsPerUnit"
                                                 << "500" << false;
        // Text that is no number leaves StatusBarMode at its default 0.
        QTest::newRow("garbage number keeps default") << aktuell + "[Definitions]\r\nStatusBarMode=abc\r\n"
                                                      << "StatusBarMode"
                                                      << "0" << false;
        // With no new section after the header, AppLanguage belongs to [Morvellanquist]; capitals
        // are lowered, so GE gives ge.
        QTest::newRow("language in capitals") << aktuell + "AppLanguage=GE\r\n"
                                              << "AppLanguage"
                                              << "ge" << false;
        // An unknown language falls back to en and makes the file be rewritten.
        QTest::newRow("unknown language") << aktuell + "AppLanguage=fr\r\n"
                                          << "AppLanguage"
                                          << "en" << true;
        // An empty build, another build or a version differing only in case each make the file
        // stale, so it is rewritten.
        QTest::newRow("build empty") << QByteArray("[Morvellanquist]\r\nAppVersion=2.6b\r\nAppBuild=\r\n")
                                     << "AppLanguage"
                                     << "en" << true;
        QTest::newRow("other build") << QByteArray("[Morvellanquist]\r\nAppVersion=2.6b\r\nAppBuild=5188\r\n")
                                     << "AppLanguage"
                                     << "en" << true;
        QTest::newRow("version differs in case")
            << QByteArray("[Morvellanquist]\r\nAppVersion=2.6B\r\nAppBuild=5189\r\n") << "AppLanguage"
            << "en" << true;
        // MaxPeculiars=3 with no DefaultPeculiars cuts the built-in set to its first three
        // characters.
        QTest::newRow("three special characters") << aktuell + "[Definitions]\r\nMaxPeculiars=3\r\n"
                                                  << "DefaultPeculiars" << eingebaut.left(3) << false;
        QTest::newRow("empty special characters") << aktuell + "[Definitions]\r\nDefaultPeculiars=\r\n"
                                                  << "DefaultPeculiars" << eingebaut << false;
        // A negative limit ignores the file's own characters and keeps the built-in set, while a
        // limit of 0 keeps abc uncut.
        QTest::newRow("negative limit keeps built-in characters")
            << aktuell + "[Definitions]\r\nMaxPeculiars=-1\r\nDefaultPeculiars=abc\r\n"
            << "DefaultPeculiars" << eingebaut << false;
        QTest::newRow("zero limits nothing")
            << aktuell + "[Definitions]\r\nMaxPeculiars=0\r\nDefaultPeculiars=abc\r\n"
            << "DefaultPeculiars"
            << "abc" << false;
        // Characters as the user sees them: an emoji and a letter with a combining accent count as one.
        QTest::newRow("cut keeps whole characters")
            << aktuell +
                   QString::fromUtf8("[Definitions]\r\nMaxPeculiars=3\r\nDefaultPeculiars=a😀e\u0301xy\r\n")
                       .toUtf8()
            << "DefaultPeculiars" << QString::fromUtf8("a😀e\u0301") << false;
        // A font counts as installed only if it is in the fixture's installierteSchriften list;
        // one that is missing is replaced by Liberation Sans.
        QTest::newRow("installed font") << aktuell + "[Definitions]\r\nDefaultFont=Noto Sans\r\n"
                                        << "DefaultFont"
                                        << "Noto Sans" << false;
        QTest::newRow("missing font") << aktuell + "[Definitions]\r\nDefaultFont=Gone Sans\r\n"
                                      << "DefaultFont"
                                      << "Liberation Sans" << false;
    }
    void laden() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, feld);
        QFETCH(QString, wert);
        QFETCH(bool, umgeschrieben);
        AppFixture f;
        // Only Noto Sans is installed here, which makes Gone Sans the missing font.
        f.ui.installierteSchriften << "Noto Sans";
        f.st.EinstellungsdateiPfad = f.env.pfad("Morvquil.ini");
        {
            // The file is written in its own scope so that the QFile is closed and flushed before
            // DefinitionenLaden reads it.
            QFile ini(f.st.EinstellungsdateiPfad);
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(datei);
        }
        DefinitionenLaden(f.st);
        // The leading :: picks the namespace helper, because the QString named feld fetched above
        // hides it.
        QCOMPARE(::feld(f.st, feld), wert);
        // A rewrite stores every key, the corrected values among them.
        const QString gespeichert = ReadIniValue(f.st.EinstellungsdateiPfad, "Definitions", feld, "(none)");
        // MaxLenUserName=32 can only come from a rewrite, so this compare shows the rewrite
        // happens exactly when the row expects it.
        QCOMPARE(ReadIniValue(f.st.EinstellungsdateiPfad, "Definitions", "MaxLenUserName", "") == "32",
                 umgeschrieben);
        if (umgeschrieben) {
            // A rewrite stamps the current build 5189 into the header.
            QCOMPARE(ReadIniValue(f.st.EinstellungsdateiPfad, "Morvellanquist", "AppBuild", ""),
                     QString("5189"));
            // AppLanguage lives in [Morvellanquist], so gespeichert holds "(none)" for it and is
            // not compared.
            if (feld != "AppLanguage")
                QCOMPARE(gespeichert, wert);
        }
        QVERIFY(f.ui.meldungen.isEmpty());
    }

    void ohneDatei() {
        AppFixture f;
        f.st.EinstellungsdateiPfad = f.env.pfad("Morvquil.ini");
        // The 9 set before loading shows that the default 500 is assigned and not merely left in
        // place.
        f.st.MaxWordsPerUnit = 9;
        DefinitionenLaden(f.st);
        QCOMPARE(f.st.MaxWordsPerUnit, 500);
        QCOMPARE(f.st.AppInfoDuration, 20);
        // With no file, loading writes a complete one: header, default language, default special
        // characters, default font and an update URL.
        const QString ini = f.st.EinstellungsdateiPfad;
        QCOMPARE(ReadIniValue(ini, "Morvellanquist", "AppVersion", ""), QString("2.6b"));
        QCOMPARE(ReadIniValue(ini, "Morvellanquist", "AppBuild", ""), QString("5189"));
        QCOMPARE(ReadIniValue(ini, "Morvellanquist", "AppLanguage", ""), QString("en"));
        QCOMPARE(ReadIniValue(ini, "Definitions", "DefaultPeculiars", ""), QString::fromUtf8("çÇëËïÏœŒ"));
        QCOMPARE(ReadIniValue(ini, "Definitions", "DefaultFont", ""), QString("Liberation Sans"));
        QVERIFY(ReadIniValue(ini, "Morvellanquist", "UpdateFileURL", "").endsWith("/UpdateInfo.txt"));
    }

    // A file far beyond any real size is damaged: the defaults hold and the file is left as it is.
    void zuGrosseDatei() {
        AppFixture f;
        f.st.EinstellungsdateiPfad = f.env.pfad("Morvquil.ini");
        QByteArray inhalt = "[Definitions]\r\nMaxWordsPerUnit=700\r\nMaxLenUserName=10\r\n";
        // The padding of IniDatei::MaxGroesse characters takes the file past that size, so the two
        // values in front of it are ignored and the defaults 500 and 32 hold.
        inhalt += QByteArray(IniDatei::MaxGroesse, ';');
        {
            QFile ini(f.st.EinstellungsdateiPfad);
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(inhalt);
        }
        DefinitionenLaden(f.st);
        QCOMPARE(f.st.MaxWordsPerUnit, 500);
        QCOMPARE(f.st.MaxLenUserName, 32);
        QFile ini(f.st.EinstellungsdateiPfad);
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // The bytes must be unchanged, so an oversized file is not rewritten either.
        QCOMPARE(ini.readAll(), inhalt);
        QVERIFY(f.ui.meldungen.isEmpty());
    }

    // However many keys are asked, and whether or not the file is rewritten (a new file renamed over it),
    // it is opened once.
    void einmalGelesen_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("oeffnungen");
        QTest::newRow("current file") << aktuell + "[Definitions]\r\nMaxWordsPerUnit=700\r\n" << 1;
        // This row has no header and is rewritten, yet it still expects one open; rewriting the
        // file in place would open the watched inode again and count 2.
        QTest::newRow("rewritten file") << QByteArray("[Definitions]\r\nMaxWordsPerUnit=700\r\n") << 1;
    }
    void einmalGelesen() {
        QFETCH(QByteArray, datei);
        QFETCH(int, oeffnungen);
        AppFixture f;
        f.st.EinstellungsdateiPfad = f.env.pfad("Morvquil.ini");
        {
            QFile ini(f.st.EinstellungsdateiPfad);
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(datei);
        }
        // IN_NONBLOCK lets the read loop below end once the queued events are drained instead of
        // blocking.
        const int wache = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(wache >= 0);
        // Only IN_OPEN events on this path are watched, so any open by DefinitionenLaden, for
        // reading or for writing, is counted.
        QVERIFY(inotify_add_watch(wache, QFile::encodeName(f.st.EinstellungsdateiPfad).constData(),
                                  IN_OPEN) >= 0);
        DefinitionenLaden(f.st);
        QCOMPARE(f.st.MaxWordsPerUnit, 700);
        int gezaehlt = 0;
        // The buffer is aligned for inotify_event so that the casts below read valid event
        // headers.
        alignas(inotify_event) char puffer[4096];
        // One read can return several events of varying length; each takes its header plus len
        // bytes of name, which the inner loop steps over.
        for (ssize_t n; (n = read(wache, puffer, sizeof puffer)) > 0;) {
            for (char* p = puffer; p < puffer + n;
                 p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
                gezaehlt += (reinterpret_cast<inotify_event*>(p)->mask & IN_OPEN) ? 1 : 0;
        }
        close(wache);
        QCOMPARE(gezaehlt, oeffnungen);
    }

    // Something that is no readable file stands where the definitions should be.
    void dateiUnlesbar() {
        AppFixture f;
        f.st.EinstellungsdateiPfad = f.env.pfad("Morvquil.ini");
        // A folder standing at the file's path makes it exist but unreadable as a file; loading
        // must still fill every default and stay silent.
        QVERIFY(QDir().mkpath(f.st.EinstellungsdateiPfad));
        DefinitionenLaden(f.st);
        QCOMPARE(f.st.MaxWordsPerUnit, 500);
        QCOMPARE(f.st.DefaultPeculiars, QString::fromUtf8("çÇëËïÏœŒ"));
        QCOMPARE(f.st.DefaultFont, QString("Liberation Sans"));
        QCOMPARE(f.st.AppLanguage, QString("en"));
        QVERIFY(f.st.UpdateFileURL.endsWith("/UpdateInfo.txt"));
        QVERIFY(f.ui.meldungen.isEmpty());
    }

    void ordnerNichtSchreibbar() {
        AppFixture f;
        // The parent folder fehlt is never created, so no file can be written there; the defaults
        // hold and no file appears.
        f.st.EinstellungsdateiPfad = f.env.pfad("fehlt/Morvquil.ini");
        DefinitionenLaden(f.st);
        QCOMPARE(f.st.MaxWordsPerUnit, 500);
        QVERIFY(!QFile::exists(f.st.EinstellungsdateiPfad));
        QVERIFY(f.ui.meldungen.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDefinitionen)
#include "tst_definitionen.moc"
