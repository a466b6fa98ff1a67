/*
 * Tests the locale-dependent number helpers: reading numbers, the decimal and group separators,
 * cutting decimals, and the text for a file's size. Each row that names a locale sets the default
 * QLocale through Gebiet. Gebiet's destructor puts back the C locale even when a failed QCOMPARE
 * returns early from the slot.
 */
#include "core/zahlformat.h"
#include "testenv.h"

#include <QFile>
#include <QLocale>
#include <QTest>

namespace {

// Every test runs in the locale it names and leaves the default behind.
struct Gebiet {
    explicit Gebiet(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~Gebiet() { QLocale::setDefault(QLocale::c()); }
};

} // namespace

class TestZahlformat : public QObject {
    Q_OBJECT

private slots:
    void zahlLesen_data() {
        QTest::addColumn<QString>("gebiet");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert");
        // A point is read as the decimal separator even in German and French, where the locale
        // itself uses a comma.
        QTest::newRow("point locale") << "en_US"
                                      << "31456.5" << 31456.5;
        QTest::newRow("comma locale") << "de_DE"
                                      << "31456.5" << 31456.5;
        QTest::newRow("whole number") << "de_DE"
                                      << "12" << 12.0;
        QTest::newRow("negative") << "fr_FR"
                                  << "-0.25" << -0.25;
        // Text that is no number, and empty text, read as 0.
        QTest::newRow("letters") << "de_DE"
                                 << "abc" << 0.0;
        QTest::newRow("empty") << "en_US"
                               << "" << 0.0;
    }
    void zahlLesen() {
        QFETCH(QString, gebiet);
        QFETCH(QString, text);
        QFETCH(double, wert);
        Gebiet g(gebiet);
        QCOMPARE(ZahlLesen(text), wert);
    }

    void trennzeichen_data() {
        QTest::addColumn<QString>("gebiet");
        QTest::addColumn<QString>("dezimal");
        QTest::addColumn<QString>("tausender");
        QTest::newRow("English") << "en_US"
                                 << "."
                                 << ",";
        QTest::newRow("German") << "de_DE"
                                << ","
                                << ".";
        // The row name points at the locale leaving four-digit numbers ungrouped; the separator
        // itself is still reported.
        QTest::newRow("Spanish, four digits ungrouped") << "es_ES"
                                                        << ","
                                                        << ".";
    }
    void trennzeichen() {
        QFETCH(QString, gebiet);
        QFETCH(QString, dezimal);
        QFETCH(QString, tausender);
        Gebiet g(gebiet);
        QCOMPARE(Dezimaltrennzeichen(), dezimal);
        QCOMPARE(Tausendertrennzeichen(), tausender);
    }

    void keineGruppen() {
        QLocale ohne(QLocale::English);
        // Tausendertrennzeichen follows the default locale's number options, not only its
        // language.
        ohne.setNumberOptions(QLocale::OmitGroupSeparator);
        QLocale::setDefault(ohne);
        QCOMPARE(Tausendertrennzeichen(), QString());
        QLocale::setDefault(QLocale::c());
    }

    void abschneiden_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("ergebnis");
        // Digits past n are dropped toward minus infinity: 2.789 gives 2.7, and -2.71 gives -2.8.
        // QCOMPARE on doubles compares fuzzily, so binary rounding of 2.7 does not matter.
        QTest::newRow("cut, not rounded") << 2.789 << 1 << 2.7;
        QTest::newRow("negative goes down") << -2.71 << 1 << -2.8;
        QTest::newRow("no decimals") << 3.99 << 0 << 3.0;
        QTest::newRow("already short") << 1.5 << 2 << 1.5;
    }
    void abschneiden() {
        QFETCH(double, x);
        QFETCH(int, n);
        QFETCH(double, ergebnis);
        QCOMPARE(Abschneiden(x, n), ergebnis);
    }

    void dateigroesse_data() {
        QTest::addColumn<QString>("gebiet");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<bool>("nurBytes");
        QTest::addColumn<QString>("text");
        // Sizes under 1024 are given in bytes with group separators, and "Byte" is singular for
        // exactly one.
        QTest::newRow("one byte") << "en_US" << qint64(1) << 2 << false << "1 Byte";
        QTest::newRow("empty file") << "en_US" << qint64(0) << 2 << false << "0 Bytes";
        QTest::newRow("thousand bytes") << "en_US" << qint64(1000) << 2 << false << "1,000 Bytes";
        // A KB is 1024 bytes: 1536 / 1024 = 1.5, shown with the requested two decimals as 1.50,
        // and 1048576 bytes are exactly 1 MB.
        QTest::newRow("one and a half KB") << "en_US" << qint64(1536) << 2 << false << "1.50 KB";
        QTest::newRow("two KB padded") << "en_US" << qint64(2048) << 2 << false << "2.00 KB";
        QTest::newRow("one MB") << "en_US" << qint64(1048576) << 2 << false << "1.00 MB";
        // Halves round to even: 2560 bytes are 2.5 KB and give 2, while 3584 bytes are 3.5 KB and
        // give 4.
        QTest::newRow("half to even down") << "en_US" << qint64(2560) << 0 << false << "2 KB";
        QTest::newRow("half to even up") << "en_US" << qint64(3584) << 0 << false << "4 KB";
        // nurBytes keeps the size in bytes even for megabytes.
        QTest::newRow("bytes only") << "en_US" << qint64(1234567) << 2 << true << "1,234,567 Bytes";
        QTest::newRow("German decimals") << "de_DE" << qint64(1536) << 2 << false << "1,50 KB";
        QTest::newRow("German groups") << "de_DE" << qint64(1000) << 2 << false << "1.000 Bytes";
        QTest::newRow("Spanish groups") << "es_ES" << qint64(1000) << 2 << false << "1.000 Bytes";
        // 1100 / 1024 = 1.07421875, so three decimals give 1.074.
        QTest::newRow("three decimals") << "en_US" << qint64(1100) << 3 << false << "1.074 KB";
    }
    void dateigroesse() {
        QFETCH(QString, gebiet);
        QFETCH(qint64, bytes);
        QFETCH(int, stellen);
        QFETCH(bool, nurBytes);
        QFETCH(QString, text);
        TestEnv env;
        Gebiet g(gebiet);
        QFile f(env.pfad("Unit 1.lek"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // resize sets the file's length without writing content, so any size can be produced.
        QVERIFY(f.resize(bytes));
        f.close();
        QCOMPARE(DateigroesseText(f.fileName(), stellen, nurBytes), text);
    }

    void dateigroesseOhneDatei() {
        TestEnv env;
        // A missing file and an empty path both give a dash.
        QCOMPARE(DateigroesseText(env.pfad("fehlt.lek"), 2, false), QString("-"));
        QCOMPARE(DateigroesseText("", 2, false), QString("-"));
    }
};

QTEST_GUILESS_MAIN(TestZahlformat)
#include "tst_zahlformat.moc"
