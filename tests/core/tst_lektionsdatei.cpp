/*
 * Exercises how unit files are read and written through LektionLaden, LektionSpeichern,
 * LektionsdateiAnlegen and LektionZuruecksetzen, and how KopfDatenText and KopfDatenLesen build
 * and parse the header. Each test gets a fresh AppFixture. Its state st is passed to every call,
 * and its ui records each message, queued answer and busy count, so tests check both the table in
 * memory and the exact bytes on disk. A file is a quoted version and header line, which V 1.0
 * files lack, followed by one line of quoted fields per word, each ended by CRLF. Most tests write
 * bytes, load them through laden, then change state and save or reload to check round trips,
 * backups and failure paths.
 */
#include "appfixture.h"
#include "base/datumtext.h"
#include "core/appstate.h"
#include "core/feldwerte.h"
#include "core/kopfdaten.h"
#include "core/lektionsdatei.h"
#include "dateihilfen.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <optional>

namespace {

// Builds a Datum from local calendar fields through datumAus. Hour, minute and second default to
// 0, so zeitpunkt(2004, 5, 1) is midnight, which is the value a date-only field such as 2004-05-01
// reads as in versionen.
Datum zeitpunkt(int j, int m, int t, int h = 0, int mi = 0, int s = 0) {
    return datumAus(QDateTime(QDate(j, m, t), QTime(h, mi, s)));
}

} // namespace

// f_ is an optional so init can build a new fixture and cleanup can destroy it, which keeps files
// and state from carrying over between cases.
class TestLektionsdatei : public QObject {
    Q_OBJECT

    std::optional<AppFixture> f_;

    // Every test uses the same file name inside the fixture's folder, so backups appear beside it
    // as unit.lek.bak.
    QString pfad() const { return f_->env.pfad(QStringLiteral("unit.lek")); }
    // Writes the bytes, points the state at them and loads. LektionLaden is expected to return 1
    // even for damaged, empty or unknown-version files, as beschaedigt shows. A failing QCOMPARE
    // here returns only from this helper, but the test is already marked failed.
    void laden(const QByteArray& inhalt) {
        dateiSchreiben(pfad(), inhalt);
        f_->st.LektionPfad = pfad();
        QCOMPARE(LektionLaden(f_->st), 1);
    }
    QStringList titel() const {
        QStringList t;
        for (const auto& m : f_->ui.meldungen)
            t << m.titel;
        return t;
    }

private slots:
    // Qt Test calls init and cleanup around each test function and each data row, so every row
    // starts from a new AppFixture.
    void init() { f_.emplace(); }
    void cleanup() { f_.reset(); }

    // KeinDatum is written as 1986-02-13 00:00:00. Three such 19-character stamps joined by two
    // 4-character <<>> separators give 3 × 19 + 2 × 4 = 65 characters.
    void kopfDatenText() {
        const QString text = KopfDatenText(KeinDatum, KeinDatum, KeinDatum);
        QCOMPARE(text, QStringLiteral("1986-02-13 00:00:00<<>>1986-02-13 00:00:00<<>>1986-02-13 00:00:00"));
        QCOMPARE(text.size(), 65);
    }

    // Each row gives a header text and a file version and expects three dates. alt marks a field
    // that KopfDatenLesen leaves as it was, since kopfDatenLesen starts every output at 1000.
    void kopfDatenLesen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("version");
        QTest::addColumn<double>("erstellt");
        QTest::addColumn<double>("geaendert");
        QTest::addColumn<double>("abgefragt");
        const double alt = 1000.0; // the value before the call
        const double a = zeitpunkt(2004, 3, 7, 8, 5, 9);
        const double b = zeitpunkt(2004, 3, 8, 9, 0, 0);
        // In a full V 3.0 header, the stamps read to the exact second, and the third part, written
        // as 1986-02-13 00:00:00, reads as KeinDatum.
        QTest::newRow("V 3.0 three parts")
            << "2004-03-07 08:05:09<<>>2004-03-08 09:00:00<<>>1986-02-13 00:00:00"
            << "V 3.0" << a << b << KeinDatum;
        // A missing third part leaves abgefragt untouched rather than resetting it. An empty part
        // after a separator stops the scan in the same way for every field after it.
        QTest::newRow("V 3.0 two parts keep the third") << "2004-03-07 08:05:09<<>>2004-03-08 09:00:00"
                                                        << "V 3.0" << a << b << alt;
        QTest::newRow("trailing separator ends the scan") << "2004-03-07 08:05:09<<>>"
                                                          << "V 3.0" << a << alt << alt;
        // One unreadable part discards the whole header: the first date, already read, is also set
        // to KeinDatum, as are the other two.
        QTest::newRow("V 3.0 second part no date")
            << "2004-03-07 08:05:09<<>>yesterday<<>>2004-03-08 09:00:00"
            << "V 3.0" << KeinDatum << KeinDatum << KeinDatum;
        // Parts beyond the third are not examined, so trailing junk does not spoil the three dates
        // read before it.
        QTest::newRow("further parts ignored")
            << "2004-03-07 08:05:09<<>>2004-03-07 08:05:09<<>>2004-03-07 08:05:09<<>>junk"
            << "V 3.0" << a << a << a;
        // V 2.5 stores plain serial numbers that become Datum values unchanged, so 38053.5 stays
        // 38053.5. The row expects the third serial to read as KeinDatum.
        QTest::newRow("V 2.5 serials") << "38053.5<<>>38054<<>>31456"
                                       << "V 2.5" << 38053.5 << 38054.0 << KeinDatum;
        // A part that is not a number reads as serial 0 rather than failing. A number too large to
        // be a date, however, fails the whole header, like an unreadable V 3.0 part.
        QTest::newRow("V 2.5 no number is day 0") << "abc<<>>38054"
                                                  << "V 2.5" << 0.0 << 38054.0 << alt;
        QTest::newRow("V 2.5 serial out of range") << "1e300<<>>38054"
                                                   << "V 2.5" << KeinDatum << KeinDatum << KeinDatum;
        // V 2.0 uses day.month.year text. A date without a time gives midnight, and text that is
        // not a date fails all three fields.
        QTest::newRow("V 2.0 locale text") << "07.03.2004<<>>08.03.2004 09:00:00"
                                           << "V 2.0" << zeitpunkt(2004, 3, 7) << b << alt;
        QTest::newRow("V 2.0 not a date") << "07.03.2004<<>>soon"
                                          << "V 2.0" << KeinDatum << KeinDatum << KeinDatum;
        // V 1.0 has no header dates. Empty text or an unknown version likewise gives KeinDatum for
        // every field, whatever the text holds.
        QTest::newRow("V 1.0") << "2004-03-07 08:05:09"
                               << "V 1.0" << KeinDatum << KeinDatum << KeinDatum;
        QTest::newRow("empty text") << ""
                                    << "V 3.0" << KeinDatum << KeinDatum << KeinDatum;
        QTest::newRow("unknown version") << "2004-03-07 08:05:09"
                                         << "V 4.0" << KeinDatum << KeinDatum << KeinDatum;
    }
    // All outputs start at 1000 so a row can tell a field left alone (alt) from one that was set.
    // The version string alone decides how the parts are parsed.
    void kopfDatenLesen() {
        QFETCH(QString, text);
        QFETCH(QString, version);
        Datum e = 1000, g = 1000, a = 1000;
        KopfDatenLesen(text, version, e, g, a);
        QFETCH(double, erstellt);
        QFETCH(double, geaendert);
        QFETCH(double, abgefragt);
        QCOMPARE(e, erstellt);
        QCOMPARE(g, geaendert);
        QCOMPARE(a, abgefragt);
    }

    // Pins the exact saved bytes for one word. Fields are quoted and separated by single spaces,
    // CRLF follows each line, and the record has 24 fields: count, the two words, an empty note,
    // then two groups of five results each followed by five dates. Empty record dates are written
    // as 1986-02-13 with no time, unlike the full stamps in the header.
    void exakteBytes() {
        dateiSchreiben(pfad(), "");
        f_->st.LektionPfad = pfad();
        f_->st.LektionErstelltAm = zeitpunkt(2004, 3, 7, 8, 5, 9);
        f_->st.LektionGeaendertAm = zeitpunkt(2004, 3, 8, 9, 0, 0);
        f_->st.LektionAbgefragtAm = KeinDatum;
        f_->st.VokabelAnzahl = 1;
        f_->st.Vokabeln[1] = Vokabel{};
        f_->st.Vokabeln[1].Fremdwort = QStringLiteral("casa");
        f_->st.Vokabeln[1].Deutschwort = QStringLiteral("house");
        QCOMPARE(LektionSpeichern(f_->st), 1);
        const QByteArray erwartet =
            "\"V 3.0\" \"2004-03-07 08:05:09<<>>2004-03-08 09:00:00<<>>1986-02-13 00:00:00\"\r\n"
            "\"0\" \"casa\" \"house\" \"\" \"0\" \"0\" \"0\" \"0\" \"0\" \"1986-02-13\" \"1986-02-13\" "
            "\"1986-02-13\" \"1986-02-13\" \"1986-02-13\" \"0\" \"0\" \"0\" \"0\" \"0\" \"1986-02-13\" "
            "\"1986-02-13\" \"1986-02-13\" \"1986-02-13\" \"1986-02-13\"\r\n";
        QCOMPARE(dateiLesen(pfad()), erwartet);
        QVERIFY(f_->ui.meldungen.isEmpty());
    }

    // Every version loads into the same table and is written back as "V 3.0".
    void versionen_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("version");
        QTest::addColumn<double>("erstellt");
        QTest::addColumn<double>("historie");
        // Each row uses its version's own record form: V 3.0 dates are ISO text, while V 2.5 and V
        // 2.0 records use day.month.year. All rows expect the same history date, midnight of
        // 2004-05-01.
        const QByteArray v30 = kopfV30 + wortZeile("3", "casa", "house", "note", "2004-05-01", "10");
        QTest::newRow("V 3.0") << v30 << "V 3.0" << zeitpunkt(2004, 3, 7, 8, 5, 9) << zeitpunkt(2004, 5, 1);
        QTest::newRow("V 2.5") << QByteArray("\"V 2.5\" \"38053.5<<>>38054<<>>31456\"\r\n") +
                                      wortZeile("3", "casa", "house", "note", "01.05.2004", "10")
                               << "V 2.5" << 38053.5 << zeitpunkt(2004, 5, 1);
        QTest::newRow("V 2.0") << QByteArray("\"V 2.0\" \"07.03.2004<<>>08.03.2004<<>>13.02.1986\"\r\n") +
                                      wortZeile("3", "casa", "house", "note", "01.05.2004", "10")
                               << "V 2.0" << zeitpunkt(2004, 3, 7) << zeitpunkt(2004, 5, 1);
        // With no header line the file counts as V 1.0, and its creation date stays KeinDatum.
        QTest::newRow("V 1.0") << wortZeile("3", "casa", "house", "note", "01.05.2004", "10") << "V 1.0"
                               << KeinDatum << zeitpunkt(2004, 5, 1);
    }
    // The plain record appended to every row checks that loading continues past the first word.
    // Every loaded word is expected to carry LektionNr -1.
    void versionen() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, version);
        QFETCH(double, erstellt);
        QFETCH(double, historie);
        laden(inhalt + wortZeile("0", "perro", "dog"));
        QCOMPARE(f_->st.Dateiversion, version);
        QCOMPARE(f_->st.VokabelAnzahl, 2);
        QCOMPARE(f_->st.LektionErstelltAm, erstellt);
        const Vokabel& v = f_->st.Vokabeln[1];
        QCOMPARE(v.AnzahlAbfragen, 3);
        QCOMPARE(v.Fremdwort, QStringLiteral("casa"));
        QCOMPARE(v.Deutschwort, QStringLiteral("house"));
        QCOMPARE(v.Anmerkung, QStringLiteral("note"));
        QCOMPARE(v.ErgebnisseEN[4], 10);
        QCOMPARE(v.AbfragedatumFL[0], historie);
        QCOMPARE(v.LektionNr, -1);

        // Saving turns every older version into V 3.0 and updates Dateiversion. The header's first
        // stamp is checked against DatumText(erstellt, 1), so for example the V 2.5 serial 38053.5
        // is written back in that text form.
        QCOMPARE(LektionSpeichern(f_->st), 1);
        QCOMPARE(f_->st.Dateiversion, QStringLiteral("V 3.0"));
        const QByteArray geschrieben = dateiLesen(pfad());
        QVERIFY(geschrieben.startsWith("\"V 3.0\" \"" + DatumText(erstellt, 1).toUtf8() + "<<>>"));
        QVERIFY(geschrieben.endsWith(wortZeile("3", "casa", "house", "note", "2004-05-01", "10") +
                                     wortZeile("0", "perro", "dog")));
        QVERIFY(f_->ui.meldungen.isEmpty());

        // The written file reads back to the same table.
        const Vokabel vorher = f_->st.Vokabeln[1];
        // Reloading the written file must give the same history dates. Loading must also leave the
        // file untouched: its bytes after the load equal those just saved.
        QCOMPARE(LektionLaden(f_->st), 1);
        QCOMPARE(f_->st.VokabelAnzahl, 2);
        QCOMPARE(f_->st.Vokabeln[1].AbfragedatumEN, vorher.AbfragedatumEN);
        QCOMPARE(dateiLesen(pfad()), geschrieben);
    }

    // Damaged files keep the words before the damage, without a crash and without a message.
    void beschaedigt_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("worte");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("vollstaendig");
        // worte counts the records kept before the first bad line. vollstaendig says whether
        // LektionUnvollstaendigPfad stays empty, that is, whether the whole file was read.
        const QByteArray w1 = wortZeile("0", "casa", "house");
        const QByteArray w2 = wortZeile("1", "perro", "dog");
        // A fixed 4 KiB byte pattern, built the same way on every run so the row is repeatable.
        QByteArray binaer;
        for (int i = 0; i < 4096; ++i)
            binaer.append(char((i * 7919 + 13) % 256));
        binaer.replace('V', 'v'); // no header: a binary header is the unknown-version case
        // An empty file has no header, so it counts as V 1.0 with no words, yet it still counts as
        // fully read.
        QTest::newRow("empty file") << QByteArray() << 0 << "V 1.0" << true;
        QTest::newRow("header only") << kopfV30 << 0 << "V 3.0" << true;
        // Bare LF line ends and trailing blank lines are accepted and leave the file marked
        // complete.
        QTest::newRow("LF line ends")
            << QByteArray(kopfV30 + w1 + w2).replace("\r\n", "\n") << 2 << "V 3.0" << true;
        QTest::newRow("blank lines at the end") << kopfV30 + w1 + "\r\n\r\n" << 1 << "V 3.0" << true;
        // A record that ends after 10 of its 24 fields, or is cut off inside a quoted field, is
        // dropped and marks the file as not fully read.
        QTest::newRow("last line stops after 10 fields")
            << kopfV30 + w1 + "\"0\" \"a\" \"b\" \"\" \"0\" \"0\" \"0\" \"0\" \"0\" \"1986-02-13\"\r\n"
            << 1 << "V 3.0" << false;
        QTest::newRow("last line cut inside a field") << kopfV30 + w1 + w2.left(30) << 1 << "V 3.0" << false;
        // A quote inside a field breaks that line and reading stops there, so w2 after it is lost.
        // The same happens after a count that is not a number.
        QTest::newRow("stray quote in a field")
            << kopfV30 + w1 + wortZeile("0", "say \"hi", "x") + w2 << 1 << "V 3.0" << false;
        QTest::newRow("count not a number")
            << kopfV30 + w1 + wortZeile("x", "a", "b") + w2 << 1 << "V 3.0" << false;
        // Counts must fit in 32 bits and results in 16: 4294967296 is 2^32, beyond any 32-bit
        // integer, and 40000 is above 32767.
        QTest::newRow("count overflows 32 bits")
            << kopfV30 + w1 + wortZeile("4294967296", "a", "b") << 1 << "V 3.0" << false;
        QTest::newRow("result overflows 16 bits")
            << kopfV30 + w1 + wortZeile("0", "a", "b", "", "1986-02-13", "40000") << 1 << "V 3.0" << false;
        // Record dates in a V 3.0 file must be ISO, so the day.month.year form fails there.
        QTest::newRow("date does not parse")
            << kopfV30 + w1 + wortZeile("0", "a", "b", "", "13.02.1986") << 1 << "V 3.0" << false;
        QTest::newRow("binary file") << binaer << 0 << "V 1.0" << false;
        // A junk line right after the header stops reading at once, so w1 after it is never
        // reached. A long but well-formed word, or one holding NUL bytes, loads in full.
        QTest::newRow("line of 10000 characters")
            << kopfV30 + QByteArray(10000, 'x') + "\r\n" + w1 << 0 << "V 3.0" << false;
        QTest::newRow("word of 10000 characters")
            << kopfV30 + wortZeile("0", QByteArray(10000, 'x'), "b") << 1 << "V 3.0" << true;
        QTest::newRow("NUL bytes") << kopfV30 + wortZeile("0", QByteArray("a\0b", 3), "b") << 1 << "V 3.0"
                                   << true;
    }
    // After any damage, the load must show no message and store the kept count as both the saved
    // count and the UI count. It must also bring the busy depth back to 0.
    void beschaedigt() {
        QFETCH(QByteArray, inhalt);
        QFETCH(int, worte);
        QFETCH(QString, version);
        QFETCH(bool, vollstaendig);
        laden(inhalt);
        QCOMPARE(f_->st.VokabelAnzahl, worte);
        QCOMPARE(f_->st.Dateiversion, version);
        QCOMPARE(f_->st.VokabelAnzahlGespeichert, worte);
        QCOMPARE(f_->ui.angezeigteVokabelAnzahl, worte);
        QVERIFY(f_->ui.meldungen.isEmpty());
        QCOMPARE(f_->st.LektionUnvollstaendigPfad.isEmpty(), vollstaendig);
        QCOMPARE(f_->ui.beschaeftigtTiefe, 0);
    }

    // A history's numbers and dates read as each field read on its own would give them, whether the line
    // takes the quick readings or not; a field that does not read stops the loading at its line.
    void verlauf_data() {
        QTest::addColumn<QByteArray>("anzahl");
        QTest::addColumn<QByteArray>("ergebnis");
        QTest::addColumn<QByteArray>("datum");
        // The rows with impossible dates, other date forms or odd numbers carry no expected
        // outcome, because verlauf derives it from the generic readers.
        QTest::newRow("usual") << QByteArray("3") << QByteArray("10") << QByteArray("2021-07-30");
        QTest::newRow("31st") << QByteArray("3") << QByteArray("6") << QByteArray("2023-01-31");
        QTest::newRow("leap day") << QByteArray("3") << QByteArray("6") << QByteArray("2024-02-29");
        QTest::newRow("no date") << QByteArray("0") << QByteArray("0") << QByteArray("1986-02-13");
        QTest::newRow("30 February") << QByteArray("3") << QByteArray("6") << QByteArray("2024-02-30");
        QTest::newRow("month 13") << QByteArray("3") << QByteArray("6") << QByteArray("2024-13-01");
        QTest::newRow("day 00") << QByteArray("3") << QByteArray("6") << QByteArray("2024-03-00");
        QTest::newRow("1899") << QByteArray("3") << QByteArray("6") << QByteArray("1899-12-31");
        QTest::newRow("2200") << QByteArray("3") << QByteArray("6") << QByteArray("2200-01-01");
        QTest::newRow("with a time") << QByteArray("3") << QByteArray("6") << QByteArray("2024-03-07 08:05:09");
        QTest::newRow("other date form") << QByteArray("3") << QByteArray("6") << QByteArray("13.02.1986");
        QTest::newRow("other separators") << QByteArray("3") << QByteArray("6") << QByteArray("2024/03/07");
        QTest::newRow("count of three digits") << QByteArray("150") << QByteArray("6") << QByteArray("2021-07-30");
        QTest::newRow("count with blanks") << QByteArray(" 7 ") << QByteArray("6") << QByteArray("2021-07-30");
        QTest::newRow("negative count") << QByteArray("-2") << QByteArray("6") << QByteArray("2021-07-30");
        QTest::newRow("count not a number") << QByteArray("x") << QByteArray("6") << QByteArray("2021-07-30");
        QTest::newRow("empty count") << QByteArray() << QByteArray("6") << QByteArray("2021-07-30");
        QTest::newRow("result of three digits") << QByteArray("3") << QByteArray("100") << QByteArray("2021-07-30");
        QTest::newRow("signed result") << QByteArray("3") << QByteArray("+5") << QByteArray("2021-07-30");
        QTest::newRow("negative result") << QByteArray("3") << QByteArray("-1") << QByteArray("2021-07-30");
        QTest::newRow("result overflows") << QByteArray("3") << QByteArray("40000") << QByteArray("2021-07-30");
        QTest::newRow("empty result") << QByteArray("3") << QByteArray() << QByteArray("2021-07-30");
    }
    // The expected outcome comes from applying LongLesenAllgemein, IntegerLesenAllgemein and
    // DatumLesen to each field on its own. The test line is the first record, so a failure leaves
    // 0 words rather than 1, which shows that reading stops at that line.
    void verlauf() {
        QFETCH(QByteArray, anzahl);
        QFETCH(QByteArray, ergebnis);
        QFETCH(QByteArray, datum);
        const auto gezaehlt = LongLesenAllgemein(anzahl);
        const auto wert = IntegerLesenAllgemein(ergebnis);
        // Each reading tests false when its field does not read, and gut needs all three to read.
        const auto tag = DatumLesen(QString::fromLatin1(datum), 2);
        const bool gut = gezaehlt && wert && tag;
        laden(kopfV30 + wortZeile(anzahl, "a", "b", "", datum, ergebnis) + wortZeile("0", "c", "d"));
        QCOMPARE(f_->st.VokabelAnzahl, gut ? 2 : 0);
        if (!gut)
            return;
        const Vokabel& v = f_->st.Vokabeln[1];
        QCOMPARE(v.AnzahlAbfragen, *gezaehlt);
        // Each of the five results and five dates on both sides must hold the single value given
        // in the row.
        for (std::size_t i = 0; i < 5; ++i) {
            QCOMPARE(v.ErgebnisseEN[i], *wert);
            QCOMPARE(v.ErgebnisseFL[i], *wert);
            QCOMPARE(v.AbfragedatumEN[i], *tag);
            QCOMPARE(v.AbfragedatumFL[i], *tag);
        }
    }

    void kodierungen_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("fremdwort");
        QTest::newRow("UTF-8") << kopfV30 + wortZeile("0", "caf\xC3\xA9 \xE2\x82\xAC", "b")
                               << QStringLiteral(u"caf\u00E9 \u20AC");
        // The Windows-1252 row uses single bytes for the same characters that the UTF-8 row spells
        // in two and three bytes. Both rows must give the same text.
        QTest::newRow("Windows-1252")
            << kopfV30 + wortZeile("0", "caf\xE9 \x80", "b") << QStringLiteral(u"caf\u00E9 \u20AC");
        QTest::newRow("UTF-8 with byte order mark")
            << "\xEF\xBB\xBF" + kopfV30 + wortZeile("0", "\xC3\xA9", "b") << QStringLiteral(u"\u00E9");
    }
    // After loading, the save writes the word as quoted UTF-8 bytes and does not write back the
    // byte order mark from the input.
    void kodierungen() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, fremdwort);
        laden(inhalt);
        QCOMPARE(f_->st.VokabelAnzahl, 1);
        QCOMPARE(f_->st.Vokabeln[1].Fremdwort, fremdwort);
        QCOMPARE(LektionSpeichern(f_->st), 1);
        QVERIFY(dateiLesen(pfad()).contains("\"" + fremdwort.toUtf8() + "\""));
        QVERIFY(!dateiLesen(pfad()).startsWith("\xEF\xBB\xBF"));
    }

    // One invalid byte in a UTF-8 file spoils only its own field; the save keeps the file as it was.
    void gemischteKodierung() {
        // The first record is valid UTF-8, while the second holds lone single-byte characters.
        // Each field is decoded on its own, so both records read as the same characters.
        const QByteArray inhalt =
            kopfV30 + wortZeile("0", "B\xC3\xA4r", "f\xC3\xBCr") + wortZeile("0", "B\xE4r", "caf\xE9");
        laden(inhalt);
        QCOMPARE(f_->st.VokabelAnzahl, 2);
        QCOMPARE(f_->st.Vokabeln[1].Fremdwort, QStringLiteral(u"B\u00E4r"));
        QCOMPARE(f_->st.Vokabeln[1].Deutschwort, QStringLiteral(u"f\u00FCr"));
        QCOMPARE(f_->st.Vokabeln[2].Fremdwort, QStringLiteral(u"B\u00E4r"));
        QCOMPARE(f_->st.Vokabeln[2].Deutschwort, QStringLiteral(u"caf\u00E9"));
        QVERIFY(f_->ui.meldungen.isEmpty());

        // The save turns the whole file into UTF-8, keeps the mixed original as .bak and reports
        // this once in a message that names both paths.
        QCOMPARE(LektionSpeichern(f_->st), 1);
        QCOMPARE(dateiLesen(pfad() + ".bak"), inhalt);
        QCOMPARE(dateiLesen(pfad()), kopfV30 + wortZeile("0", "B\xC3\xA4r", "f\xC3\xBCr") +
                                         wortZeile("0", "B\xC3\xA4r", "caf\xC3\xA9"));
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QCOMPARE(f_->ui.letzterText(), "Unit '" + pfad() +
                                           "' mixed two text encodings and is now saved in one. Its file as "
                                           "it was before has been kept as '" +
                                           pfad() + ".bak'.");
        QCOMPARE(f_->ui.meldungen[0].stil, 48);
        QCOMPARE(f_->ui.meldungen[0].titel, QStringLiteral("Save unit"));

        // After one save the file no longer mixes encodings, so a second save writes without
        // another message.
        f_->ui.meldungen.clear();
        QCOMPARE(LektionSpeichern(f_->st), 1);
        QVERIFY(f_->ui.meldungen.isEmpty());
    }

    // An unknown version loads no words even though a valid record follows. It keeps the version
    // text it found, resets the creation date to KeinDatum and shows one message.
    void unbekannteVersion() {
        laden("\"V 4.0\" \"2004-03-07 08:05:09<<>>2004-03-08 09:00:00<<>>1986-02-13 00:00:00\"\r\n" +
              wortZeile("0", "a", "b"));
        QCOMPARE(f_->st.VokabelAnzahl, 0);
        QCOMPARE(f_->st.Dateiversion, QStringLiteral("V 4.0"));
        QCOMPARE(f_->st.LektionErstelltAm, KeinDatum);
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QCOMPARE(f_->ui.meldungen[0].text,
                 QStringLiteral("The file version of the unit is not supported by your "
                                "application version.\r\nGet a new application "
                                "version, please."));
        QCOMPARE(f_->ui.meldungen[0].stil, 16);
        QCOMPARE(f_->ui.meldungen[0].titel, QStringLiteral("File version is not supported"));
    }

    void wortgrenze_data() {
        QTest::addColumn<int>("grenze");
        QTest::addColumn<int>("inDatei");
        QTest::newRow("exactly the limit") << 5 << 5;
        QTest::newRow("one more than the limit") << 5 << 6;
        QTest::newRow("6000 words") << 6000 << 6000;
        QTest::newRow("6001 words") << 6000 << 6001;
    }
    // Record i carries count i, and Vokabeln is indexed from 1. With grenze 5, record 4 lands in
    // Vokabeln[5] with count 4, which proves the last word kept is the grenze-th record.
    void wortgrenze() {
        QFETCH(int, grenze);
        QFETCH(int, inDatei);
        f_->st.MaxWordsPerUnit = grenze;
        QByteArray inhalt = kopfV30;
        for (int i = 0; i < inDatei; ++i)
            inhalt += wortZeile(QByteArray::number(i), "w" + QByteArray::number(i), "m");
        laden(inhalt);
        QCOMPARE(f_->st.VokabelAnzahl, grenze);
        QCOMPARE(f_->st.Vokabeln[grenze].AnzahlAbfragen, grenze - 1);
        // A file with exactly the limit loads silently. One record more truncates the table to the
        // limit, shows one message and marks the file incomplete.
        if (inDatei == grenze) {
            QVERIFY(f_->ui.meldungen.isEmpty());
            return;
        }
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QCOMPARE(f_->ui.letzterText(),
                 QStringLiteral("The unit include more than the allowed number of ") +
                     QString::number(grenze) +
                     QStringLiteral(" words.\r\nBecause of that not all of the words could "
                                    "be loaded!"));
        QCOMPARE(f_->ui.meldungen[0].titel, QStringLiteral("Too much words!"));
        QCOMPARE(f_->ui.beschaeftigtTiefe, 0);
        QVERIFY(!f_->st.LektionUnvollstaendigPfad.isEmpty());
    }

    void abfrageBefehle_data() {
        QTest::addColumn<int>("worte");
        QTest::addColumn<bool>("aktiv");
        QTest::newRow("2 words") << 2 << false;
        QTest::newRow("3 words") << 3 << true;
    }
    void abfrageBefehle() {
        QFETCH(int, worte);
        QFETCH(bool, aktiv);
        QByteArray inhalt = kopfV30;
        for (int i = 0; i < worte; ++i)
            inhalt += wortZeile("0", "a", "b");
        // befehleAktiv starts opposite to the expected value, so the test proves that loading sets
        // it: three words enable the commands, two do not. Loading also clears MultiUnitAbfrage
        // and refreshes the status.
        f_->ui.befehleAktiv = !aktiv;
        f_->st.MultiUnitAbfrage = true;
        laden(inhalt);
        QCOMPARE(f_->ui.befehleAktiv, aktiv);
        QVERIFY(f_->ui.statusAktualisierungen > 0);
        QVERIFY(!f_->st.MultiUnitAbfrage);
    }

    // A missing file is not an error: LektionLaden returns 1 with no message and empties the table
    // and the current word. It leaves the version and creation date from before.
    void fehlendeDateiLaden() {
        f_->st.LektionPfad = pfad();
        f_->st.Dateiversion = QStringLiteral("V 2.0");
        f_->st.LektionErstelltAm = 1234;
        f_->st.VokabelAnzahl = 7;
        f_->st.AktuelleVokabel = 3;
        QCOMPARE(LektionLaden(f_->st), 1);
        QCOMPARE(f_->st.VokabelAnzahl, 0);
        QCOMPARE(f_->st.AktuelleVokabel, 0);
        QCOMPARE(f_->st.Dateiversion, QStringLiteral("V 2.0"));
        QCOMPARE(f_->st.LektionErstelltAm, 1234.0);
        QVERIFY(f_->ui.meldungen.isEmpty());
    }

    // A folder where the unit file should be: nothing is read, and nothing replaces the folder.
    void ordnerStattDatei() {
        QDir().mkpath(pfad());
        f_->st.LektionPfad = pfad();
        QCOMPARE(LektionLaden(f_->st), 1);
        QCOMPARE(f_->st.VokabelAnzahl, 0);
        QVERIFY(f_->ui.meldungen.isEmpty());
        // Saving over a folder returns 0 and shows the general failure text. The folder is neither
        // removed nor replaced.
        QCOMPARE(LektionSpeichern(f_->st), 0);
        QVERIFY(QFileInfo(pfad()).isDir());
        QCOMPARE(f_->ui.letzterText(),
                 QStringLiteral("Unit '") + pfad() + QStringLiteral("' could not be saved!"));
    }

    // A unit with no words saves as the bare header, and the 2005 queried date set before the save
    // is reset to KeinDatum in state.
    void leereLektionSpeichern() {
        laden(kopfV30);
        f_->st.LektionAbgefragtAm = zeitpunkt(2005, 1, 1);
        QCOMPARE(LektionSpeichern(f_->st), 1);
        QCOMPARE(dateiLesen(pfad()), kopfV30);
        QCOMPARE(f_->st.LektionAbgefragtAm, KeinDatum);
    }

    // History dates are written without a time, so the 14:30 is lost and the reload gives midnight
    // of the same day.
    void zeitDerHistorieGehtVerloren() {
        laden(kopfV30 + wortZeile("1", "a", "b"));
        f_->st.Vokabeln[1].AbfragedatumEN[0] = zeitpunkt(2004, 5, 1, 14, 30, 0);
        QCOMPARE(LektionSpeichern(f_->st), 1);
        QCOMPARE(LektionLaden(f_->st), 1);
        QCOMPARE(f_->st.Vokabeln[1].AbfragedatumEN[0], zeitpunkt(2004, 5, 1));
    }

    // After a save and reload, double quotes in a field become single quotes, each CR and each LF
    // becomes a space (so CRLF gives two) and a tab becomes a space. This keeps the file's quoting
    // and line structure intact.
    void feldMitAnfuehrungszeichen() {
        laden(kopfV30 + wortZeile("0", "a", "b"));
        f_->st.Vokabeln[1].Fremdwort = QStringLiteral("say \"hi\"\r\nnow");
        f_->st.Vokabeln[1].Anmerkung = QStringLiteral("tab\there");
        QCOMPARE(LektionSpeichern(f_->st), 1);
        QCOMPARE(LektionLaden(f_->st), 1);
        QCOMPARE(f_->st.VokabelAnzahl, 1);
        QCOMPARE(f_->st.Vokabeln[1].Fremdwort, QStringLiteral("say 'hi'  now"));
        QCOMPARE(f_->st.Vokabeln[1].Anmerkung, QStringLiteral("tab here"));
    }

    // The file vanishes after loading. The save returns 0, does not recreate the file and warns
    // once. The saved count stays at the loaded 1 even though the table now claims 2, and the
    // display count keeps its preset -1.
    void speichernOhneDatei() {
        laden(kopfV30 + wortZeile("0", "a", "b"));
        QFile::remove(pfad());
        f_->st.VokabelAnzahl = 2;
        f_->ui.angezeigteVokabelAnzahl = -1;
        QCOMPARE(LektionSpeichern(f_->st), 0);
        QVERIFY(!QFile::exists(pfad()));
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QCOMPARE(f_->ui.meldungen[0].titel, QStringLiteral("Unit doesn't exist anymore"));
        QCOMPARE(f_->ui.meldungen[0].stil, 16);
        QVERIFY(
            f_->ui.meldungen[0].text.startsWith(QStringLiteral("The unit couldn't be saved.\r\nIt is no more "
                                                               "existing")));
        QCOMPARE(f_->st.VokabelAnzahlGespeichert, 1);
        QCOMPARE(f_->ui.angezeigteVokabelAnzahl, -1);
    }

    // With only read permission left, the save fails without changing the bytes and shows a
    // warning about the protection.
    void schreibgeschuetzt() {
        laden(kopfV30 + wortZeile("0", "a", "b"));
        const QByteArray vorher = dateiLesen(pfad());
        QFile::setPermissions(pfad(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        f_->st.Vokabeln[1].Fremdwort = QStringLiteral("changed");
        QCOMPARE(LektionSpeichern(f_->st), 0);
        QCOMPARE(dateiLesen(pfad()), vorher);
        QCOMPARE(f_->ui.letzterText(),
                 QStringLiteral("Unit '") + pfad() +
                     QStringLiteral("' is write-protected and therefore it couldn't be saved."));
        QCOMPARE(f_->ui.meldungen[0].stil, 48);
        QCOMPARE(f_->ui.meldungen[0].titel, QStringLiteral("Save unit"));
    }

    // A write that fails half-way (the file-size limit stands in for a full disk) leaves the old file.
    void fehlerMittenImSpeichern() {
        // Writing 3000 words over the 64 KiB cap fails part-way. The result is 0, the file keeps
        // its 50 loaded words, the saved count and queried date stay as they were, and no file
        // other than unit.lek is left in the folder.
        QByteArray inhalt = kopfV30;
        for (int i = 0; i < 50; ++i)
            inhalt += wortZeile("0", "a", "b");
        laden(inhalt);
        const int anzahl = 3000;
        for (int i = 1; i <= anzahl; ++i) {
            f_->st.Vokabeln[i] = Vokabel{};
            f_->st.Vokabeln[i].Fremdwort = QStringLiteral("neu");
        }
        f_->st.VokabelAnzahl = anzahl;
        f_->st.LektionAbgefragtAm = zeitpunkt(2005, 1, 1);

        const int ergebnis = mitGroessengrenze(64 * 1024, [this] { return LektionSpeichern(f_->st); });

        QCOMPARE(ergebnis, 0);
        QCOMPARE(dateiLesen(pfad()), inhalt);
        QCOMPARE(f_->st.VokabelAnzahl, anzahl);
        QCOMPARE(f_->st.VokabelAnzahlGespeichert, 50);
        QCOMPARE(f_->st.LektionAbgefragtAm, zeitpunkt(2005, 1, 1));
        QCOMPARE(f_->ui.letzterText(), QStringLiteral("Unit '") + pfad() +
                                           QStringLiteral("' could not be saved! The data carrier is full."));
        QCOMPARE(alleDateien(f_->env.pfad()), QStringList{QStringLiteral("unit.lek")});
    }

    // When the copy of a file that was not read completely cannot be made, nothing is written, the older
    // copy stays, and the message names the reason.
    void sicherungScheitert() {
        // 100 good records plus one with count x leave the file not fully read, so saving must
        // first copy it to .bak. The 4 KiB cap stops that copy, so neither the file nor the older
        // .bak changes and no third file appears.
        QByteArray inhalt = kopfV30;
        for (int i = 0; i < 100; ++i)
            inhalt += wortZeile("0", "a", "b");
        inhalt += wortZeile("x", "damaged", "b");
        laden(inhalt);
        dateiSchreiben(pfad() + ".bak", "older copy");
        f_->ui.meldungen.clear();
        const int ergebnis = mitGroessengrenze(4 * 1024, [this] { return LektionSpeichern(f_->st); });
        QCOMPARE(ergebnis, 0);
        QCOMPARE(dateiLesen(pfad()), inhalt);
        QCOMPARE(dateiLesen(pfad() + ".bak"), QByteArray("older copy"));
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QCOMPARE(f_->ui.letzterText(), QStringLiteral("Unit '") + pfad() +
                                           QStringLiteral("' could not be saved! The data carrier is full."));
        QCOMPARE(alleDateien(f_->env.pfad()),
                 (QStringList{QStringLiteral("unit.lek"), QStringLiteral("unit.lek.bak")}));
    }

    // A file that was not read completely is kept as .bak before the save overwrites it.
    void sicherungVorDemUeberschreiben_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("grenze");
        const QByteArray w = wortZeile("0", "a", "b");
        // Each row reaches a partial read in a different way: a bad count line, an unknown
        // version, or more words than MaxWordsPerUnit.
        QTest::newRow("damaged line") << kopfV30 + w + wortZeile("x", "c", "d") + w << 500;
        QTest::newRow("unknown version") << QByteArray("\"V 9.0\" \"\"\r\n") + w << 500;
        QTest::newRow("more words than allowed") << kopfV30 + w + w + w + w << 3;
    }
    void sicherungVorDemUeberschreiben() {
        QFETCH(QByteArray, inhalt);
        QFETCH(int, grenze);
        // The limit is set before loading because it applies while reading. The first save then
        // succeeds, copies the original bytes to .bak and names that copy in one message.
        f_->st.MaxWordsPerUnit = grenze;
        laden(inhalt);
        f_->ui.meldungen.clear();
        QCOMPARE(LektionSpeichern(f_->st), 1);
        QCOMPARE(dateiLesen(pfad() + ".bak"), inhalt);
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QVERIFY(f_->ui.letzterText().contains(pfad() + ".bak"));
        // Once written, the file is whole: the next save keeps no copy and says nothing.
        QFile::remove(pfad() + ".bak");
        f_->ui.meldungen.clear();
        QCOMPARE(LektionSpeichern(f_->st), 1);
        QVERIFY(!QFile::exists(pfad() + ".bak"));
        QVERIFY(f_->ui.meldungen.isEmpty());
    }

    void dateiAnlegen() {
        // setzeJetzt fixes the clock, so the new header's creation stamp is known; the other two
        // header dates are written as KeinDatum. LektionsdateiAnlegen then refuses an existing
        // file, leaving it intact, and fails when the folder does not exist.
        f_->env.setzeJetzt(QDateTime(QDate(2004, 3, 7), QTime(8, 5, 9)));
        const QString neu = f_->env.pfad(QStringLiteral("new.lek"));
        QVERIFY(LektionsdateiAnlegen(f_->st, neu));
        QCOMPARE(dateiLesen(neu),
                 QByteArray(
                     "\"V 3.0\" \"2004-03-07 08:05:09<<>>1986-02-13 00:00:00<<>>1986-02-13 00:00:00\"\r\n"));
        QCOMPARE(f_->st.Dateiversion, QStringLiteral("V 3.0"));

        dateiSchreiben(neu, "keep me");
        QVERIFY(!LektionsdateiAnlegen(f_->st, neu));
        QCOMPARE(dateiLesen(neu), QByteArray("keep me"));
        QVERIFY(!LektionsdateiAnlegen(f_->st, f_->env.pfad(QStringLiteral("missing/folder/x.lek"))));
    }

    void zuruecksetzenVerweigert_data() {
        QTest::addColumn<QString>("lektion");
        QTest::addColumn<bool>("dateiDa");
        QTest::addColumn<bool>("geschuetzt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stil");
        QTest::addColumn<bool>("hilfe");
        QTest::newRow("no unit selected")
            << "" << true << false << "There is no unit selected." << 64 << true;
        QTest::newRow("file gone") << "unit" << false << false << "The unit doesn't exist anymore!" << 64
                                   << true;
        QTest::newRow("write-protected")
            << "unit" << true << true << "The unit is write-protected and therefore it can't be reset." << 16
            << false;
        QTest::newRow("write-protected, help file")
            << "unit" << true << true << "The unit is write-protected and therefore it can't be reset."
            << 16400 << true;
    }
    // Each row is a reset refused before any question is asked: no unit selected in the UI, the
    // file gone, or the file write-protected. A help file is created only for rows with hilfe, and
    // topic 20 is checked only when the expected style carries UserInterface::HelpButton.
    void zuruecksetzenVerweigert() {
        QFETCH(QString, lektion);
        QFETCH(bool, dateiDa);
        QFETCH(bool, geschuetzt);
        QFETCH(QString, text);
        QFETCH(int, stil);
        QFETCH(bool, hilfe);
        if (hilfe) {
            f_->st.HilfePfad = f_->env.pfad(QStringLiteral("Help.html"));
            dateiSchreiben(f_->st.HilfePfad, "help");
        }
        laden(kopfV30 + wortZeile("4", "a", "b", "", "2004-05-01", "10"));
        const QByteArray vorher = dateiLesen(pfad());
        f_->ui.lektion = lektion;
        // The file is removed or made read-only only after loading, so the state holds the word
        // with count 4 in every row. A refusal must leave that count unchanged, and also the
        // file's bytes wherever the file still exists.
        if (!dateiDa)
            QFile::remove(pfad());
        if (geschuetzt)
            QFile::setPermissions(pfad(), QFileDevice::ReadOwner);
        LektionZuruecksetzen(f_->st);
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QCOMPARE(f_->ui.letzterText(), text);
        QCOMPARE(f_->ui.meldungen[0].stil, stil);
        QCOMPARE(f_->ui.meldungen[0].titel, QStringLiteral("Reset unit"));
        if (stil & UserInterface::HelpButton)
            QCOMPARE(f_->ui.meldungen[0].hilfeThema, 20);
        QCOMPARE(f_->st.Vokabeln[1].AnzahlAbfragen, 4);
        if (dateiDa)
            QCOMPARE(dateiLesen(pfad()), vorher);
    }

    void zuruecksetzen_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("hilfe");
        QTest::newRow("yes") << int(UserInterface::Yes) << false;
        QTest::newRow("no") << int(UserInterface::No) << false;
        QTest::newRow("yes with help file") << int(UserInterface::Yes) << true;
    }
    void zuruecksetzen() {
        QFETCH(int, antwort);
        QFETCH(bool, hilfe);
        if (hilfe) {
            f_->st.HilfePfad = f_->env.pfad(QStringLiteral("Help.html"));
            dateiSchreiben(f_->st.HilfePfad, "help");
        }
        laden(kopfV30 + wortZeile("4", "a", "b", "", "2004-05-01", "10"));
        f_->st.LektionAbgefragtAm = zeitpunkt(2004, 5, 1);
        const QByteArray vorher = dateiLesen(pfad());
        f_->ui.lektion = QStringLiteral("Lesson 1");
        // ui.antworten queues the answer that the confirmation receives. The question must default
        // to No and, when a help file exists, use a style that names help topic 20.
        f_->ui.antworten = {antwort};
        LektionZuruecksetzen(f_->st);
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QCOMPARE(
            f_->ui.meldungen[0].text,
            QStringLiteral("Should unit 'Lesson 1' really be reset and according to that all the previous "
                           "files about the Learning Progress be deleted?"));
        QCOMPARE(f_->ui.meldungen[0].stil, hilfe ? 16420 : 36);
        QVERIFY(f_->ui.meldungen[0].neinVorgabe);
        if (hilfe)
            QCOMPARE(f_->ui.meldungen[0].hilfeThema, 20);
        QCOMPARE(f_->ui.meldungen[0].titel, QStringLiteral("Reset Unit?"));
        // A No answer changes neither the file nor the state.
        if (antwort != UserInterface::Yes) {
            QCOMPARE(dateiLesen(pfad()), vorher);
            QCOMPARE(f_->st.Vokabeln[1].AnzahlAbfragen, 4);
            return;
        }
        // A Yes answer clears the word's count, results and dates and the unit's queried date. It
        // then writes the file back, so the record ends up equal to a plain default record.
        QCOMPARE(f_->st.Vokabeln[1].AnzahlAbfragen, 0);
        QCOMPARE(f_->st.Vokabeln[1].ErgebnisseEN[0], 0);
        QCOMPARE(f_->st.Vokabeln[1].AbfragedatumFL[4], KeinDatum);
        QCOMPARE(f_->st.LektionAbgefragtAm, KeinDatum);
        QVERIFY(dateiLesen(pfad()).endsWith(wortZeile("0", "a", "b")));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no GUI is needed. The included
// moc file supplies the Q_OBJECT code for this class, which is declared in the .cpp file.
QTEST_GUILESS_MAIN(TestLektionsdatei)
#include "tst_lektionsdatei.moc"
