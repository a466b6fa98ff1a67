/*
 * Tests the protocol file. ProtokollLaden parses lines of quoted fields in several versioned
 * layouts into the entries of AppState, which count from 1, and ProtokollSpeichern writes them
 * back as "V 3.0". When the loaded file could not be kept as it was (unknown version, too many
 * entries, mixed encodings), saving first keeps the old bytes beside it as ".bak" and reports
 * this. init and cleanup give every test function and data row a fresh AppFixture whose protocol
 * path lies in its TestEnv. Further cases check derived fields, damaged input, save failures with
 * their messages, and the errno classes.
 */
#include "appfixture.h"
#include "base/datumtext.h"
#include "core/appstate.h"
#include "core/dateischreiben.h"
#include "core/protokolldatei.h"
#include "dateihilfen.h"

#include <QTest>
#include <cerrno>
#include <optional>

namespace {

// A version-3.0 header line: the version, then a free header text.
const QByteArray kopf = "\"V 3.0\" \"my header, with blanks\"\r\n";

// Fields in V 3.0 order: user, language, lesson, date, duration, query kind, asked meaning, right,
// asked. The defaults give 18 of 20 in 7:12, that is 90 percent and 432 / 20 = 21.6 seconds per
// vocable.
QByteArray eintragV30(const QByteArray& richtig = "18", const QByteArray& abgefragt = "20",
                      const QByteArray& dauer = "00:07:12", const QByteArray& art = "0") {
    return "\"user\" \"French\" \"Lesson 1\" \"2004-05-01\" \"" + dauer + "\" \"" + art + "\" \"1\" \"" +
           richtig + "\" \"" + abgefragt + "\"\r\n";
}

} // namespace

class TestProtokolldatei : public QObject {
    Q_OBJECT

    std::optional<AppFixture> f_;

    // Even damaged files are expected to load with 1. A failing QCOMPARE here returns only from
    // laden, so the calling test goes on but is marked failed.
    void laden(const QByteArray& inhalt) {
        dateiSchreiben(f_->st.ProtokollPfad, inhalt);
        QCOMPARE(ProtokollLaden(f_->st), 1);
    }

private slots:
    void init() {
        // The protocol path is set after emplace so that it points into the new fixture's TestEnv.
        f_.emplace();
        f_->st.ProtokollPfad = f_->env.pfad(QStringLiteral("Protocol.prk"));
    }
    void cleanup() { f_.reset(); }

    void versionen_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("abfrageart");
        QTest::newRow("V 3.0") << kopf + eintragV30() << "V 3.0" << 0;
        // V 2.5 orders the fields differently and stores the duration as a fraction of a day:
        // 0.005 × 86400 = 432 s, which is 00:07:12.
        QTest::newRow("V 2.5") << QByteArray("\"V 2.5\" \"my header, with blanks\"\r\n"
                                             "\"Lesson 1\" \"38108\" \"1\" \"user\" \"0.005\" \"18\" \"20\" "
                                             "\"French\" \"1\"\r\n")
                               << "V 2.5" << 1;
        // V 2.0 writes the date as day.month.year and the query kind as "Ja", read as 1.
        QTest::newRow("V 2.0") << QByteArray(
                                      "\"V 2.0\" \"my header, with blanks\"\r\n"
                                      "\"Lesson 1\" \"01.05.2004\" \"1\" \"user\" \"00:07:12\" \"18\" \"20\" "
                                      "\"French\" \"Ja\"\r\n")
                               << "V 2.0" << 1;
        // V 1.0 has no header line at all; "Nein" is read as 0.
        QTest::newRow("V 1.0") << QByteArray(
                                      "\"Lesson 1\" \"01.05.2004\" \"1\" \"user\" \"00:07:12\" \"18\" \"20\" "
                                      "\"French\" \"Nein\"\r\n")
                               << "V 1.0" << 0;
    }
    void versionen() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, version);
        QFETCH(int, abfrageart);
        laden(inhalt);
        QCOMPARE(f_->st.ProtokollVersion, version);
        QCOMPARE(f_->st.ProtokollAnzahl, 1);
        QCOMPARE(f_->st.ProtokollNeuerEintrag, 0);
        // Entries count from 1, so the first line read lands at index 1.
        const ProtokollEintrag& e = f_->st.ProtokollEintraege[1];
        QCOMPARE(e.Benutzer, QStringLiteral("user"));
        QCOMPARE(e.Sprache, QStringLiteral("French"));
        QCOMPARE(e.Lektion, QStringLiteral("Lesson 1"));
        QCOMPARE(e.Datum, datumAus(QDate(2004, 5, 1)));
        QCOMPARE(DatumText(e.Dauer, 3), QStringLiteral("00:07:12"));
        QCOMPARE(e.Abfrageart, abfrageart);
        QCOMPARE(e.AbgefragteBedeutung, 1);
        QCOMPARE(e.Richtig, 18);
        QCOMPARE(e.Abgefragt, 20);
        QCOMPARE(e.Prozent, 90);
        QCOMPARE(e.ZeitProVokabel, QStringLiteral("21.6"));
        QVERIFY(f_->ui.meldungen.isEmpty());

        QCOMPARE(ProtokollSpeichern(f_->st), 1);
        QCOMPARE(f_->st.ProtokollVersion, QStringLiteral("V 3.0"));
        // A V 1.0 file has no header text, so the saved header carries an empty one.
        const QByteArray kopfText = version == u"V 1.0" ? QByteArray("\"V 3.0\" \"\"\r\n") : kopf;
        QCOMPARE(dateiLesen(f_->st.ProtokollPfad),
                 kopfText + eintragV30("18", "20", "00:07:12", QByteArray::number(abfrageart)));
    }

    void abgeleiteteFelder_data() {
        QTest::addColumn<QByteArray>("richtig");
        QTest::addColumn<QByteArray>("abgefragt");
        QTest::addColumn<QByteArray>("dauer");
        QTest::addColumn<QByteArray>("art");
        QTest::addColumn<int>("prozent");
        QTest::addColumn<int>("note");
        QTest::addColumn<QString>("zeit");
        // With nothing asked the percentage is 0 and the time text stays empty.
        QTest::newRow("nothing graded") << QByteArray("0") << QByteArray("0") << QByteArray("00:01:00")
                                        << QByteArray("0") << 0 << 6 << "";
        // 13 / 16 = 81.25 gives 81; 240 s / 16 = 15.0.
        QTest::newRow("13 of 16") << QByteArray("13") << QByteArray("16") << QByteArray("00:04:00")
                                  << QByteArray("0") << 81 << 2 << "15.0";
        // 1 / 8 = 12.5 gives 12, half rounded to even; 125 s / 8 = 15.625 gives "15.6".
        QTest::newRow("half rounds to even") << QByteArray("1") << QByteArray("8") << QByteArray("00:02:05")
                                             << QByteArray("1") << 12 << 6 << "15.6";
        // 125 s / 12 = 10.41… gives "10.4".
        QTest::newRow("125 seconds for 12") << QByteArray("12") << QByteArray("12") << QByteArray("00:02:05")
                                            << QByteArray("1") << 100 << 1 << "10.4";
        QTest::newRow("240 seconds for 20") << QByteArray("10") << QByteArray("20") << QByteArray("00:04:00")
                                            << QByteArray("0") << 50 << 4 << "12.0";
    }
    void abgeleiteteFelder() {
        QFETCH(QByteArray, richtig);
        QFETCH(QByteArray, abgefragt);
        QFETCH(QByteArray, dauer);
        QFETCH(QByteArray, art);
        QFETCH(int, prozent);
        QFETCH(int, note);
        QFETCH(QString, zeit);
        laden(kopf + eintragV30(richtig, abgefragt, dauer, art));
        QCOMPARE(f_->st.ProtokollAnzahl, 1);
        const ProtokollEintrag& e = f_->st.ProtokollEintraege[1];
        QCOMPARE(e.Prozent, prozent);
        QCOMPARE(e.Note, note);
        QCOMPARE(e.ZeitProVokabel, zeit);
    }

    void beschaedigt_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("eintraege");
        const QByteArray e = eintragV30();
        QTest::newRow("empty file") << QByteArray() << 0;
        QTest::newRow("header only") << kopf << 0;
        // Bare LF line ends are read as well.
        QTest::newRow("LF line ends") << QByteArray(kopf + e + e).replace("\r\n", "\n") << 2;
        // A cut-off last line is dropped and the complete ones are kept.
        QTest::newRow("truncated last line") << kopf + e + e.left(25) << 1;
        // Reading stops at the bad line: the good line after it is not counted either, so only 1
        // entry remains.
        QTest::newRow("number overflows") << kopf + e + eintragV30("99999999999") + e << 1;
        QTest::newRow("date does not parse") << kopf + e + eintragV30("1", "2", "7 minutes") << 1;
        // A numeric date far out of range rejects the only entry.
        QTest::newRow("V 2.5 date out of range")
            << QByteArray("\"V 2.5\" \"\"\r\n\"L\" \"1e308\" \"1\" \"u\" \"0.1\" \"1\" \"2\" \"F\" \"0\"\r\n")
            << 0;
    }
    void beschaedigt() {
        QFETCH(QByteArray, inhalt);
        QFETCH(int, eintraege);
        laden(inhalt);
        QCOMPARE(f_->st.ProtokollAnzahl, eintraege);
        QVERIFY(f_->ui.meldungen.isEmpty());
        // The busy state the loader enters is fully left again, even for damaged input.
        QCOMPARE(f_->ui.beschaeftigtTiefe, 0);
    }

    // A missing file loads as an empty table with result 1 and no message, while version and
    // header keep their earlier values.
    void fehlendeDatei() {
        f_->st.ProtokollVersion = QStringLiteral("V 2.0");
        f_->st.ProtokollKopf = QStringLiteral("old");
        f_->st.ProtokollAnzahl = 5;
        QCOMPARE(ProtokollLaden(f_->st), 1);
        QCOMPARE(f_->st.ProtokollAnzahl, 0);
        QCOMPARE(f_->st.ProtokollVersion, QStringLiteral("V 2.0"));
        QCOMPARE(f_->st.ProtokollKopf, QStringLiteral("old"));
        QVERIFY(f_->ui.meldungen.isEmpty());
    }

    // An unknown version loads nothing and shows one message. The next save keeps the original
    // bytes in ".bak" and reports that with one message.
    void unbekannteVersion() {
        const QByteArray inhalt = "\"V 3.1\" \"\"\r\n" + eintragV30();
        laden(inhalt);
        QCOMPARE(f_->st.ProtokollAnzahl, 0);
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QCOMPARE(f_->ui.letzterText(),
                 QStringLiteral("The file version of the protocol is not supported by your "
                                "application version.\r\nGet a new application version, please."));
        QCOMPARE(f_->ui.meldungen[0].titel, QStringLiteral("File version is not supported"));
        QCOMPARE(f_->ui.meldungen[0].stil, 16);

        // The entries that could not be read survive the next save beside the file.
        f_->ui.meldungen.clear();
        QCOMPARE(ProtokollSpeichern(f_->st), 1);
        QCOMPARE(dateiLesen(f_->st.ProtokollPfad + ".bak"), inhalt);
        QCOMPARE(f_->ui.meldungen.size(), 1);
    }

    void gemischteKodierung() {
        // One line mixes encodings: "Jürgen" in UTF-8 and "Français" in Latin-1. Each field is
        // expected to be decoded on its own.
        const QByteArray inhalt =
            kopf + eintragV30() +
            "\"J\xC3\xBCrgen\" \"Fran\xE7\x61is\" \"u\" \"2004-05-01\" \"00:01:00\" \"0\" "
            "\"1\" \"1\" \"2\"\r\n";
        laden(inhalt);
        QCOMPARE(f_->st.ProtokollAnzahl, 2);
        QCOMPARE(f_->st.ProtokollEintraege[2].Benutzer, QStringLiteral(u"J\u00FCrgen"));
        QCOMPARE(f_->st.ProtokollEintraege[2].Sprache, QStringLiteral(u"Fran\u00E7ais"));
        QVERIFY(f_->ui.meldungen.isEmpty());

        QCOMPARE(ProtokollSpeichern(f_->st), 1);
        QCOMPARE(dateiLesen(f_->st.ProtokollPfad + ".bak"), inhalt);
        // The save writes the Latin-1 field back as UTF-8.
        QVERIFY(dateiLesen(f_->st.ProtokollPfad).contains("\"Fran\xC3\xA7\x61is\""));
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QCOMPARE(f_->ui.letzterText(), "The protocol mixed two text encodings and is now saved in one. Its "
                                       "file as it was before has been kept as '" +
                                           f_->st.ProtokollPfad + ".bak'.");
        QCOMPARE(f_->ui.meldungen[0].titel, QStringLiteral("Save protocol"));

        // Once saved in one encoding, a second save keeps no backup and shows no message.
        f_->ui.meldungen.clear();
        QCOMPARE(ProtokollSpeichern(f_->st), 1);
        QVERIFY(f_->ui.meldungen.isEmpty());
    }

    void eintragsgrenze_data() {
        QTest::addColumn<int>("inDatei");
        // At exactly 1000 entries everything loads silently; at 1001 only 1000 are loaded, one
        // message is shown, and the next save keeps the full file as ".bak".
        QTest::newRow("1000 entries") << 1000;
        QTest::newRow("1001 entries") << 1001;
    }
    void eintragsgrenze() {
        QFETCH(int, inDatei);
        QByteArray inhalt = kopf;
        for (int i = 0; i < inDatei; ++i)
            inhalt += eintragV30(QByteArray::number(i % 20), "20");
        laden(inhalt);
        QCOMPARE(f_->st.ProtokollAnzahl, 1000);
        if (inDatei == 1000) {
            QVERIFY(f_->ui.meldungen.isEmpty());
            return;
        }
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QCOMPARE(f_->ui.letzterText(),
                 QStringLiteral("The protocol includes more than the allowed number of 1000 "
                                "entries.\r\nBecause of that not all the entries could be loaded!"));
        QCOMPARE(f_->ui.meldungen[0].titel, QStringLiteral("Too much protocol entries!"));
        f_->ui.meldungen.clear();
        QCOMPARE(ProtokollSpeichern(f_->st), 1);
        QCOMPARE(dateiLesen(f_->st.ProtokollPfad + ".bak"), inhalt);
    }

    void leereTabelleSpeichern() {
        laden(kopf + eintragV30());
        // With the count set to 0, a save writes the header line alone.
        f_->st.ProtokollAnzahl = 0;
        QCOMPARE(ProtokollSpeichern(f_->st), 1);
        QCOMPARE(dateiLesen(f_->st.ProtokollPfad), kopf);
    }

    void schreibgeschuetzt() {
        laden(kopf + eintragV30());
        // Leaves only the owner's read permission, so the save is refused and the file keeps its
        // content.
        QFile::setPermissions(f_->st.ProtokollPfad, QFileDevice::ReadOwner);
        f_->st.ProtokollAnzahl = 0;
        QCOMPARE(ProtokollSpeichern(f_->st), 0);
        QCOMPARE(dateiLesen(f_->st.ProtokollPfad), kopf + eintragV30());
        QCOMPARE(f_->ui.letzterText(),
                 QStringLiteral(
                     "The protocol is write-protected and because of that it couldn't have been saved."));
        QCOMPARE(f_->ui.meldungen[0].stil, 48);
        QCOMPARE(f_->ui.meldungen[0].titel, QStringLiteral("Save protocol"));
    }

    // The folder of the protocol is a file: the save fails; only a table with entries says so.
    void speicherfehler_data() {
        QTest::addColumn<int>("eintraege");
        QTest::addColumn<int>("meldungen");
        QTest::newRow("with entries") << 1 << 1;
        QTest::newRow("empty table") << 0 << 0;
    }
    void speicherfehler() {
        QFETCH(int, eintraege);
        QFETCH(int, meldungen);
        // A file stands where the protocol's folder should be.
        dateiSchreiben(f_->env.pfad(QStringLiteral("notafolder")), "x");
        f_->st.ProtokollPfad = f_->env.pfad(QStringLiteral("notafolder/Protocol.prk"));
        f_->st.ProtokollAnzahl = eintraege;
        f_->st.ProtokollVersion = QStringLiteral("V 2.0");
        QCOMPARE(ProtokollSpeichern(f_->st), 0);
        // A failed save leaves the version as it was, whereas a successful save sets "V 3.0".
        QCOMPARE(f_->st.ProtokollVersion, QStringLiteral("V 2.0"));
        QCOMPARE(f_->ui.meldungen.size(), meldungen);
        if (meldungen)
            QCOMPARE(f_->ui.letzterText(), QStringLiteral("The protocol could not be saved!"));
    }

    // A write that fails half-way leaves the old protocol; the file-size limit stands in for a full disk.
    void datentraegerVoll() {
        // Five entries are loaded, then entry 1 is copied into slots 6 to 1000, so the save has to
        // write 1000 lines.
        QByteArray inhalt = kopf;
        for (int i = 0; i < 5; ++i)
            inhalt += eintragV30();
        laden(inhalt);
        for (int i = 6; i <= 1000; ++i)
            f_->st.ProtokollEintraege[i] = f_->st.ProtokollEintraege[1];
        f_->st.ProtokollAnzahl = 1000;

        // A 16 KiB file-size limit stops the write part-way through those 1000 lines.
        const int ergebnis = mitGroessengrenze(16 * 1024, [this] { return ProtokollSpeichern(f_->st); });

        QCOMPARE(ergebnis, 0);
        // The old file is still there byte for byte, and the table in memory keeps all 1000
        // entries.
        QCOMPARE(dateiLesen(f_->st.ProtokollPfad), inhalt);
        QCOMPARE(f_->st.ProtokollAnzahl, 1000);
        QCOMPARE(f_->ui.letzterText(),
                 QStringLiteral("The protocol ould not be saved! The dat carrier is full."));
    }

    void fehlerklassen_data() {
        // SchreibfehlerAusErrno sorts errno values into three classes: full medium, denied access,
        // and everything else.
        QTest::addColumn<int>("fehlernummer");
        QTest::addColumn<int>("klasse");
        QTest::newRow("no space") << ENOSPC << int(Schreibfehler::DatentraegerVoll);
        QTest::newRow("quota") << EDQUOT << int(Schreibfehler::DatentraegerVoll);
        QTest::newRow("file too large") << EFBIG << int(Schreibfehler::DatentraegerVoll);
        QTest::newRow("permission") << EACCES << int(Schreibfehler::ZugriffVerweigert);
        QTest::newRow("not permitted") << EPERM << int(Schreibfehler::ZugriffVerweigert);
        QTest::newRow("read-only file system") << EROFS << int(Schreibfehler::ZugriffVerweigert);
        QTest::newRow("not a folder") << ENOTDIR << int(Schreibfehler::Sonstiger);
        QTest::newRow("input/output") << EIO << int(Schreibfehler::Sonstiger);
    }
    void fehlerklassen() {
        QFETCH(int, fehlernummer);
        QFETCH(int, klasse);
        QCOMPARE(int(SchreibfehlerAusErrno(fehlernummer)), klasse);
    }

    void zeitProVokabel_data() {
        QTest::addColumn<int>("sekunden");
        QTest::addColumn<int>("abgefragt");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QString>("text");
        QTest::newRow("432 s / 20") << 432 << 20 << "."
                                    << "21.6";
        QTest::newRow("240 s / 20") << 240 << 20 << "."
                                    << "12.0";
        QTest::newRow("comma locale") << 125 << 12 << ","
                                      << "10,4";
        QTest::newRow("below one") << 5 << 10 << "."
                                   << "0.5";
        QTest::newRow("none graded") << 5 << 0 << "."
                                     << "";
    }
    void zeitProVokabel() {
        QFETCH(int, sekunden);
        QFETCH(int, abgefragt);
        QFETCH(QString, trenner);
        QFETCH(QString, text);
        // The duration is passed as a fraction of a day, as it is stored: 432 / 86400 = 0.005,
        // which over 20 asked gives "21.6". trenner is the decimal separator placed in the text.
        QCOMPARE(ZeitProVokabelText(sekunden / 86400.0, abgefragt, trenner), text);
    }
};

// Runs the tests under a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestProtokolldatei)
#include "tst_protokolldatei.moc"
