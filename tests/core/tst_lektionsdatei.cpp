#include "base/datumtext.h"
#include "core/appstate.h"
#include "core/kopfdaten.h"
#include "core/lektionsdatei.h"
#include "dateihilfen.h"
#include "scriptedui.h"
#include "testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

namespace {

Datum zeitpunkt(int j, int m, int t, int h = 0, int mi = 0, int s = 0) {
    return datumAus(QDateTime(QDate(j, m, t), QTime(h, mi, s)));
}

} // namespace

class TestLektionsdatei : public QObject {
    Q_OBJECT

    TestEnv* env_ = nullptr;
    AppState* s_ = nullptr;
    ScriptedUi* ui_ = nullptr;

    QString pfad() const { return env_->pfad(QStringLiteral("unit.lek")); }
    void laden(const QByteArray& inhalt) {
        dateiSchreiben(pfad(), inhalt);
        s_->LektionPfad = pfad();
        QCOMPARE(LektionLaden(*s_), 1);
    }
    QStringList titel() const {
        QStringList t;
        for (const auto& m : ui_->meldungen)
            t << m.titel;
        return t;
    }

private slots:
    void init() {
        env_ = new TestEnv;
        s_ = new AppState;
        ui_ = new ScriptedUi;
        s_->setUi(ui_);
    }
    void cleanup() {
        delete s_;
        delete ui_;
        delete env_;
    }

    void kopfDatenText() {
        const QString text = KopfDatenText(KeinDatum, KeinDatum, KeinDatum);
        QCOMPARE(text, QStringLiteral("1986-02-13 00:00:00<<>>1986-02-13 00:00:00<<>>1986-02-13 00:00:00"));
        QCOMPARE(text.size(), 65);
    }

    void kopfDatenLesen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("version");
        QTest::addColumn<double>("erstellt");
        QTest::addColumn<double>("geaendert");
        QTest::addColumn<double>("abgefragt");
        const double alt = 1000.0; // the value before the call
        const double a = zeitpunkt(2004, 3, 7, 8, 5, 9);
        const double b = zeitpunkt(2004, 3, 8, 9, 0, 0);
        QTest::newRow("V 3.0 three parts")
            << "2004-03-07 08:05:09<<>>2004-03-08 09:00:00<<>>1986-02-13 00:00:00"
            << "V 3.0" << a << b << KeinDatum;
        QTest::newRow("V 3.0 two parts keep the third") << "2004-03-07 08:05:09<<>>2004-03-08 09:00:00"
                                                        << "V 3.0" << a << b << alt;
        QTest::newRow("trailing separator ends the scan") << "2004-03-07 08:05:09<<>>"
                                                          << "V 3.0" << a << alt << alt;
        QTest::newRow("V 3.0 second part no date")
            << "2004-03-07 08:05:09<<>>yesterday<<>>2004-03-08 09:00:00"
            << "V 3.0" << KeinDatum << KeinDatum << KeinDatum;
        QTest::newRow("further parts ignored")
            << "2004-03-07 08:05:09<<>>2004-03-07 08:05:09<<>>2004-03-07 08:05:09<<>>junk"
            << "V 3.0" << a << a << a;
        QTest::newRow("V 2.5 serials") << "38053.5<<>>38054<<>>31456"
                                       << "V 2.5" << 38053.5 << 38054.0 << KeinDatum;
        QTest::newRow("V 2.5 no number is day 0") << "abc<<>>38054"
                                                  << "V 2.5" << 0.0 << 38054.0 << alt;
        QTest::newRow("V 2.5 serial out of range") << "1e300<<>>38054"
                                                   << "V 2.5" << KeinDatum << KeinDatum << KeinDatum;
        QTest::newRow("V 2.0 locale text") << "07.03.2004<<>>08.03.2004 09:00:00"
                                           << "V 2.0" << zeitpunkt(2004, 3, 7) << b << alt;
        QTest::newRow("V 2.0 not a date") << "07.03.2004<<>>soon"
                                          << "V 2.0" << KeinDatum << KeinDatum << KeinDatum;
        QTest::newRow("V 1.0") << "2004-03-07 08:05:09"
                               << "V 1.0" << KeinDatum << KeinDatum << KeinDatum;
        QTest::newRow("empty text") << ""
                                    << "V 3.0" << KeinDatum << KeinDatum << KeinDatum;
        QTest::newRow("unknown version") << "2004-03-07 08:05:09"
                                         << "V 4.0" << KeinDatum << KeinDatum << KeinDatum;
    }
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

    void exakteBytes() {
        dateiSchreiben(pfad(), "");
        s_->LektionPfad = pfad();
        s_->LektionErstelltAm = zeitpunkt(2004, 3, 7, 8, 5, 9);
        s_->LektionGeaendertAm = zeitpunkt(2004, 3, 8, 9, 0, 0);
        s_->LektionAbgefragtAm = KeinDatum;
        s_->VokabelAnzahl = 1;
        s_->Vokabeln[1] = Vokabel{};
        s_->Vokabeln[1].Fremdwort = QStringLiteral("casa");
        s_->Vokabeln[1].Deutschwort = QStringLiteral("house");
        QCOMPARE(LektionSpeichern(*s_), 1);
        const QByteArray erwartet =
            "\"V 3.0\" \"2004-03-07 08:05:09<<>>2004-03-08 09:00:00<<>>1986-02-13 00:00:00\"\r\n"
            "\"0\" \"casa\" \"house\" \"\" \"0\" \"0\" \"0\" \"0\" \"0\" \"1986-02-13\" \"1986-02-13\" "
            "\"1986-02-13\" \"1986-02-13\" \"1986-02-13\" \"0\" \"0\" \"0\" \"0\" \"0\" \"1986-02-13\" "
            "\"1986-02-13\" \"1986-02-13\" \"1986-02-13\" \"1986-02-13\"\r\n";
        QCOMPARE(dateiLesen(pfad()), erwartet);
        QVERIFY(ui_->meldungen.isEmpty());
    }

    // Every version loads into the same table and is written back as "V 3.0".
    void versionen_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("version");
        QTest::addColumn<double>("erstellt");
        QTest::addColumn<double>("historie");
        const QByteArray v30 = kopfV30 + wortZeile("3", "casa", "house", "note", "2004-05-01", "10");
        QTest::newRow("V 3.0") << v30 << "V 3.0" << zeitpunkt(2004, 3, 7, 8, 5, 9) << zeitpunkt(2004, 5, 1);
        QTest::newRow("V 2.5") << QByteArray("\"V 2.5\" \"38053.5<<>>38054<<>>31456\"\r\n") +
                                      wortZeile("3", "casa", "house", "note", "01.05.2004", "10")
                               << "V 2.5" << 38053.5 << zeitpunkt(2004, 5, 1);
        QTest::newRow("V 2.0") << QByteArray("\"V 2.0\" \"07.03.2004<<>>08.03.2004<<>>13.02.1986\"\r\n") +
                                      wortZeile("3", "casa", "house", "note", "01.05.2004", "10")
                               << "V 2.0" << zeitpunkt(2004, 3, 7) << zeitpunkt(2004, 5, 1);
        QTest::newRow("V 1.0") << wortZeile("3", "casa", "house", "note", "01.05.2004", "10") << "V 1.0"
                               << KeinDatum << zeitpunkt(2004, 5, 1);
    }
    void versionen() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, version);
        QFETCH(double, erstellt);
        QFETCH(double, historie);
        laden(inhalt + wortZeile("0", "perro", "dog"));
        QCOMPARE(s_->Dateiversion, version);
        QCOMPARE(s_->VokabelAnzahl, 2);
        QCOMPARE(s_->LektionErstelltAm, erstellt);
        const Vokabel& v = s_->Vokabeln[1];
        QCOMPARE(v.AnzahlAbfragen, 3);
        QCOMPARE(v.Fremdwort, QStringLiteral("casa"));
        QCOMPARE(v.Deutschwort, QStringLiteral("house"));
        QCOMPARE(v.Anmerkung, QStringLiteral("note"));
        QCOMPARE(v.ErgebnisseEN[4], 10);
        QCOMPARE(v.AbfragedatumFL[0], historie);
        QCOMPARE(v.LektionNr, -1);

        QCOMPARE(LektionSpeichern(*s_), 1);
        QCOMPARE(s_->Dateiversion, QStringLiteral("V 3.0"));
        const QByteArray geschrieben = dateiLesen(pfad());
        QVERIFY(geschrieben.startsWith("\"V 3.0\" \"" + DatumText(erstellt, 1).toUtf8() + "<<>>"));
        QVERIFY(geschrieben.endsWith(wortZeile("3", "casa", "house", "note", "2004-05-01", "10") +
                                     wortZeile("0", "perro", "dog")));
        QVERIFY(ui_->meldungen.isEmpty());

        // The written file reads back to the same table.
        const Vokabel vorher = s_->Vokabeln[1];
        QCOMPARE(LektionLaden(*s_), 1);
        QCOMPARE(s_->VokabelAnzahl, 2);
        QCOMPARE(s_->Vokabeln[1].AbfragedatumEN, vorher.AbfragedatumEN);
        QCOMPARE(dateiLesen(pfad()), geschrieben);
    }

    // Damaged files keep the words before the damage, without a crash and without a message.
    void beschaedigt_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("worte");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("vollstaendig");
        const QByteArray w1 = wortZeile("0", "casa", "house");
        const QByteArray w2 = wortZeile("1", "perro", "dog");
        QByteArray binaer;
        for (int i = 0; i < 4096; ++i)
            binaer.append(char((i * 7919 + 13) % 256));
        binaer.replace('V', 'v'); // no header: a binary header is the unknown-version case
        QTest::newRow("empty file") << QByteArray() << 0 << "V 1.0" << true;
        QTest::newRow("header only") << kopfV30 << 0 << "V 3.0" << true;
        QTest::newRow("LF line ends")
            << QByteArray(kopfV30 + w1 + w2).replace("\r\n", "\n") << 2 << "V 3.0" << true;
        QTest::newRow("blank lines at the end") << kopfV30 + w1 + "\r\n\r\n" << 1 << "V 3.0" << true;
        QTest::newRow("last line stops after 10 fields")
            << kopfV30 + w1 + "\"0\" \"a\" \"b\" \"\" \"0\" \"0\" \"0\" \"0\" \"0\" \"1986-02-13\"\r\n"
            << 1 << "V 3.0" << false;
        QTest::newRow("last line cut inside a field") << kopfV30 + w1 + w2.left(30) << 1 << "V 3.0" << false;
        QTest::newRow("stray quote in a field")
            << kopfV30 + w1 + wortZeile("0", "say \"hi", "x") + w2 << 1 << "V 3.0" << false;
        QTest::newRow("count not a number")
            << kopfV30 + w1 + wortZeile("x", "a", "b") + w2 << 1 << "V 3.0" << false;
        QTest::newRow("count overflows 32 bits")
            << kopfV30 + w1 + wortZeile("4294967296", "a", "b") << 1 << "V 3.0" << false;
        QTest::newRow("result overflows 16 bits")
            << kopfV30 + w1 + wortZeile("0", "a", "b", "", "1986-02-13", "40000") << 1 << "V 3.0" << false;
        QTest::newRow("date does not parse")
            << kopfV30 + w1 + wortZeile("0", "a", "b", "", "13.02.1986") << 1 << "V 3.0" << false;
        QTest::newRow("binary file") << binaer << 0 << "V 1.0" << false;
        QTest::newRow("line of 10000 characters")
            << kopfV30 + QByteArray(10000, 'x') + "\r\n" + w1 << 0 << "V 3.0" << false;
        QTest::newRow("word of 10000 characters")
            << kopfV30 + wortZeile("0", QByteArray(10000, 'x'), "b") << 1 << "V 3.0" << true;
        QTest::newRow("NUL bytes") << kopfV30 + wortZeile("0", QByteArray("a\0b", 3), "b") << 1 << "V 3.0"
                                   << true;
    }
    void beschaedigt() {
        QFETCH(QByteArray, inhalt);
        QFETCH(int, worte);
        QFETCH(QString, version);
        QFETCH(bool, vollstaendig);
        laden(inhalt);
        QCOMPARE(s_->VokabelAnzahl, worte);
        QCOMPARE(s_->Dateiversion, version);
        QCOMPARE(s_->VokabelAnzahlGespeichert, worte);
        QCOMPARE(ui_->angezeigteVokabelAnzahl, worte);
        QVERIFY(ui_->meldungen.isEmpty());
        QCOMPARE(s_->LektionUnvollstaendigPfad.isEmpty(), vollstaendig);
        QCOMPARE(ui_->beschaeftigtTiefe, 0);
    }

    void kodierungen_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("fremdwort");
        QTest::newRow("UTF-8") << kopfV30 + wortZeile("0", "caf\xC3\xA9 \xE2\x82\xAC", "b")
                               << QStringLiteral(u"caf\u00E9 \u20AC");
        QTest::newRow("Windows-1252")
            << kopfV30 + wortZeile("0", "caf\xE9 \x80", "b") << QStringLiteral(u"caf\u00E9 \u20AC");
        QTest::newRow("UTF-8 with byte order mark")
            << "\xEF\xBB\xBF" + kopfV30 + wortZeile("0", "\xC3\xA9", "b") << QStringLiteral(u"\u00E9");
    }
    void kodierungen() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, fremdwort);
        laden(inhalt);
        QCOMPARE(s_->VokabelAnzahl, 1);
        QCOMPARE(s_->Vokabeln[1].Fremdwort, fremdwort);
        QCOMPARE(LektionSpeichern(*s_), 1);
        QVERIFY(dateiLesen(pfad()).contains("\"" + fremdwort.toUtf8() + "\""));
        QVERIFY(!dateiLesen(pfad()).startsWith("\xEF\xBB\xBF"));
    }

    void unbekannteVersion() {
        laden("\"V 4.0\" \"2004-03-07 08:05:09<<>>2004-03-08 09:00:00<<>>1986-02-13 00:00:00\"\r\n" +
              wortZeile("0", "a", "b"));
        QCOMPARE(s_->VokabelAnzahl, 0);
        QCOMPARE(s_->Dateiversion, QStringLiteral("V 4.0"));
        QCOMPARE(s_->LektionErstelltAm, KeinDatum);
        QCOMPARE(ui_->meldungen.size(), 1);
        QCOMPARE(ui_->meldungen[0].text,
                 QStringLiteral("The file version of the unit is not supported by your "
                                "application version.\r\nGet a new application "
                                "version, please."));
        QCOMPARE(ui_->meldungen[0].stil, 16);
        QCOMPARE(ui_->meldungen[0].titel, QStringLiteral("File version is not supported"));
    }

    void wortgrenze_data() {
        QTest::addColumn<int>("grenze");
        QTest::addColumn<int>("inDatei");
        QTest::newRow("exactly the limit") << 5 << 5;
        QTest::newRow("one more than the limit") << 5 << 6;
        QTest::newRow("6000 words") << 6000 << 6000;
        QTest::newRow("6001 words") << 6000 << 6001;
    }
    void wortgrenze() {
        QFETCH(int, grenze);
        QFETCH(int, inDatei);
        s_->MaxWordsPerUnit = grenze;
        QByteArray inhalt = kopfV30;
        for (int i = 0; i < inDatei; ++i)
            inhalt += wortZeile(QByteArray::number(i), "w" + QByteArray::number(i), "m");
        laden(inhalt);
        QCOMPARE(s_->VokabelAnzahl, grenze);
        QCOMPARE(s_->Vokabeln[grenze].AnzahlAbfragen, grenze - 1);
        if (inDatei == grenze) {
            QVERIFY(ui_->meldungen.isEmpty());
            return;
        }
        QCOMPARE(ui_->meldungen.size(), 1);
        QCOMPARE(ui_->letzterText(),
                 QStringLiteral("The unit include more than the allowed number of ") +
                     QString::number(grenze) +
                     QStringLiteral(" words.\r\nBecause of that not all of the words could "
                                    "be loaded!"));
        QCOMPARE(ui_->meldungen[0].titel, QStringLiteral("Too much words!"));
        QCOMPARE(ui_->beschaeftigtTiefe, 0);
        QVERIFY(!s_->LektionUnvollstaendigPfad.isEmpty());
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
        ui_->befehleAktiv = !aktiv;
        s_->MultiUnitAbfrage = true;
        laden(inhalt);
        QCOMPARE(ui_->befehleAktiv, aktiv);
        QVERIFY(ui_->statusAktualisierungen > 0);
        QVERIFY(!s_->MultiUnitAbfrage);
    }

    void fehlendeDateiLaden() {
        s_->LektionPfad = pfad();
        s_->Dateiversion = QStringLiteral("V 2.0");
        s_->LektionErstelltAm = 1234;
        s_->VokabelAnzahl = 7;
        s_->AktuelleVokabel = 3;
        QCOMPARE(LektionLaden(*s_), 1);
        QCOMPARE(s_->VokabelAnzahl, 0);
        QCOMPARE(s_->AktuelleVokabel, 0);
        QCOMPARE(s_->Dateiversion, QStringLiteral("V 2.0"));
        QCOMPARE(s_->LektionErstelltAm, 1234.0);
        QVERIFY(ui_->meldungen.isEmpty());
    }

    // A folder where the unit file should be: nothing is read, and nothing replaces the folder.
    void ordnerStattDatei() {
        QDir().mkpath(pfad());
        s_->LektionPfad = pfad();
        QCOMPARE(LektionLaden(*s_), 1);
        QCOMPARE(s_->VokabelAnzahl, 0);
        QVERIFY(ui_->meldungen.isEmpty());
        QCOMPARE(LektionSpeichern(*s_), 0);
        QVERIFY(QFileInfo(pfad()).isDir());
        QCOMPARE(ui_->letzterText(),
                 QStringLiteral("Unit '") + pfad() + QStringLiteral("' could not be saved!"));
    }

    void leereLektionSpeichern() {
        laden(kopfV30);
        s_->LektionAbgefragtAm = zeitpunkt(2005, 1, 1);
        QCOMPARE(LektionSpeichern(*s_), 1);
        QCOMPARE(dateiLesen(pfad()), kopfV30);
        QCOMPARE(s_->LektionAbgefragtAm, KeinDatum);
    }

    void zeitDerHistorieGehtVerloren() {
        laden(kopfV30 + wortZeile("1", "a", "b"));
        s_->Vokabeln[1].AbfragedatumEN[0] = zeitpunkt(2004, 5, 1, 14, 30, 0);
        QCOMPARE(LektionSpeichern(*s_), 1);
        QCOMPARE(LektionLaden(*s_), 1);
        QCOMPARE(s_->Vokabeln[1].AbfragedatumEN[0], zeitpunkt(2004, 5, 1));
    }

    void feldMitAnfuehrungszeichen() {
        laden(kopfV30 + wortZeile("0", "a", "b"));
        s_->Vokabeln[1].Fremdwort = QStringLiteral("say \"hi\"\r\nnow");
        s_->Vokabeln[1].Anmerkung = QStringLiteral("tab\there");
        QCOMPARE(LektionSpeichern(*s_), 1);
        QCOMPARE(LektionLaden(*s_), 1);
        QCOMPARE(s_->VokabelAnzahl, 1);
        QCOMPARE(s_->Vokabeln[1].Fremdwort, QStringLiteral("say 'hi'  now"));
        QCOMPARE(s_->Vokabeln[1].Anmerkung, QStringLiteral("tab here"));
    }

    void speichernOhneDatei() {
        laden(kopfV30 + wortZeile("0", "a", "b"));
        QFile::remove(pfad());
        s_->VokabelAnzahl = 2;
        ui_->angezeigteVokabelAnzahl = -1;
        QCOMPARE(LektionSpeichern(*s_), 0);
        QVERIFY(!QFile::exists(pfad()));
        QCOMPARE(ui_->meldungen.size(), 1);
        QCOMPARE(ui_->meldungen[0].titel, QStringLiteral("Unit doesn't exist anymore"));
        QCOMPARE(ui_->meldungen[0].stil, 16);
        QVERIFY(
            ui_->meldungen[0].text.startsWith(QStringLiteral("The unit couldn't be saved.\r\nIt is no more "
                                                             "existing")));
        QCOMPARE(s_->VokabelAnzahlGespeichert, 1);
        QCOMPARE(ui_->angezeigteVokabelAnzahl, -1);
    }

    void schreibgeschuetzt() {
        laden(kopfV30 + wortZeile("0", "a", "b"));
        const QByteArray vorher = dateiLesen(pfad());
        QFile::setPermissions(pfad(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        s_->Vokabeln[1].Fremdwort = QStringLiteral("changed");
        QCOMPARE(LektionSpeichern(*s_), 0);
        QCOMPARE(dateiLesen(pfad()), vorher);
        QCOMPARE(ui_->letzterText(),
                 QStringLiteral("Unit '") + pfad() +
                     QStringLiteral("' is write-protected and therefore it couldn't be saved."));
        QCOMPARE(ui_->meldungen[0].stil, 48);
        QCOMPARE(ui_->meldungen[0].titel, QStringLiteral("Save unit"));
    }

    // A write that fails half-way (the file-size limit stands in for a full disk) leaves the old file.
    void fehlerMittenImSpeichern() {
        QByteArray inhalt = kopfV30;
        for (int i = 0; i < 50; ++i)
            inhalt += wortZeile("0", "a", "b");
        laden(inhalt);
        const int anzahl = 3000;
        for (int i = 1; i <= anzahl; ++i) {
            s_->Vokabeln[i] = Vokabel{};
            s_->Vokabeln[i].Fremdwort = QStringLiteral("neu");
        }
        s_->VokabelAnzahl = anzahl;
        s_->LektionAbgefragtAm = zeitpunkt(2005, 1, 1);

        std::signal(SIGXFSZ, SIG_IGN);
        rlimit alt{};
        getrlimit(RLIMIT_FSIZE, &alt);
        rlimit klein = alt;
        klein.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &klein);
        const int ergebnis = LektionSpeichern(*s_);
        setrlimit(RLIMIT_FSIZE, &alt);

        QCOMPARE(ergebnis, 0);
        QCOMPARE(dateiLesen(pfad()), inhalt);
        QCOMPARE(s_->VokabelAnzahl, anzahl);
        QCOMPARE(s_->VokabelAnzahlGespeichert, 50);
        QCOMPARE(s_->LektionAbgefragtAm, zeitpunkt(2005, 1, 1));
        QCOMPARE(ui_->letzterText(), QStringLiteral("Unit '") + pfad() +
                                         QStringLiteral("' could not be saved! The data carrier is full."));
        QCOMPARE(QDir(env_->pfad()).entryList(QDir::Files), QStringList{QStringLiteral("unit.lek")});
    }

    // A file that was not read completely is kept as .bak before the save overwrites it.
    void sicherungVorDemUeberschreiben_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("grenze");
        const QByteArray w = wortZeile("0", "a", "b");
        QTest::newRow("damaged line") << kopfV30 + w + wortZeile("x", "c", "d") + w << 500;
        QTest::newRow("unknown version") << QByteArray("\"V 9.0\" \"\"\r\n") + w << 500;
        QTest::newRow("more words than allowed") << kopfV30 + w + w + w + w << 3;
    }
    void sicherungVorDemUeberschreiben() {
        QFETCH(QByteArray, inhalt);
        QFETCH(int, grenze);
        s_->MaxWordsPerUnit = grenze;
        laden(inhalt);
        ui_->meldungen.clear();
        QCOMPARE(LektionSpeichern(*s_), 1);
        QCOMPARE(dateiLesen(pfad() + ".bak"), inhalt);
        QCOMPARE(ui_->meldungen.size(), 1);
        QVERIFY(ui_->letzterText().contains(pfad() + ".bak"));
        // Once written, the file is whole: the next save keeps no copy and says nothing.
        QFile::remove(pfad() + ".bak");
        ui_->meldungen.clear();
        QCOMPARE(LektionSpeichern(*s_), 1);
        QVERIFY(!QFile::exists(pfad() + ".bak"));
        QVERIFY(ui_->meldungen.isEmpty());
    }

    void dateiAnlegen() {
        env_->setzeJetzt(QDateTime(QDate(2004, 3, 7), QTime(8, 5, 9)));
        const QString neu = env_->pfad(QStringLiteral("new.lek"));
        QVERIFY(LektionsdateiAnlegen(*s_, neu));
        QCOMPARE(dateiLesen(neu),
                 QByteArray(
                     "\"V 3.0\" \"2004-03-07 08:05:09<<>>1986-02-13 00:00:00<<>>1986-02-13 00:00:00\"\r\n"));
        QCOMPARE(s_->Dateiversion, QStringLiteral("V 3.0"));

        dateiSchreiben(neu, "keep me");
        QVERIFY(!LektionsdateiAnlegen(*s_, neu));
        QCOMPARE(dateiLesen(neu), QByteArray("keep me"));
        QVERIFY(!LektionsdateiAnlegen(*s_, env_->pfad(QStringLiteral("missing/folder/x.lek"))));
    }

    void zuruecksetzenVerweigert_data() {
        QTest::addColumn<QString>("lektion");
        QTest::addColumn<bool>("dateiDa");
        QTest::addColumn<bool>("geschuetzt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stil");
        QTest::newRow("no unit selected") << "" << true << false << "There is no unit selected." << 64;
        QTest::newRow("file gone") << "unit" << false << false << "The unit doesn't exist anymore!" << 64;
        QTest::newRow("write-protected")
            << "unit" << true << true << "The unit is write-protected and therefore it can't be reset." << 16;
    }
    void zuruecksetzenVerweigert() {
        QFETCH(QString, lektion);
        QFETCH(bool, dateiDa);
        QFETCH(bool, geschuetzt);
        QFETCH(QString, text);
        QFETCH(int, stil);
        laden(kopfV30 + wortZeile("4", "a", "b", "", "2004-05-01", "10"));
        const QByteArray vorher = dateiLesen(pfad());
        ui_->lektion = lektion;
        if (!dateiDa)
            QFile::remove(pfad());
        if (geschuetzt)
            QFile::setPermissions(pfad(), QFileDevice::ReadOwner);
        LektionZuruecksetzen(*s_);
        QCOMPARE(ui_->meldungen.size(), 1);
        QCOMPARE(ui_->letzterText(), text);
        QCOMPARE(ui_->meldungen[0].stil, stil);
        QCOMPARE(ui_->meldungen[0].titel, QStringLiteral("Reset unit"));
        QCOMPARE(s_->Vokabeln[1].AnzahlAbfragen, 4);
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
            s_->HilfePfad = env_->pfad(QStringLiteral("Help.html"));
            dateiSchreiben(s_->HilfePfad, "help");
        }
        laden(kopfV30 + wortZeile("4", "a", "b", "", "2004-05-01", "10"));
        s_->LektionAbgefragtAm = zeitpunkt(2004, 5, 1);
        const QByteArray vorher = dateiLesen(pfad());
        ui_->lektion = QStringLiteral("Lesson 1");
        ui_->antworten = {antwort};
        LektionZuruecksetzen(*s_);
        QCOMPARE(ui_->meldungen.size(), 1);
        QCOMPARE(
            ui_->meldungen[0].text,
            QStringLiteral("Should unit 'Lesson 1' really be reset and according to that all the previous "
                           "files about the Learning Progress be deleted?"));
        QCOMPARE(ui_->meldungen[0].stil, hilfe ? 16420 : 36);
        QCOMPARE(ui_->meldungen[0].titel, QStringLiteral("Reset Unit?"));
        if (antwort != UserInterface::Yes) {
            QCOMPARE(dateiLesen(pfad()), vorher);
            QCOMPARE(s_->Vokabeln[1].AnzahlAbfragen, 4);
            return;
        }
        QCOMPARE(s_->Vokabeln[1].AnzahlAbfragen, 0);
        QCOMPARE(s_->Vokabeln[1].ErgebnisseEN[0], 0);
        QCOMPARE(s_->Vokabeln[1].AbfragedatumFL[4], KeinDatum);
        QCOMPARE(s_->LektionAbgefragtAm, KeinDatum);
        QVERIFY(dateiLesen(pfad()).endsWith(wortZeile("0", "a", "b")));
    }
};

QTEST_GUILESS_MAIN(TestLektionsdatei)
#include "tst_lektionsdatei.moc"
