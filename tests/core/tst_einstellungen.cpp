/*
 * Tests the user settings: EinstellungenLaden fills AppState from the stored settings,
 * EinstellungenSpeichern writes them back, SchriftartSetzen picks the program font, and
 * LetzterStartMerken records the start time and shows the previous one. The local Fixture extends
 * AppFixture with an Einstellungsspeicher and with program and user paths inside the test folder,
 * a default font, and Noto Serif as the one installed font. Tests either seed the store with raw
 * text before loading, or read its raw text after saving, so each case pins down the stored format
 * as well as the loaded values.
 */
#include "base/datumtext.h"
#include "core/appstate.h"
#include "core/einstellungen.h"
#include "core/einstellungstabelle.h"
#include "core/pfade.h"
#include "core/schriftart.h"

#include "appfixture.h"

#include <QLocale>
#include <QTest>

namespace {

struct Fixture : AppFixture {
    // Writes through this store are seen by EinstellungenLaden, and what EinstellungenSpeichern
    // writes can be read back through roh and lese.
    Einstellungsspeicher speicher;
    Fixture() {
        st.ProgrammPfad = env.pfad("prog");
        // The user path lies inside the program path; speichernUndWiederLaden checks that UserPath
        // is then stored as just daten.
        st.BenutzerPfad = env.pfad("prog/daten");
        st.DefaultFont = "Liberation Sans";
        ui.installierteSchriften << "Noto Serif";
    }
};

} // namespace

class TestEinstellungen : public QObject {
    Q_OBJECT

private slots:
    void ersterStartGibtVorgaben() {
        Fixture f;
        // Values set before loading differ from the defaults, so the test shows that an empty
        // store assigns each default rather than leaving old values.
        f.st.Beep = false;
        f.st.Benutzer = "x";
        EinstellungenLaden(f.st);
        QCOMPARE(f.st.Beep, true);
        QCOMPARE(f.st.Ergebnisfenster, true);
        QCOMPARE(f.st.Benutzer, QString("Benutzer"));
        QCOMPARE(f.st.Hintergrundfarbe, qint32(0x80000001u));
        QCOMPARE(f.st.AbgefragteBedeutung, 1);
        QCOMPARE(f.st.MChoiceAbfrage, false);
        // Without stored values, the special characters come from DefaultPeculiars and the program
        // font from DefaultFont.
        QCOMPARE(f.st.Sonderzeichen, f.st.DefaultPeculiars);
        QCOMPARE(f.st.ProgrammFont, QString("Liberation Sans"));
        QVERIFY(f.ui.meldungen.isEmpty());
    }

    // One unreadable value costs only its own key.
    void unlesbarerWertNurFuerSeinenSchluessel() {
        Fixture f;
        // Beep and AbgefragteBedeutung get unreadable text and keep their defaults, true and 1,
        // while the readable keys around them still load.
        f.speicher.schreibeText(u"Einstellungen", u"Beep", "vielleicht");
        f.speicher.schreibeText(u"Einstellungen", u"Ergebnisfenster", "0");
        f.speicher.schreibeText(u"Einstellungen", u"AbgefragteBedeutung", "zwei");
        f.speicher.schreibeText(u"Einstellungen", u"BeiAbfrageAnmerkungenAnzeigen", "1");
        EinstellungenLaden(f.st);
        QCOMPARE(f.st.Beep, true);
        QCOMPARE(f.st.Ergebnisfenster, false);
        QCOMPARE(f.st.AbgefragteBedeutung, 1);
        QCOMPARE(f.st.BeiAbfrageAnmerkungenAnzeigen, true);
    }

    // The two Integer settings are 16-bit numbers: a value beyond that reads as the default.
    void kurzeZahlen_data() {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<int>("bedeutung");
        QTest::addColumn<int>("anzeigen");
        QTest::newRow("in range") << "3" << 3 << 3;
        QTest::newRow("largest") << "32767" << 32767 << 32767;
        QTest::newRow("smallest") << "-32768" << -32768 << -32768;
        // Values outside -32768 to 32767 read as the default 1.
        QTest::newRow("one beyond") << "32768" << 1 << 1;
        QTest::newRow("one below") << "-32769" << 1 << 1;
        QTest::newRow("65537 is not 1") << "65537" << 1 << 1;
    }
    void kurzeZahlen() {
        QFETCH(QString, gespeichert);
        Fixture f;
        f.speicher.schreibeText(u"Einstellungen", u"AbgefragteBedeutung", gespeichert);
        f.speicher.schreibeText(u"Einstellungen", u"AbfrageEinstellungenAnzeigen", gespeichert);
        // Starting values that differ from every expected result show that loading wrote each
        // field.
        f.st.AbgefragteBedeutung = 2;
        f.st.AbfrageEinstellungenAnzeigen = 0;
        EinstellungenLaden(f.st);
        QTEST(int(f.st.AbgefragteBedeutung), "bedeutung");
        QTEST(int(f.st.AbfrageEinstellungenAnzeigen), "anzeigen");
    }

    void speichernUndWiederLaden() {
        Fixture f;
        f.st.Beep = false;
        f.st.Ergebnisfenster = true;
        f.st.Benutzer = QString::fromUtf8("Zoë \"Z\"");
        f.st.Hintergrundfarbe = 0x00FF8040;
        f.st.AbgefragteBedeutung = 3;
        f.st.MChoiceAbfrage = true;
        f.st.AbfrageEinstellungenAnzeigen = 0;
        f.st.Sonderzeichen = QString::fromUtf8("ñß");
        f.st.ProgrammFont = "Noto Serif";
        f.ui.sprache = QString::fromUtf8("Français");
        f.ui.lektion = "Unit 1";
        EinstellungenSpeichern(f.st);

        // Booleans are stored as 0 and -1, not as 0 and 1.
        QCOMPARE(f.speicher.roh(u"Einstellungen", u"Beep"), QString("0"));
        QCOMPARE(f.speicher.roh(u"Einstellungen", u"MChoiceAbfrage"), QString("-1"));
        // The colour is stored as its decimal number.
        QCOMPARE(f.speicher.roh(u"Einstellungen", u"Hintergrundfarbe"), QString::number(0x00FF8040));
        QCOMPARE(f.speicher.roh(u"Einstellungen", u"UserPath"), QString("daten"));
        // The last language is taken from the ui at save time and stored under ZuletztBearbeitet.
        QCOMPARE(f.speicher.roh(u"ZuletztBearbeitet", u"Sprache"), QString::fromUtf8("Français"));

        // A fresh AppState on the same ui reads everything back, the quoted name and the non-ASCII
        // characters included, along with the last language and unit.
        AppState neu;
        neu.setUi(&f.ui);
        neu.DefaultFont = "Liberation Sans";
        EinstellungenLaden(neu);
        QCOMPARE(neu.Beep, false);
        QCOMPARE(neu.Benutzer, f.st.Benutzer);
        QCOMPARE(neu.Hintergrundfarbe, 0x00FF8040);
        QCOMPARE(neu.AbgefragteBedeutung, 3);
        QCOMPARE(neu.MChoiceAbfrage, true);
        QCOMPARE(neu.AbfrageEinstellungenAnzeigen, 0);
        QCOMPARE(neu.Sonderzeichen, f.st.Sonderzeichen);
        QCOMPARE(neu.ProgrammFont, QString("Noto Serif"));
        QCOMPARE(neu.LetzteSprache, QString::fromUtf8("Français"));
        QCOMPARE(neu.LetzteLektion, QString("Unit 1"));
    }

    void fehlendeSchrift() {
        Fixture f;
        // A stored font that is not installed falls back to DefaultFont and raises exactly one
        // message with this text, title and style 16.
        f.speicher.schreibe(Einstellung::MorvquilFont, "Gone Sans");
        EinstellungenLaden(f.st);
        QCOMPARE(f.st.ProgrammFont, QString("Liberation Sans"));
        QCOMPARE(f.ui.meldungen.size(), 1);
        QCOMPARE(f.ui.meldungen.first().text,
                 QString("The font 'Gone Sans' couldn't be found. The font was therefore reset."));
        QCOMPARE(f.ui.meldungen.first().titel, QString("Font not available"));
        QCOMPARE(f.ui.meldungen.first().stil, 16);
    }

    void schriftartSetzen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("gesetzt");
        QTest::addColumn<QString>("font");
        QTest::newRow("installed") << "Noto Serif" << true << "Noto Serif";
        // Font names match case-sensitively; when the name is not found, false is returned and
        // ProgrammFont still becomes DefaultFont.
        QTest::newRow("case differs") << "noto serif" << false << "Missing Default";
        QTest::newRow("empty") << "" << false << "Missing Default";
    }
    void schriftartSetzen() {
        QFETCH(QString, name);
        QFETCH(bool, gesetzt);
        QFETCH(QString, font);
        Fixture f;
        f.st.DefaultFont = "Missing Default"; // taken even when not installed itself
        QCOMPARE(SchriftartSetzen(f.st, name), gesetzt);
        QCOMPARE(f.st.ProgrammFont, font);
    }

    void letzterStart() {
        Fixture f;
        // A US English default locale fixes the short date and time format checked below; the C
        // locale is set again at the end.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        f.env.setzeJetzt(QDateTime(QDate(2004, 3, 7), QTime(8, 5, 9)));
        // The first call finds no stored start, so it shows Unknown and stores the current time as
        // yyyy-MM-dd HH:mm:ss.
        LetzterStartMerken(f.st);
        QCOMPARE(f.st.LetzterStart, QString("Unknown"));
        QCOMPARE(f.speicher.lese(Einstellung::LetzterStart), QString("2004-03-07 08:05:09"));

        f.env.setzeJetzt(QDateTime(QDate(2004, 3, 8), QTime(9, 0)));
        // The second call shows the previous start in the locale's short form and stores the new
        // time in its place.
        LetzterStartMerken(f.st);
        QVERIFY2(f.st.LetzterStart.contains("3/7/") && f.st.LetzterStart.contains("8:05:09"),
                 qPrintable(f.st.LetzterStart));
        QCOMPARE(f.speicher.lese(Einstellung::LetzterStart), QString("2004-03-08 09:00:00"));

        // A start at midnight shows the date alone.
        f.speicher.schreibe(Einstellung::LetzterStart, "2004-03-07 00:00:00");
        LetzterStartMerken(f.st);
        QCOMPARE(f.st.LetzterStart, QLocale().toString(QDate(2004, 3, 7), QLocale::ShortFormat));
        f.speicher.schreibe(Einstellung::LetzterStart, "2004-03-07 00:00:01");
        LetzterStartMerken(f.st);
        // One second past midnight already shows the time, written 12:00:01 in this locale.
        QVERIFY2(f.st.LetzterStart.contains("12:00:01"), qPrintable(f.st.LetzterStart));

        // A stored value that does not parse as a date shows Unknown.
        f.speicher.schreibe(Einstellung::LetzterStart, "gestern");
        LetzterStartMerken(f.st);
        QCOMPARE(f.st.LetzterStart, QString("Unknown"));
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_GUILESS_MAIN(TestEinstellungen)
#include "tst_einstellungen.moc"
