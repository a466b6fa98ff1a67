/*
 * Tests how the program's paths are derived. ProgrammPfadSetzen and PfadeInitialisieren fill
 * program, help, settings, music and protocol paths in AppState and write keys to the settings
 * store. BenutzerPfadLaden chooses the user path from the stored UserPath key and, when that path
 * cannot be reached, asks through a ScriptedUi whether to reset it or end. Every test works in its
 * own TestEnv.
 */
#include "core/appstate.h"
#include "core/einstellungstabelle.h"
#include "core/pfade.h"
#include "scriptedui.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestPfade : public QObject {
    Q_OBJECT

private slots:
    void programmPfad_data() {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("programmPfad");
        QTest::addColumn<QString>("hilfe");
        QTest::newRow("plain") << "/opt/morv"
                               << "/opt/morv"
                               << "/opt/morv/Help.html";
        // A trailing slash is stripped from the program folder.
        QTest::newRow("trailing slash") << "/opt/morv/"
                                        << "/opt/morv"
                                        << "/opt/morv/Help.html";
        // For "/" stripping leaves an empty program path, so the help path becomes "/Help.html"
        // and the other files are expected directly under root.
        QTest::newRow("root") << "/"
                              << ""
                              << "/Help.html";
    }
    void programmPfad() {
        QFETCH(QString, ordner);
        QFETCH(QString, programmPfad);
        QFETCH(QString, hilfe);
        TestEnv env;
        AppState st;
        ProgrammPfadSetzen(st, ordner);
        // The user path is set before PfadeInitialisieren because the protocol path is derived
        // from it, not from the program folder.
        st.BenutzerPfad = env.pfad();
        PfadeInitialisieren(st);
        QCOMPARE(st.ProgrammPfad, programmPfad);
        QCOMPARE(st.HilfePfad, hilfe);
        QCOMPARE(st.EinstellungsdateiPfad, programmPfad + "/Morvquil.ini");
        QCOMPARE(st.MusikPfad, programmPfad + "/Audio.mp3");
        QCOMPARE(st.ProtokollPfad, env.pfad("Protocol.prk"));
    }

    // What PfadeInitialisieren leaves for the screensaver and the next start.
    void geschriebeneSchluessel() {
        TestEnv env;
        AppState st;
        // A space in the program folder and a non-ASCII user folder inside it.
        ProgrammPfadSetzen(st, env.pfad("Prog ramm"));
        st.BenutzerPfad = env.pfad("Prog ramm/Wörter");
        PfadeInitialisieren(st);
        const Einstellungsspeicher s;
        QCOMPARE(s.lese(Einstellung::EXEPath), env.pfad("Prog ramm"));
        // A user path inside the program folder is stored relative to it, here just "Wörter".
        QCOMPARE(s.lese(Einstellung::UserPath), QString::fromUtf8("Wörter"));
        QCOMPARE(s.lese(Einstellung::EXEVersion), QString("2.6b"));
        // Only checked to be non-empty.
        QVERIFY(!s.lese(Einstellung::EXEName).isEmpty());
    }

    void benutzerPfad_data() {
        QTest::addColumn<QString>("gespeichert"); // "<none>" for no key; "$" stands for the test folder
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("erwartet"); // "<data>" for the per-user data folder
        QTest::addColumn<bool>("weiter");
        QTest::addColumn<bool>("gefragt");
        QTest::newRow("first start") << "<none>" << 0 << "<data>" << true << false;
        // An empty stored value stands for the program folder itself.
        QTest::newRow("program folder") << "" << 0 << "$/prog" << true << false;
        QTest::newRow("relative inside") << "Vokabeln neu" << 0 << "$/prog/Vokabeln neu" << true << false;
        QTest::newRow("absolute elsewhere") << "$/Wörter" << 0 << "$/Wörter" << true << false;
        // A stored folder that does not exist is asked about; Yes resets it to the per-user data
        // folder.
        QTest::newRow("unreachable, reset")
            << "$/fehlt" << int(UserInterface::Yes) << "<data>" << true << true;
        QTest::newRow("unreachable, end")
            << "$/fehlt" << int(UserInterface::No) << "$/fehlt" << false << true;
        // A file at the stored path counts as unreachable, just like a missing folder.
        QTest::newRow("a file, not a folder")
            << "$/datei" << int(UserInterface::No) << "$/datei" << false << true;
    }
    void benutzerPfad() {
        QFETCH(QString, gespeichert);
        QFETCH(int, antwort);
        QFETCH(QString, erwartet);
        QFETCH(bool, weiter);
        QFETCH(bool, gefragt);
        TestEnv env;
        QDir(env.pfad()).mkpath("prog/Vokabeln neu");
        QDir(env.pfad()).mkpath(QString::fromUtf8("Wörter"));
        // Opening for writing creates an empty file; the temporary QFile closes it at the end of
        // the statement.
        QFile(env.pfad("datei")).open(QIODevice::WriteOnly);
        ScriptedUi ui;
        // The one answer the scripted UI gives to the single question a row may ask.
        ui.antworten = {antwort};
        AppState st;
        st.setUi(&ui);
        ProgrammPfadSetzen(st, env.pfad("prog"));
        Einstellungsspeicher s;
        if (gespeichert != "<none>")
            s.schreibe(Einstellung::UserPath, gespeichert.replace("$", env.pfad()));

        QCOMPARE(BenutzerPfadLaden(st), weiter);
        QCOMPARE(st.BenutzerPfad,
                 erwartet == "<data>" ? StandardBenutzerPfad() : erwartet.replace("$", env.pfad()));
        QCOMPARE(ui.meldungen.size(), gefragt ? 1 : 0);
        if (gefragt) {
            const auto& m = ui.meldungen.first();
            QCOMPARE(m.stil, 20);
            QCOMPARE(m.titel, QString("Reset User Path?"));
            // The message quotes the stored path with a "/" appended.
            QVERIFY(m.text.startsWith("There is no access to the last used user path\r\n\r\n'" + gespeichert +
                                      "/'\r\n\r\npossible.If the user path"));
            QVERIFY(
                m.text.endsWith("should be reset click on Yes.When you want to end the application now you "
                                "have to click on No."));
        }
        // After a reset the default path is written back to the settings.
        if (gefragt && weiter)
            QCOMPARE(s.lese(Einstellung::UserPath), StandardBenutzerPfad());
        if (!weiter) // ending saves nothing
            QCOMPARE(s.lese(Einstellung::UserPath), gespeichert);
        // The default folder is removed after every row, so each row starts without it.
        QDir(StandardBenutzerPfad()).removeRecursively();
    }
};

QTEST_GUILESS_MAIN(TestPfade)
#include "tst_pfade.moc"
