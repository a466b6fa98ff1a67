/*
 * Checks DatumText and DatumLesen, which write and read Datum values as text in the file form.
 * Mode 1 is date and time, mode 2 the date, mode 3 the time; reading with -1 accepts each of these
 * forms. Further cases cover other locales, a daylight-saving gap, overflowing fields that roll
 * over, a two-digit year window and damaged text.
 */
#include "base/datum.h"
#include "base/datumtext.h"

#include <QLocale>
#include <QTest>

class TestDatumText : public QObject {
    Q_OBJECT

private slots:
    void schreibenUndLesen_data() {
        QTest::addColumn<QDateTime>("zeit");
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("gelesen"); // what mode -1 gives back
        const QDateTime morgen(QDate(2004, 3, 7), QTime(8, 5, 9));
        const QDateTime nullTag(QDate(1899, 12, 30), QTime(0, 0));
        QTest::newRow("mode 1") << morgen << 1 << "2004-03-07 08:05:09" << morgen;
        // Mode 7 is none of the known modes and writes as mode 1 does.
        QTest::newRow("other mode is 1") << morgen << 7 << "2004-03-07 08:05:09" << morgen;
        QTest::newRow("mode 2") << morgen << 2 << "2004-03-07" << QDateTime(QDate(2004, 3, 7), QTime(0, 0));
        // A time alone reads back onto the null day 1899-12-30.
        QTest::newRow("mode 3") << morgen << 3 << "08:05:09" << QDateTime(nullTag.date(), QTime(8, 5, 9));
        QTest::newRow("no date") << QDateTime(QDate(1986, 2, 13), QTime(0, 0)) << 1 << "1986-02-13 00:00:00"
                                 << QDateTime(QDate(1986, 2, 13), QTime(0, 0));
        QTest::newRow("before null day keeps its time")
            << QDateTime(QDate(1899, 12, 29), QTime(6, 0)) << 1 << "1899-12-29 06:00:00"
            << QDateTime(QDate(1899, 12, 29), QTime(6, 0));
        QTest::newRow("last second of a day")
            << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)) << 1 << "1999-12-31 23:59:59"
            << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59));
    }
    void schreibenUndLesen() {
        QFETCH(QDateTime, zeit);
        QFETCH(int, modus);
        QFETCH(QString, text);
        QFETCH(QDateTime, gelesen);
        QCOMPARE(DatumText(datumAus(zeit), modus), text);
        const auto datum = DatumLesen(text, -1);
        QVERIFY(datum);
        // Compared as mode-1 text rather than as numbers, so only whole seconds count.
        QCOMPARE(DatumText(*datum, 1), DatumText(datumAus(gelesen), 1));
    }

    // The file form never follows the user's locale, whatever digits and separators it uses.
    void unabhaengigVomGebietsschema_data() {
        QTest::addColumn<QString>("gebiet");
        QTest::newRow("German") << "de_DE";
        QTest::newRow("Arabic") << "ar_EG";
        QTest::newRow("Hindi") << "hi_IN";
    }
    void unabhaengigVomGebietsschema() {
        QFETCH(QString, gebiet);
        // Each locale is the default while writing and reading, so any dependence of either
        // routine on it would change the text or the value.
        QLocale::setDefault(QLocale(gebiet));
        const Datum d = datumAus(QDateTime(QDate(2004, 3, 7), QTime(8, 5, 9)));
        QCOMPARE(DatumText(d, 1), QString("2004-03-07 08:05:09"));
        QCOMPARE(DatumLesen("2004-03-07 08:05:09", 1), d);
        QLocale::setDefault(QLocale::c());
    }

    // A time inside a daylight-saving gap of the local zone (the whole test runs in one that has them).
    void sommerzeitluecke() {
        // 2004-03-28 02:30 lies in the Berlin spring gap that main sets up, yet the text must come
        // back unchanged.
        const auto d = DatumLesen("2004-03-28 02:30:00", 1);
        QVERIFY(d);
        QCOMPARE(DatumText(*d, 1), QString("2004-03-28 02:30:00"));
    }

    void ueberlaufUndSchaden_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("erwartet"); // mode-1 text of the result, "" for no value
        // Overflowing fields roll over: month 13 of 2004 becomes January 2005, and day 32 of
        // January becomes 1 February.
        QTest::newRow("month 13") << "2004-13-01" << 2 << "2005-01-01 00:00:00";
        QTest::newRow("day 32") << "2004-01-32" << 2 << "2004-02-01 00:00:00";
        QTest::newRow("minute 60") << "2004-03-07 08:60:00" << 1 << "2004-03-07 09:00:00";
        QTest::newRow("hour 24") << "2004-03-07 24:00:00" << 1 << "2004-03-08 00:00:00";
        // Years 0 to 99 go through a two-digit window: 0004 gives 2004, and 0098 gives 1998.
        QTest::newRow("two-digit year window low") << "0004-03-07" << 2 << "2004-03-07 00:00:00";
        QTest::newRow("two-digit year window high") << "0098-03-07" << 2 << "1998-03-07 00:00:00";
        QTest::newRow("letter in the year") << "20x4-03-07" << 2 << "";
        QTest::newRow("letter in the time") << "2004-03-07 08:0x:09" << 1 << "";
        QTest::newRow("too short") << "2004-3" << 2 << "";
        // Empty text read with mode -1 gives no value at all.
        QTest::newRow("empty") << "" << -1 << "";
    }
    void ueberlaufUndSchaden() {
        QFETCH(QString, text);
        QFETCH(int, modus);
        QFETCH(QString, erwartet);
        const auto d = DatumLesen(text, modus);
        QCOMPARE(d ? DatumText(*d, 1) : QString(), erwartet);
    }
};

// TZ is set before the application object and every test, so all dates are read in a zone that has
// daylight-saving gaps.
int main(int argc, char* argv[]) {
    qputenv("TZ", "Europe/Berlin");
    QCoreApplication app(argc, argv);
    TestDatumText t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_datumtext.moc"
