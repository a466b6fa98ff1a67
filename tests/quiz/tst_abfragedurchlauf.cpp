#include "core/lektionsdatei.h"
#include "core/protokolldatei.h"
#include "quiz/frmabfrage.h"
#include "quiz/frmresults.h"

#include "quiztest.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// A whole typed quiz of a unit on disk: from its first word to the protocol line and the saved unit.
class TestAbfrageDurchlauf : public QObject {
    Q_OBJECT

    struct Antwort {
        int wort = 0;
        int ergebnis = 0;
    };

    static void einheitAnlegen(QuizFixture& f, int n) {
        f.woerter(n);
        QCOMPARE(LektionSpeichern(f.st), 1);
        f.st.VokabelAnzahl = 0;
        LektionLaden(f.st);
        QCOMPARE(f.st.VokabelAnzahl, n);
    }

    // Answers in turn: a right answer after a hint, a wrong one, then right ones.
    static QList<Antwort> quiz(QuizFixture& f, FrmAbfrage& w, int anzahl) {
        QList<Antwort> antworten;
        for (int i = 0; i < anzahl; ++i) {
            Antwort a{f.st.AktuelleVokabel, 10};
            QString text = f.aktuell().Fremdwort;
            if (i == 0) {
                w.Tip_Click();
                a.ergebnis = 6;
            } else if (i == 1) {
                text = QStringLiteral("wrong");
                a.ergebnis = 0;
            }
            w.findChild<QLineEdit*>(QStringLiteral("AntwortK"))->setText(text);
            const auto wache = beimDialog(QStringLiteral("frmCorrect"));
            w.TEST_Click();
            antworten.append(a);
        }
        for (int s = 0; s < 65; ++s)
            w.AbfrageUhrT_Timer();
        return antworten;
    }

    static QStringList zeilen(const QString& pfad) {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(datei.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

private slots:
    void ganzesQuizBisZurDatei() {
        QuizFixture f;
        einheitAnlegen(f, 12);
        f.st.Ergebnisfenster = false;
        f.st.Benutzer = QStringLiteral("Ann");
        QList<Antwort> antworten;
        {
            FrmAbfrage w(f.st);
            w.show();
            antworten = quiz(f, w, 10);
            w.findChild<QPushButton*>(QStringLiteral("Abfrage_beenden"))->click();
        }

        // The unit as it is on disk now.
        AppState gelesen;
        gelesen.LektionPfad = f.st.LektionPfad;
        LektionLaden(gelesen);
        QCOMPARE(gelesen.VokabelAnzahl, 12);
        QCOMPARE(gelesen.LektionAbgefragtAm, datumAus(QDateTime(QDate(2024, 5, 17), QTime(10, 0))));
        QMap<int, QList<int>> verlauf;
        for (const Antwort& a : antworten)
            verlauf[a.wort].prepend(a.ergebnis);
        const Datum heute = datumAus(QDate(2024, 5, 17));
        for (int i = 1; i <= 12; ++i) {
            const Vokabel& v = gelesen.Vokabeln[std::size_t(i)];
            const QList<int> erwartet = verlauf.value(i);
            QCOMPARE(v.AnzahlAbfragen, erwartet.size());
            for (int slot = 0; slot < 5; ++slot) {
                const bool belegt = slot < erwartet.size();
                QCOMPARE(v.ErgebnisseFL[std::size_t(slot)], belegt ? erwartet[slot] : 0);
                QCOMPARE(v.AbfragedatumFL[std::size_t(slot)], belegt ? heute : KeinDatum);
                QCOMPARE(v.AbfragedatumEN[std::size_t(slot)], KeinDatum);
            }
        }

        // The protocol: one entry of the typed quiz, as a line of the file.
        QCOMPARE(f.st.ProtokollAnzahl, 1);
        const QStringList p = zeilen(f.st.ProtokollPfad);
        QCOMPARE(p.size(), 2);
        QCOMPARE(p[1],
                 QStringLiteral(
                     "\"Ann\" \"French\" \"Unit 1\" \"2024-05-17\" \"00:01:05\" \"0\" \"1\" \"9\" \"10\""));
        AppState protokoll;
        protokoll.ProtokollPfad = f.st.ProtokollPfad;
        ProtokollLaden(protokoll);
        QCOMPARE(protokoll.ProtokollAnzahl, 1);
        QCOMPARE(protokoll.ProtokollEintraege[1].Prozent, 90);
        QCOMPARE(protokoll.ProtokollEintraege[1].Note, 1);
        QCOMPARE(protokoll.ProtokollEintraege[1].ZeitProVokabel, QStringLiteral("6.5"));
    }

    void vollesProtokollSpeichertDieWoerter() {
        QuizFixture f;
        einheitAnlegen(f, 12);
        f.st.Ergebnisfenster = false;
        f.st.ProtokollAnzahl = 1000;
        {
            FrmAbfrage w(f.st);
            w.show();
            quiz(f, w, 10);
            w.close();
        }
        QCOMPARE(f.st.ProtokollAnzahl, 1000);
        QCOMPARE(f.ui.meldungen.size(), 1);
        QCOMPARE(f.ui.meldungen[0].titel, QStringLiteral("Protocol"));
        QVERIFY(!QFile::exists(f.st.ProtokollPfad));
        AppState gelesen;
        gelesen.LektionPfad = f.st.LektionPfad;
        LektionLaden(gelesen);
        int gefragt = 0;
        for (int i = 1; i <= gelesen.VokabelAnzahl; ++i)
            gefragt += gelesen.Vokabeln[std::size_t(i)].AnzahlAbfragen;
        QCOMPARE(gefragt, 10);
    }

    void lernergebnisseVerwerfen_data() {
        QTest::addColumn<bool>("sichern");
        QTest::newRow("kept") << true;
        QTest::newRow("discarded") << false;
    }
    void lernergebnisseVerwerfen() {
        QFETCH(bool, sichern);
        QuizFixture f;
        einheitAnlegen(f, 12);
        f.st.Ergebnisfenster = true;
        const QByteArray vorher = [&] {
            QFile d(f.st.LektionPfad);
            d.open(QIODevice::ReadOnly);
            return d.readAll();
        }();
        {
            FrmAbfrage w(f.st);
            w.show();
            quiz(f, w, 3);
            const auto wache = beimDialog(QStringLiteral("frmResults"), [sichern](QDialog* d) {
                d->findChild<QCheckBox*>(QStringLiteral("Abfrageergebnissesichern"))->setChecked(sichern);
                QVERIFY(!d->findChild<QCheckBox*>(QStringLiteral("Protokoll_Eintrag"))->isEnabled());
            });
            w.close();
            QVERIFY(wache->gekommen());
        }
        QFile d(f.st.LektionPfad);
        QVERIFY(d.open(QIODevice::ReadOnly));
        QCOMPARE(d.readAll() == vorher, !sichern);
        int gefragt = 0;
        for (int i = 1; i <= f.st.VokabelAnzahl; ++i)
            gefragt += f.st.Vokabeln[std::size_t(i)].AnzahlAbfragen;
        QCOMPARE(gefragt, sichern ? 3 : 0);
        QCOMPARE(f.st.ProtokollAnzahl, 0);
        QVERIFY(!QFile::exists(f.st.ProtokollPfad));
    }
};

QTEST_MAIN(TestAbfrageDurchlauf)
#include "tst_abfragedurchlauf.moc"
