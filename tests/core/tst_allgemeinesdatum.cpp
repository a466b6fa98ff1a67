#include "core/allgemeinesdatum.h"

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
};

QTEST_MAIN(TstAllgemeinesDatum)
#include "tst_allgemeinesdatum.moc"
