#include "core/appstate.h"
#include "core/multilektionen.h"
#include "dateihilfen.h"
#include "scriptedui.h"
#include "testenv.h"

#include <QDir>
#include <QTest>

namespace {

QByteArray einheit(const QByteArray& kopf, int worte, const QByteArray& name) {
    QByteArray inhalt = kopf;
    for (int i = 0; i < worte; ++i)
        inhalt += wortZeile("0", name + QByteArray::number(i), "m");
    return inhalt;
}

} // namespace

class TestMultiLektionen : public QObject {
    Q_OBJECT

    TestEnv* env_ = nullptr;
    AppState* s_ = nullptr;
    ScriptedUi* ui_ = nullptr;
    QString ordner_;

    QString datei(const QString& name) const { return ordner_ + u'/' + name + QStringLiteral(".lek"); }
    void anlegen(const QString& name, const QByteArray& inhalt) const { dateiSchreiben(datei(name), inhalt); }

private slots:
    void init() {
        env_ = new TestEnv;
        s_ = new AppState;
        ui_ = new ScriptedUi;
        s_->setUi(ui_);
        ordner_ = env_->pfad(QStringLiteral("French.spr"));
        QDir().mkpath(ordner_);
        s_->SprachePfad = ordner_ + u'/';
    }
    void cleanup() {
        delete s_;
        delete ui_;
        delete env_;
    }

    void ladenUndZurueckschreiben() {
        anlegen(QStringLiteral("a"), einheit(kopfV30, 2, "a"));
        anlegen(QStringLiteral("b"),
                einheit("\"V 2.0\" \"07.03.2004<<>>08.03.2004<<>>13.02.1986\"\r\n", 3, "b"));
        QCOMPARE(MultiLektionenLaden(*s_, {QStringLiteral("a"), QStringLiteral("b")}, ordner_), 1);
        QVERIFY(s_->MultiUnitAbfrage);
        QCOMPARE(s_->VokabelAnzahl, 5);
        QCOMPARE(s_->MultiLektionenAnzahl, 2);
        QCOMPARE(s_->MultiLektionen[2].Name, QStringLiteral("b"));
        QCOMPARE(s_->MultiLektionen[2].Dateiversion, QStringLiteral("V 2.0"));
        QCOMPARE(s_->MultiLektionen[2].ErstelltAm, datumAus(QDate(2004, 3, 7)));
        QCOMPARE(s_->Vokabeln[2].LektionNr, 1);
        QCOMPARE(s_->Vokabeln[3].LektionNr, 2);
        QCOMPARE(s_->Vokabeln[3].Fremdwort, QStringLiteral("b0"));
        QVERIFY(ui_->meldungen.isEmpty());

        // A quiz changes words of both units, in a shuffled table order.
        std::swap(s_->Vokabeln[1], s_->Vokabeln[4]);
        s_->Vokabeln[1].AnzahlAbfragen = 7;
        s_->Vokabeln[2].AnzahlAbfragen = 8;
        QCOMPARE(MultiLektionenSpeichern(*s_), 1);
        QVERIFY(ui_->meldungen.isEmpty());
        QCOMPARE(s_->MultiLektionen[2].Dateiversion, QStringLiteral("V 3.0"));
        QVERIFY(s_->MultiUnitAbfrage);
        QCOMPARE(dateiLesen(datei(QStringLiteral("a"))),
                 kopfV30 + wortZeile("8", "a1", "m") + wortZeile("0", "a0", "m"));
        QCOMPARE(dateiLesen(datei(QStringLiteral("b"))),
                 "\"V 3.0\" \"2004-03-07 00:00:00<<>>2004-03-08 00:00:00<<>>1986-02-13 00:00:00\"\r\n" +
                     wortZeile("7", "b1", "m") + wortZeile("0", "b0", "m") + wortZeile("0", "b2", "m"));
    }

    void fehlendeEinheit() {
        anlegen(QStringLiteral("a"), einheit(kopfV30, 2, "a"));
        anlegen(QStringLiteral("c"), einheit(kopfV30, 1, "c"));
        QCOMPARE(MultiLektionenLaden(*s_, {QStringLiteral("a"), QStringLiteral("gone"), QStringLiteral("c")},
                                     ordner_),
                 1);
        QCOMPARE(s_->VokabelAnzahl, 3);
        QCOMPARE(s_->MultiLektionenAnzahl, 3);
        QCOMPARE(s_->Vokabeln[3].LektionNr, 3);
        QVERIFY(ui_->meldungen.isEmpty());

        QFile::remove(datei(QStringLiteral("c")));
        QCOMPARE(MultiLektionenSpeichern(*s_), 1);
        QCOMPARE(ui_->meldungen.size(), 1);
        QCOMPARE(ui_->meldungen[0].titel, QStringLiteral("Units don't exist anymore"));
        QCOMPARE(ui_->meldungen[0].stil, 16);
        QVERIFY(ui_->meldungen[0].text.startsWith(
            QStringLiteral("One or more units couldn't be saved.\r\nThey are "
                           "no more available")));
        QVERIFY(!QFile::exists(datei(QStringLiteral("gone"))));
        QVERIFY(!QFile::exists(datei(QStringLiteral("c"))));
    }

    void zuVieleWorte() {
        anlegen(QStringLiteral("a"), einheit(kopfV30, 3000, "a"));
        anlegen(QStringLiteral("b"), einheit(kopfV30, 3000, "b"));
        anlegen(QStringLiteral("c"), einheit(kopfV30, 1, "c"));
        anlegen(QStringLiteral("current"), einheit(kopfV30, 4, "x"));
        s_->LektionPfad = datei(QStringLiteral("current"));
        QCOMPARE(MultiLektionenLaden(*s_, {QStringLiteral("a"), QStringLiteral("b")}, ordner_), 1);
        QCOMPARE(s_->VokabelAnzahl, 6000);
        QVERIFY(ui_->meldungen.isEmpty());

        QCOMPARE(MultiLektionenLaden(*s_, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                                     ordner_),
                 0);
        QVERIFY(!s_->MultiUnitAbfrage);
        QCOMPARE(s_->VokabelAnzahl, 4);
        QCOMPARE(s_->Vokabeln[1].Fremdwort, QStringLiteral("x0"));
        QCOMPARE(ui_->meldungen.size(), 1);
        QCOMPARE(ui_->letzterText(),
                 QStringLiteral("The selected units may include maximally 6000words at all. Try "
                                "again and choose fewer units."));
        QCOMPARE(ui_->meldungen[0].titel, QStringLiteral("Multi Unit Quiz"));
        QCOMPARE(ui_->beschaeftigtTiefe, 0);
    }

    void nichtVollstaendigGeleseneEinheiten() {
        const QByteArray beschaedigt =
            kopfV30 + wortZeile("0", "d0", "m") + wortZeile("x", "d1", "m") + wortZeile("0", "d2", "m");
        const QByteArray unbekannt = "\"V 4.0\" \"\"\r\n" + wortZeile("0", "u0", "m");
        anlegen(QStringLiteral("a"), einheit(kopfV30, 1, "a"));
        anlegen(QStringLiteral("damaged"), beschaedigt);
        anlegen(QStringLiteral("unknown"), unbekannt);
        QCOMPARE(
            MultiLektionenLaden(
                *s_, {QStringLiteral("unknown"), QStringLiteral("a"), QStringLiteral("damaged")}, ordner_),
            1);
        QCOMPARE(s_->VokabelAnzahl, 2);
        // Once at the damaged unit (a version fault was met before) and once at the end.
        QCOMPARE(ui_->meldungen.size(), 2);
        QCOMPARE(ui_->letzterText(),
                 QStringLiteral("The file versio of at least one of the selected unit wasn't "
                                "supported by your program version. Please try to get a new "
                                "program version."));
        QCOMPARE(ui_->meldungen[1].titel, QStringLiteral("File version is not supported"));

        ui_->meldungen.clear();
        QCOMPARE(MultiLektionenSpeichern(*s_), 1);
        QCOMPARE(dateiLesen(datei(QStringLiteral("damaged"))), beschaedigt);
        QCOMPARE(dateiLesen(datei(QStringLiteral("unknown"))), unbekannt);
        QCOMPARE(dateiLesen(datei(QStringLiteral("a"))), einheit(kopfV30, 1, "a"));
        QCOMPARE(ui_->meldungen.size(), 1);
        QVERIFY(ui_->letzterText().contains(QStringLiteral("\r\nunknown\r\ndamaged")));
    }

    void schreibfehlerNurEinmalGemeldet() {
        anlegen(QStringLiteral("a"), einheit(kopfV30, 1, "a"));
        anlegen(QStringLiteral("b"), einheit(kopfV30, 1, "b"));
        anlegen(QStringLiteral("c"), einheit(kopfV30, 1, "c"));
        QCOMPARE(MultiLektionenLaden(*s_, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                                     ordner_),
                 1);
        QFile::setPermissions(datei(QStringLiteral("a")), QFileDevice::ReadOwner);
        QFile::setPermissions(datei(QStringLiteral("b")), QFileDevice::ReadOwner);
        s_->Vokabeln[3].AnzahlAbfragen = 5;
        QCOMPARE(MultiLektionenSpeichern(*s_), 1);
        QCOMPARE(ui_->meldungen.size(), 1);
        QCOMPARE(ui_->letzterText(), QStringLiteral("One or more units couldn't be saved."));
        QCOMPARE(ui_->meldungen[0].stil, 48);
        QCOMPARE(ui_->meldungen[0].titel, QStringLiteral("Save unit"));
        QCOMPARE(dateiLesen(datei(QStringLiteral("c"))), kopfV30 + wortZeile("5", "c0", "m"));
    }

    void leereEinheitBehaeltAbfragedatum() {
        anlegen(QStringLiteral("a"), kopfV30);
        QCOMPARE(MultiLektionenLaden(*s_, {QStringLiteral("a")}, ordner_), 1);
        s_->MultiLektionen[1].AbgefragtAm = datumAus(QDateTime(QDate(2005, 1, 2), QTime(3, 4, 5)));
        QCOMPARE(MultiLektionenSpeichern(*s_, ordner_), 1);
        QVERIFY(dateiLesen(datei(QStringLiteral("a"))).contains("<<>>2005-01-02 03:04:05\""));
    }
};

QTEST_GUILESS_MAIN(TestMultiLektionen)
#include "tst_multilektionen.moc"
