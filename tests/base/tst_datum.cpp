/*
 * Checks the conversion between QDateTime and the serial day numbers of Datum. Day 0 is
 * 1899-12-30, whole days count from it, and the fraction is the time of day. It also checks that a
 * time inside a daylight-saving gap reads back as written.
 */
#include "base/datum.h"
#include "base/datumtext.h"

#include <QTest>

class TestDatum : public QObject {
    Q_OBJECT

private slots:
    void serialnummern_data() {
        QTest::addColumn<QDateTime>("zeit");
        QTest::addColumn<double>("serial");
        QTest::newRow("null day") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0;
        QTest::newRow("no date") << QDateTime(QDate(1986, 2, 13), QTime(0, 0)) << 31456.0;
        QTest::newRow("noon") << QDateTime(QDate(2004, 3, 7), QTime(12, 0)) << 38053.5;
        // -1.25, not -0.75: before day 0 the quarter day is counted away from day 0, just as the
        // whole day is.
        QTest::newRow("before null day") << QDateTime(QDate(1899, 12, 29), QTime(6, 0)) << -1.25;
    }
    // 2021-03-28 02:30 does not exist in Berlin; a stored time there must still read back as written.
    void zeitInSommerzeitluecke() {
        const QByteArray alt = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        // 2.5 / 24 is 02:30 as a fraction of a day.
        const Datum d = datumAus(QDate(2021, 3, 28)) + (2.5 / 24.0);
        const QDateTime zeit = datumZuDateTime(d);
        QVERIFY(zeit.isValid());
        QCOMPARE(zeit.time(), QTime(2, 30));
        QCOMPARE(datumAus(zeit), d);
        qputenv("TZ", alt);
    }
    void serialnummern() {
        QFETCH(QDateTime, zeit);
        QFETCH(double, serial);
        QCOMPARE(datumAus(zeit), serial);
        QCOMPARE(datumZuDateTime(serial), zeit);
    }
};

QTEST_GUILESS_MAIN(TestDatum)
#include "tst_datum.moc"
