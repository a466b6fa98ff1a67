/*
 * Checks LokalesDatumLesen on date, time and serial-number texts in several local orders. Each
 * row's text is read, and a value found is formatted by DatumText with argument 1 and compared
 * with the expected text, while a failed read must give the empty string. The rows show that a
 * time without a date lands on 1899-12-30, and that impossible days, months, hours and years give
 * no value.
 */
#include "base/datumtext.h"
#include "base/lokalesdatum.h"

#include <QTest>

class TestLokalesDatum : public QObject {
    Q_OBJECT

private slots:
    void lesen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gelesen"); // empty: no value
        QTest::newRow("day.month.year") << "13.02.1986"
                                        << "1986-02-13 00:00:00";
        QTest::newRow("month/day/year with time") << "2/13/1986 14:05:00"
                                                  << "1986-02-13 14:05:00";
        QTest::newRow("year first") << "1986-2-13"
                                    << "1986-02-13 00:00:00";
        QTest::newRow("trailing dot and blanks") << " 13.2.1986. "
                                                 << "1986-02-13 00:00:00";
        // The two rows fix the century rule for two-digit years: 29 becomes 2029, 30 becomes 1930.
        QTest::newRow("two-digit year below 30") << "13.2.29"
                                                 << "2029-02-13 00:00:00";
        QTest::newRow("two-digit year from 30") << "13.2.30"
                                                << "1930-02-13 00:00:00";
        QTest::newRow("time without seconds") << "13.02.1986 9:05"
                                              << "1986-02-13 09:05:00";
        QTest::newRow("time alone") << "14:05:00"
                                    << "1899-12-30 14:05:00";
        QTest::newRow("afternoon") << "2:05:00 PM"
                                   << "1899-12-30 14:05:00";
        QTest::newRow("midnight in the morning form") << "12:00:00 am"
                                                      << "1899-12-30 00:00:00";
        // Serial numbers count days from 1899-12-30, the fraction being the time of day, so
        // 38000.5 is 38000 days later at noon. For -1.25 the whole part -1 gives 1899-12-29, and
        // .25 is added forward as 06:00.
        QTest::newRow("serial number") << "38000.5"
                                       << "2004-01-14 12:00:00";
        QTest::newRow("negative serial") << "-1.25"
                                         << "1899-12-29 06:00:00";
        QTest::newRow("serial beyond the year 9999") << "1e300"
                                                     << "";
        QTest::newRow("hour 13 in the afternoon form") << "13:00 PM"
                                                       << "";
        QTest::newRow("hour 24") << "24:00"
                                 << "";
        QTest::newRow("no such day") << "31.02.2004"
                                     << "";
        QTest::newRow("month and day above 12") << "13.13.2004"
                                                << "";
        QTest::newRow("year 0") << "0000-1-1"
                                << "";
        QTest::newRow("word") << "soon"
                              << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void lesen() {
        QFETCH(QString, text);
        QFETCH(QString, gelesen);
        const auto datum = LokalesDatumLesen(text);
        // A missing value becomes the empty string, so it matches the rows whose expected text is
        // empty.
        QCOMPARE(datum ? DatumText(*datum, 1) : QString(), gelesen);
    }
};

QTEST_GUILESS_MAIN(TestLokalesDatum)
#include "tst_lokalesdatum.moc"
