#include "core/allgemeinesdatum.h"

#include "gebietsschema.h"

#include <QLocale>
#include <QTest>

// The general date text: date and time, the date alone at midnight, the time alone without a date.
class TstAllgemeinesDatum : public QObject {
    Q_OBJECT
private slots:
    void text_data() {
        QTest::addColumn<QDateTime>("zeit");
        QTest::addColumn<bool>("mitDatum");
        QTest::addColumn<bool>("mitZeit");
        QTest::newRow("date and time") << QDateTime(QDate(2024, 5, 1), QTime(14, 15, 16)) << true << true;
        QTest::newRow("midnight") << QDateTime(QDate(2024, 5, 1), QTime(0, 0)) << true << false;
        QTest::newRow("one second past midnight")
            << QDateTime(QDate(2024, 5, 1), QTime(0, 0, 1)) << true << true;
        QTest::newRow("time without a date")
            << QDateTime(QDate(1899, 12, 30), QTime(0, 2, 5)) << false << true;
    }
    void text() {
        QFETCH(QDateTime, zeit);
        QFETCH(bool, mitDatum);
        QFETCH(bool, mitZeit);
        const QString text = AllgemeinesDatum(datumAus(zeit));
        const QString datum = QLocale().toString(zeit.date(), QLocale::ShortFormat);
        QCOMPARE(text.startsWith(datum), mitDatum);
        QCOMPARE(text.contains(zeit.time().toString(QStringLiteral("m:ss"))), mitZeit);
        if (mitDatum && !mitZeit)
            QCOMPARE(text, datum);
    }

    void form_data() {
        QTest::addColumn<QLocale>("ort");
        QTest::addColumn<int>("zeichen"); // how many characters the column holds
        QTest::addColumn<QString>("gezeigt");
        const QLocale c = QLocale::c();
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale bg(QLocale::Bulgarian, QLocale::Bulgaria);
        const QLocale ko(QLocale::Korean, QLocale::SouthKorea);
        // C: the short date has its four-digit year already ("13 Dec 2026", 11 at the widest), and the
        // numeric date (10) is narrower.
        QTest::newRow("C, room to spare") << c << 20 << "13 Dec 2026";
        QTest::newRow("C, room for the short date") << c << 11 << "13 Dec 2026";
        QTest::newRow("C, too narrow for the month's name: the narrowest") << c << 10 << "2026-12-13";
        QTest::newRow("C, too narrow for anything: the narrowest") << c << 4 << "2026-12-13";
        // US and Germany: the four-digit year (10 at the widest), the short date (8), the numeric date (10).
        QTest::newRow("US, room to spare") << us << 20 << "12/13/2026";
        QTest::newRow("US, room for the four-digit year") << us << 10 << "12/13/2026";
        QTest::newRow("US, narrower: the short date") << us << 9 << "12/13/26";
        QTest::newRow("US, too narrow for anything: the narrowest") << us << 7 << "12/13/26";
        QTest::newRow("Germany, room for the four-digit year") << de << 10 << "13.12.2026";
        QTest::newRow("Germany, narrower: the short date") << de << 8 << "13.12.26";
        QTest::newRow("Germany, too narrow for anything: the narrowest") << de << 6 << "13.12.26";
        // Text the locale quotes stays as it is; a year in front grows there.
        QTest::newRow("Bulgaria, quoted text") << bg << 20 << QString::fromUtf8("13.12.2026 г.");
        QTest::newRow("Korea, the year first") << ko << 20 << "2026. 12. 13.";
    }
    // A date goes whole into its column: the locale's short date with a four-digit year where every date
    // fits, else the short date as it is, else the narrowest form. A longer month name decides, not the date
    // at hand; the time of day is never shown.
    void form() {
        QFETCH(QLocale, ort);
        QFETCH(int, zeichen);
        QFETCH(QString, gezeigt);
        const Gebietsschema gebiet(ort);
        const auto zaehlen = [](const QString& t) { return qreal(t.size()); };
        const Datumsform form = DatumsformFuer(zaehlen, zeichen);
        QCOMPARE(DatumInForm(datumAus(QDateTime(QDate(2026, 12, 13), QTime(14, 3, 22))), form), gezeigt);
        QCOMPARE(DatumInForm(datumAus(QDate(2026, 12, 13)), form), gezeigt);
        // A column as wide as the narrowest form shows it whole.
        const qreal schmal = SchmalsteDatumsbreite(zaehlen);
        QVERIFY(zaehlen(DatumInForm(datumAus(QDate(2000, 12, 28)), DatumsformFuer(zaehlen, schmal))) <=
                schmal);
    }

    // The print's head: the date and time of day, the date with its four-digit year.
    void mitZeit() {
        const Gebietsschema gebiet(QLocale(QLocale::German, QLocale::Germany));
        const Datum jetzt = datumAus(QDateTime(QDate(2026, 12, 13), QTime(10, 18, 28)));
        QCOMPARE(AllgemeinesDatum(jetzt, Datumsform::Lang), QStringLiteral("13.12.2026 10:18:28"));
        QCOMPARE(AllgemeinesDatum(jetzt), QStringLiteral("13.12.26 10:18:28"));
    }
};

QTEST_MAIN(TstAllgemeinesDatum)
#include "tst_allgemeinesdatum.moc"
