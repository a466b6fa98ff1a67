/*
 * Checks Einstellungsspeicher, the settings store. It covers how stored texts read as booleans and
 * numbers, which forms are written and what missing keys give. It also checks that texts keep
 * every character, and that the file is written only when an object goes while other objects see
 * values at once. The program and screensaver stores must stay apart. An oversized file must mark
 * the store damaged and stay untouched.
 */
#include "base/einstellungsspeicher.h"
#include "testenv.h"

#include <QFile>
#include <QSettings>
#include <QTest>

class TestEinstellungsspeicher : public QObject {
    Q_OBJECT

private slots:
    void wahrheitswerte_data() {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<bool>("vorgabe");
        QTest::addColumn<bool>("erwartet");
        // Booleans read as numbers, so any non-zero number is true, including -1 and 0.5. The
        // words True and false are read too, blanks around are dropped, and other text or empty
        // text keeps the default.
        QTest::newRow("minus one") << "-1" << false << true;
        QTest::newRow("one") << "1" << false << true;
        QTest::newRow("zero") << "0" << true << false;
        QTest::newRow("True") << "True" << false << true;
        QTest::newRow("false lower case") << "false" << true << false;
        QTest::newRow("fraction") << "0.5" << false << true;
        QTest::newRow("blanks around") << " -1 " << false << true;
        QTest::newRow("garbage keeps default true") << "yes" << true << true;
        QTest::newRow("garbage keeps default false") << "yes" << false << false;
        QTest::newRow("empty keeps default") << "" << true << true;
    }
    void wahrheitswerte() {
        QFETCH(QString, gespeichert);
        QFETCH(bool, vorgabe);
        QFETCH(bool, erwartet);
        TestEnv env;
        Einstellungsspeicher speicher;
        const BoolEinstellung e{u"Einstellungen", u"Beep", vorgabe};
        // schreibeText stores the raw text past the typed form, so lese has to parse exactly what
        // the row gives.
        speicher.schreibeText(e.abschnitt, e.schluessel, gespeichert);
        QCOMPARE(speicher.lese(e), erwartet);
    }

    void zahlen_data() {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("plain") << "42" << 42;
        // -2147483647 and &H80000001 are the same 32-bit pattern in decimal and &H hex form; the
        // set high bit makes the hex value negative.
        QTest::newRow("negative colour") << "-2147483647" << -2147483647;
        QTest::newRow("hex colour") << "&H80000001" << -2147483647;
        QTest::newRow("hex small") << "&HFF" << 255;
        // Fractions round half to even: 2.5 gives 2, and 3.5 gives 4.
        QTest::newRow("half rounds to even") << "2.5" << 2;
        QTest::newRow("half rounds up to even") << "3.5" << 4;
        // A value beyond qint32, letters after digits, the word True and empty text all fall back
        // to the default 7.
        QTest::newRow("too large") << "2147483648" << 7;
        QTest::newRow("letters") << "12abc" << 7;
        QTest::newRow("True is no number") << "True" << 7;
        QTest::newRow("empty") << "" << 7;
    }
    void zahlen() {
        QFETCH(QString, gespeichert);
        QFETCH(int, erwartet);
        TestEnv env;
        Einstellungsspeicher speicher;
        const ZahlEinstellung e{u"Protokoll", u"Zahl", 7};
        speicher.schreibeText(e.abschnitt, e.schluessel, gespeichert);
        QCOMPARE(speicher.lese(e), erwartet);
    }

    // The stored forms are what other programs reading the store expect.
    void geschriebeneFormen() {
        TestEnv env;
        Einstellungsspeicher speicher;
        // Booleans are written as -1 and 0, and the colour 0x80000001 as the signed decimal
        // -2147483647.
        speicher.schreibe(BoolEinstellung{u"Einstellungen", u"Beep", false}, true);
        speicher.schreibe(BoolEinstellung{u"Einstellungen", u"MChoiceAbfrage", true}, false);
        speicher.schreibe(ZahlEinstellung{u"Einstellungen", u"Hintergrundfarbe", 0}, qint32(0x80000001u));
        QCOMPARE(speicher.roh(u"Einstellungen", u"Beep"), QString("-1"));
        QCOMPARE(speicher.roh(u"Einstellungen", u"MChoiceAbfrage"), QString("0"));
        QCOMPARE(speicher.roh(u"Einstellungen", u"Hintergrundfarbe"), QString("-2147483647"));

        // A plain QSettings under the organisation and application name Morvellanquist sees the
        // same value, so the default store is that native one.
        const QSettings nativ(QSettings::NativeFormat, QSettings::UserScope, "Morvellanquist",
                              "Morvellanquist");
        QCOMPARE(nativ.value("Einstellungen/Beep").toString(), QString("-1"));
    }

    void fehlendeSchluessel() {
        TestEnv env;
        Einstellungsspeicher speicher;
        // A missing key gives no raw value; lese then returns the setting's default, or the second
        // argument where one is given.
        QCOMPARE(speicher.roh(u"Einstellungen", u"Benutzer"), std::nullopt);
        QCOMPARE(speicher.lese(TextEinstellung{u"Einstellungen", u"Benutzer", u"Benutzer"}),
                 QString("Benutzer"));
        QCOMPARE(speicher.lese(TextEinstellung{u"Einstellungen", u"UserPath", u""}, "/opt/x"),
                 QString("/opt/x"));
        // An empty stored text is a value, not a missing key: it reads as empty rather than as the
        // default, and only loesche removes the key.
        speicher.schreibeText(u"Einstellungen", u"Benutzer", QString());
        QCOMPARE(speicher.lese(TextEinstellung{u"Einstellungen", u"Benutzer", u"Benutzer"}), QString());
        speicher.loesche(u"Einstellungen", u"Benutzer");
        QCOMPARE(speicher.roh(u"Einstellungen", u"Benutzer"), std::nullopt);
    }

    void texteBleibenWieGeschrieben() {
        TestEnv env;
        Einstellungsspeicher speicher;
        // Commas, semicolons, quotes, equals signs, slashes, backslashes, non-ASCII letters and
        // trailing blanks must all come back byte for byte.
        const QString text = QString::fromUtf8("a, b; \"c\" = ä/ß\\d  ");
        speicher.schreibeText(u"ZuletztBearbeitet", u"Lektion", text);
        QCOMPARE(speicher.roh(u"ZuletztBearbeitet", u"Lektion"), text);
    }

    // One object writes the file once, when it goes; every other object sees its values before that.
    void schreibtBeimEnde() {
        TestEnv env;
        QString datei;
        {
            Einstellungsspeicher speicher;
            speicher.schreibeText(u"Einstellungen", u"EXEPath", "/opt/m");
            speicher.schreibeText(u"Einstellungen", u"UserPath", "daten");
            // The second object sees the first one's value while the first still holds it
            // unwritten.
            const Einstellungsspeicher anderer;
            QCOMPARE(anderer.roh(u"Einstellungen", u"EXEPath"), QString("/opt/m"));
            datei = QSettings(QSettings::NativeFormat, QSettings::UserScope, "Morvellanquist", "Morvellanquist")
                        .fileName();
        }
        // The file is read only after the block has ended and the first object has gone.
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        QVERIFY(inhalt.contains("EXEPath=/opt/m"));
        QVERIFY(inhalt.contains("UserPath=daten"));
    }

    void anwendungenGetrennt() {
        TestEnv env;
        Einstellungsspeicher programm;
        // A named store is separate from the program's, so a key written in one is missing in the
        // other.
        Einstellungsspeicher schoner(QStringLiteral("Morvellanquist ScreenSaver"));
        programm.schreibeText(u"Einstellungen", u"Benutzer", "Anna");
        QCOMPARE(schoner.roh(u"Einstellungen", u"Benutzer"), std::nullopt);
    }

    // A store file far beyond any real size is damaged: defaults, and the user's file is not rewritten.
    void zuGrosseDatei_data() {
        QTest::addColumn<QString>("anwendung");
        QTest::newRow("program") << "Morvellanquist";
        QTest::newRow("screensaver") << "Morvellanquist ScreenSaver";
    }
    void zuGrosseDatei() {
        QFETCH(QString, anwendung);
        TestEnv env;
        const TextEinstellung benutzer{u"Einstellungen", u"Benutzer", u"User"};
        Einstellungsspeicher(anwendung).schreibe(benutzer, "Anna");
        const QString pfad =
            QSettings(QSettings::NativeFormat, QSettings::UserScope, "Morvellanquist", anwendung).fileName();
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::Append));
        // The filler key alone is MaxGroesse bytes, so the file exceeds the limit however small
        // the part before it is.
        datei.write("\n[Filler]\n" + QByteArray(Einstellungsspeicher::MaxGroesse, 'x') + "=1\n");
        datei.close();
        // The exact bytes are kept, to show afterwards that neither schreibe nor loesche changed
        // the file.
        const QByteArray inhalt = [&] {
            QFile f(pfad);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        Einstellungsspeicher speicher(anwendung);
        QVERIFY(speicher.beschaedigt());
        // A damaged store gives the default even for a key the file holds.
        QCOMPARE(speicher.lese(benutzer), QString("User"));
        speicher.schreibe(benutzer, "Bert");
        speicher.loesche(u"Einstellungen", u"Benutzer");
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), inhalt);
    }
};

QTEST_GUILESS_MAIN(TestEinstellungsspeicher)
#include "tst_einstellungsspeicher.moc"
