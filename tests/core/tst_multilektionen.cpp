/*
 * Checks loading several unit files of one language folder into a single quiz table and saving
 * each unit back to its own file. MultiLektionenLaden numbers the units in the order given and
 * tags every word with its LektionNr. MultiLektionenSpeichern groups the words by that number and
 * writes each file in the V 3.0 format. Problems are reported as messages collected in
 * f_->ui.meldungen, each with a title, text and style. Files are built with einheitDaten and
 * wortZeile and compared byte for byte.
 */
#include "appfixture.h"
#include "core/appstate.h"
#include "core/multilektionen.h"
#include "dateihilfen.h"

#include <QDir>
#include <QTest>
#include <optional>

class TestMultiLektionen : public QObject {
    Q_OBJECT

    std::optional<AppFixture> f_;
    // The folder French.spr inside the fixture's directory; all unit files of a test live here.
    QString ordner_;

    // Path of unit name as ordner_/name.lek.
    QString datei(const QString& name) const { return ordner_ + u'/' + name + QStringLiteral(".lek"); }
    void anlegen(const QString& name, const QByteArray& inhalt) const { dateiSchreiben(datei(name), inhalt); }

private slots:
    void init() {
        f_.emplace();
        ordner_ = f_->env.pfad(QStringLiteral("French.spr"));
        QDir().mkpath(ordner_);
        // SprachePfad carries a trailing slash, ordner_ does not.
        f_->st.SprachePfad = ordner_ + u'/';
    }
    void cleanup() { f_.reset(); }

    void ladenUndZurueckschreiben() {
        // Unit a holds 2 words in V 3.0. Unit b holds 3 words in V 2.0, with day.month.year dates
        // in its header.
        anlegen(QStringLiteral("a"), einheitDaten(kopfV30, 2, "a"));
        anlegen(QStringLiteral("b"),
                einheitDaten("\"V 2.0\" \"07.03.2004<<>>08.03.2004<<>>13.02.1986\"\r\n", 3, "b"));
        // Words 1–2 come from a and 3–5 from b, and b's creation date is parsed from its old
        // header.
        QCOMPARE(MultiLektionenLaden(f_->st, {QStringLiteral("a"), QStringLiteral("b")}, ordner_), 1);
        QVERIFY(f_->st.MultiUnitAbfrage);
        QCOMPARE(f_->st.VokabelAnzahl, 5);
        QCOMPARE(f_->st.MultiLektionenAnzahl, 2);
        QCOMPARE(f_->st.MultiLektionen[2].Name, QStringLiteral("b"));
        QCOMPARE(f_->st.MultiLektionen[2].Dateiversion, QStringLiteral("V 2.0"));
        QCOMPARE(f_->st.MultiLektionen[2].ErstelltAm, datumAus(QDate(2004, 3, 7)));
        QCOMPARE(f_->st.Vokabeln[2].LektionNr, 1);
        QCOMPARE(f_->st.Vokabeln[3].LektionNr, 2);
        QCOMPARE(f_->st.Vokabeln[3].Fremdwort, QStringLiteral("b0"));
        QVERIFY(f_->ui.meldungen.isEmpty());

        // A quiz changes words of both units, in a shuffled table order.
        std::swap(f_->st.Vokabeln[1], f_->st.Vokabeln[4]);
        // After the swap, position 1 holds b1 and position 4 holds a0. The quiz counts go to b1
        // (7) and a1 (8).
        f_->st.Vokabeln[1].AnzahlAbfragen = 7;
        f_->st.Vokabeln[2].AnzahlAbfragen = 8;
        // Each file receives its unit's words in current table order: a gets a1 then a0, and b
        // gets b1, b0, b2. b's header is rewritten as V 3.0 with year-month-day time dates, and
        // its Dateiversion in memory follows.
        QCOMPARE(MultiLektionenSpeichern(f_->st), 1);
        QVERIFY(f_->ui.meldungen.isEmpty());
        QCOMPARE(f_->st.MultiLektionen[2].Dateiversion, QStringLiteral("V 3.0"));
        QVERIFY(f_->st.MultiUnitAbfrage);
        QCOMPARE(dateiLesen(datei(QStringLiteral("a"))),
                 kopfV30 + wortZeile("8", "a1", "m") + wortZeile("0", "a0", "m"));
        QCOMPARE(dateiLesen(datei(QStringLiteral("b"))),
                 "\"V 3.0\" \"2004-03-07 00:00:00<<>>2004-03-08 00:00:00<<>>1986-02-13 00:00:00\"\r\n" +
                     wortZeile("7", "b1", "m") + wortZeile("0", "b0", "m") + wortZeile("0", "b2", "m"));
    }

    // Unit 'gone' has no file. Loading still counts it as unit 2 with no words and reports
    // nothing, so c becomes unit 3.
    void fehlendeEinheit() {
        anlegen(QStringLiteral("a"), einheitDaten(kopfV30, 2, "a"));
        anlegen(QStringLiteral("c"), einheitDaten(kopfV30, 1, "c"));
        QCOMPARE(MultiLektionenLaden(
                     f_->st, {QStringLiteral("a"), QStringLiteral("gone"), QStringLiteral("c")}, ordner_),
                 1);
        QCOMPARE(f_->st.VokabelAnzahl, 3);
        QCOMPARE(f_->st.MultiLektionenAnzahl, 3);
        QCOMPARE(f_->st.Vokabeln[3].LektionNr, 3);
        QVERIFY(f_->ui.meldungen.isEmpty());

        // With c's file also removed, saving gives one message (style 16) about units that no
        // longer exist, and neither missing file is created again.
        QFile::remove(datei(QStringLiteral("c")));
        QCOMPARE(MultiLektionenSpeichern(f_->st), 1);
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QCOMPARE(f_->ui.meldungen[0].titel, QStringLiteral("Units don't exist anymore"));
        QCOMPARE(f_->ui.meldungen[0].stil, 16);
        QVERIFY(f_->ui.meldungen[0].text.startsWith(
            QStringLiteral("One or more units couldn't be saved.\r\nThey are "
                           "no more available")));
        QVERIFY(!QFile::exists(datei(QStringLiteral("gone"))));
        QVERIFY(!QFile::exists(datei(QStringLiteral("c"))));
    }

    // Exactly 6000 words load. A third unit pushing past 6000 makes the load return 0, leave
    // multi-unit mode, reload the unit at LektionPfad (4 words, x0 first) and report once, with
    // the busy depth back at 0.
    void zuVieleWorte() {
        anlegen(QStringLiteral("a"), einheitDaten(kopfV30, 3000, "a"));
        anlegen(QStringLiteral("b"), einheitDaten(kopfV30, 3000, "b"));
        anlegen(QStringLiteral("c"), einheitDaten(kopfV30, 1, "c"));
        anlegen(QStringLiteral("current"), einheitDaten(kopfV30, 4, "x"));
        // This is the current unit to fall back on when a multi-unit load fails.
        f_->st.LektionPfad = datei(QStringLiteral("current"));
        QCOMPARE(MultiLektionenLaden(f_->st, {QStringLiteral("a"), QStringLiteral("b")}, ordner_), 1);
        QCOMPARE(f_->st.VokabelAnzahl, 6000);
        QVERIFY(f_->ui.meldungen.isEmpty());

        QCOMPARE(MultiLektionenLaden(f_->st, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                                     ordner_),
                 0);
        QVERIFY(!f_->st.MultiUnitAbfrage);
        QCOMPARE(f_->st.VokabelAnzahl, 4);
        QCOMPARE(f_->st.Vokabeln[1].Fremdwort, QStringLiteral("x0"));
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QCOMPARE(f_->ui.letzterText(),
                 QStringLiteral("The selected units may include maximally 6000words at all. Try "
                                "again and choose fewer units."));
        QCOMPARE(f_->ui.meldungen[0].titel, QStringLiteral("Multi Unit Quiz"));
        QCOMPARE(f_->ui.beschaeftigtTiefe, 0);
    }

    void nichtVollstaendigGeleseneEinheiten() {
        // damaged holds a non-numeric count 'x' in its second word line, and unknown declares V
        // 4.0.
        const QByteArray beschaedigt =
            kopfV30 + wortZeile("0", "d0", "m") + wortZeile("x", "d1", "m") + wortZeile("0", "d2", "m");
        const QByteArray unbekannt = "\"V 4.0\" \"\"\r\n" + wortZeile("0", "u0", "m");
        anlegen(QStringLiteral("a"), einheitDaten(kopfV30, 1, "a"));
        anlegen(QStringLiteral("damaged"), beschaedigt);
        anlegen(QStringLiteral("unknown"), unbekannt);
        // Only 2 words arrive from the three files, yet the load still returns 1.
        QCOMPARE(
            MultiLektionenLaden(
                f_->st, {QStringLiteral("unknown"), QStringLiteral("a"), QStringLiteral("damaged")}, ordner_),
            1);
        QCOMPARE(f_->st.VokabelAnzahl, 2);
        // Once at the damaged unit (a version fault was met before) and once at the end.
        QCOMPARE(f_->ui.meldungen.size(), 2);
        QCOMPARE(f_->ui.letzterText(),
                 QStringLiteral("The file versio of at least one of the selected unit wasn't "
                                "supported by your program version. Please try to get a new "
                                "program version."));
        QCOMPARE(f_->ui.meldungen[1].titel, QStringLiteral("File version is not supported"));

        // The load messages are cleared so that only save messages are counted.
        f_->ui.meldungen.clear();
        QCOMPARE(MultiLektionenSpeichern(f_->st), 1);
        // Neither file that was not read completely is written back, and a's file ends up
        // unchanged. One message names them after CRLF in load order, unknown before damaged.
        QCOMPARE(dateiLesen(datei(QStringLiteral("damaged"))), beschaedigt);
        QCOMPARE(dateiLesen(datei(QStringLiteral("unknown"))), unbekannt);
        QCOMPARE(dateiLesen(datei(QStringLiteral("a"))), einheitDaten(kopfV30, 1, "a"));
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QVERIFY(f_->ui.letzterText().contains(QStringLiteral("\r\nunknown\r\ndamaged")));
    }

    // A unit read completely but in two encodings is written back, after its file is kept as .bak.
    void gemischteKodierung() {
        // The same word is stored once as UTF-8 and once in a single-byte encoding.
        const QByteArray gemischt =
            kopfV30 + wortZeile("0", "B\xC3\xA4r", "m") + wortZeile("0", "B\xE4r", "m");
        anlegen(QStringLiteral("a"), einheitDaten(kopfV30, 1, "a"));
        anlegen(QStringLiteral("mixed"), gemischt);
        QCOMPARE(MultiLektionenLaden(f_->st, {QStringLiteral("a"), QStringLiteral("mixed")}, ordner_), 1);
        QCOMPARE(f_->st.VokabelAnzahl, 3);
        // The second, single-byte line is expected to read as the word with ä.
        QCOMPARE(f_->st.Vokabeln[3].Fremdwort, QStringLiteral(u"B\u00E4r"));
        f_->st.Vokabeln[3].AnzahlAbfragen = 4;

        QCOMPARE(MultiLektionenSpeichern(f_->st), 1);
        // The old bytes are kept as mixed.lek.bak, and the file is rewritten with both lines in
        // UTF-8. Unit a, read in one encoding, gets no .bak.
        QCOMPARE(dateiLesen(datei(QStringLiteral("mixed")) + ".bak"), gemischt);
        QCOMPARE(dateiLesen(datei(QStringLiteral("mixed"))),
                 kopfV30 + wortZeile("0", "B\xC3\xA4r", "m") + wortZeile("4", "B\xC3\xA4r", "m"));
        QVERIFY(!QFile::exists(datei(QStringLiteral("a")) + ".bak"));
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QCOMPARE(
            f_->ui.letzterText(),
            QStringLiteral("These units mixed two text encodings and are now saved in one. Their files as "
                           "they were before have been kept beside them with the ending .bak:\r\nmixed"));
        QCOMPARE(f_->ui.meldungen[0].titel, QStringLiteral("Save unit"));

        // A second save finds nothing mixed any more and reports nothing.
        f_->ui.meldungen.clear();
        QCOMPARE(MultiLektionenSpeichern(f_->st), 1);
        QVERIFY(f_->ui.meldungen.isEmpty());
    }

    void schreibfehlerNurEinmalGemeldet() {
        anlegen(QStringLiteral("a"), einheitDaten(kopfV30, 1, "a"));
        anlegen(QStringLiteral("b"), einheitDaten(kopfV30, 1, "b"));
        anlegen(QStringLiteral("c"), einheitDaten(kopfV30, 1, "c"));
        QCOMPARE(MultiLektionenLaden(f_->st, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                                     ordner_),
                 1);
        // a and b become read-only, while only c is changed.
        QFile::setPermissions(datei(QStringLiteral("a")), QFileDevice::ReadOwner);
        QFile::setPermissions(datei(QStringLiteral("b")), QFileDevice::ReadOwner);
        f_->st.Vokabeln[3].AnzahlAbfragen = 5;
        // Saving still returns 1 and writes c. The failures produce one message, of style 48.
        QCOMPARE(MultiLektionenSpeichern(f_->st), 1);
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QCOMPARE(f_->ui.letzterText(), QStringLiteral("One or more units couldn't be saved."));
        QCOMPARE(f_->ui.meldungen[0].stil, 48);
        QCOMPARE(f_->ui.meldungen[0].titel, QStringLiteral("Save unit"));
        QCOMPARE(dateiLesen(datei(QStringLiteral("c"))), kopfV30 + wortZeile("5", "c0", "m"));
    }

    // A unit whose file cannot be written keeps it; the others are saved, and the messages come as a save
    // one unit after the other would give them: the failure, then the unit missing before it.
    void schreibfehlerImStapel() {
        anlegen(QStringLiteral("a"), einheitDaten(kopfV30, 1, "a"));
        // b has 40 words and c one; a's file is removed after loading.
        anlegen(QStringLiteral("b"), einheitDaten(kopfV30, 40, "b"));
        anlegen(QStringLiteral("c"), einheitDaten(kopfV30, 1, "c"));
        QCOMPARE(MultiLektionenLaden(f_->st, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                                     ordner_),
                 1);
        QFile::remove(datei(QStringLiteral("a")));
        for (int i = 1; i <= f_->st.VokabelAnzahl; ++i)
            f_->st.Vokabeln[i].AnzahlAbfragen = 5;
        // Under mitGroessengrenze(1024, …), b's 40 lines fail to write while c's single line is
        // saved.
        QCOMPARE(mitGroessengrenze(1024, [&] { return MultiLektionenSpeichern(f_->st); }), 1);
        // The messages come in order: the write failure, then the missing unit a.
        QCOMPARE(f_->ui.meldungen.size(), 2);
        QCOMPARE(f_->ui.meldungen[0].text, QStringLiteral("One or more units couldn't be saved."));
        QCOMPARE(f_->ui.meldungen[1].titel, QStringLiteral("Units don't exist anymore"));
        QCOMPARE(dateiLesen(datei(QStringLiteral("b"))), einheitDaten(kopfV30, 40, "b"));
        QCOMPARE(dateiLesen(datei(QStringLiteral("c"))), kopfV30 + wortZeile("5", "c0", "m"));
        // b keeps its old content, and the folder holds only the two unit files, with no .bak or
        // other file left over.
        QCOMPARE(alleDateien(ordner_), (QStringList{"b.lek", "c.lek"}));
    }

    // A unit whose file is only a header still gets its quiz date written into that header, after
    // the last <<>> separator.
    void leereEinheitBehaeltAbfragedatum() {
        anlegen(QStringLiteral("a"), kopfV30);
        QCOMPARE(MultiLektionenLaden(f_->st, {QStringLiteral("a")}, ordner_), 1);
        f_->st.MultiLektionen[1].AbgefragtAm = datumAus(QDateTime(QDate(2005, 1, 2), QTime(3, 4, 5)));
        // This call passes the folder explicitly.
        QCOMPARE(MultiLektionenSpeichern(f_->st, ordner_), 1);
        QVERIFY(dateiLesen(datei(QStringLiteral("a"))).contains("<<>>2005-01-02 03:04:05\""));
    }
};

QTEST_GUILESS_MAIN(TestMultiLektionen)
#include "tst_multilektionen.moc"
