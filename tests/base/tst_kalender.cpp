#include "base/datumtext.h"
#include "base/kalender.h"

#include <QDate>
#include <QTest>

// The fast date paths of the record files must answer exactly as the general routines do.
class TestKalender : public QObject {
    Q_OBJECT

private slots:
    void textAusTag() {
        for (double d = -800000; d < 3100000; d += 97.318) {
            char text[10];
            if (TagAlsText(d, text))
                QCOMPARE(QString::fromLatin1(text, 10), DatumText(d, 2));
        }
        char text[10];
        QVERIFY(TagAlsText(KeinDatum, text));
        QCOMPARE(QByteArray(text, 10), QByteArray("1986-02-13"));
        QVERIFY(TagAlsText(38053.999995, text)); // rounds into the next day, as the whole-second text does
        QCOMPARE(QByteArray(text, 10), QByteArray("2004-03-08"));
    }

    void tagAusText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("no date") << QByteArray("1986-02-13");
        QTest::newRow("leap day") << QByteArray("2004-02-29");
        QTest::newRow("no leap day") << QByteArray("1900-02-29");
        QTest::newRow("month 13 rolls over") << QByteArray("2004-13-01");
        QTest::newRow("day 0") << QByteArray("2004-03-00");
        QTest::newRow("any separators") << QByteArray("2004x03y07");
        QTest::newRow("latin-1 separators") << QByteArray("2004\xE9" "03\xE9" "07");
        QTest::newRow("longer text") << QByteArray("2004-03-07 08:05:09");
        QTest::newRow("before 1899") << QByteArray("1500-06-15");
        QTest::newRow("year 0") << QByteArray("0000-01-01");
        QTest::newRow("last day") << QByteArray("9999-12-31");
        QTest::newRow("too short") << QByteArray("2004-03-7");
        QTest::newRow("letter") << QByteArray("2004-0a-07");
    }
    void tagAusText() {
        QFETCH(QByteArray, text);
        const auto schnell = TagAusText(text);
        const auto allgemein = DatumLesen(QString::fromLatin1(text), 2);
        if (schnell)
            QCOMPARE(schnell, allgemein);
        // Every month's last days and the days past them, on both sides of each century.
        for (int j = 1899; j <= 2401; ++j) {
            if (j > 1905 && j < 1995 && j % 100 != 0)
                continue;
            for (int m = 1; m <= 12; ++m) {
                for (int tag : {1, 28, 29, 30, 31, 32}) {
                    const QByteArray t = QByteArray::number(j) + "-" + QByteArray::number(m).rightJustified(2, '0') +
                                         "-" + QByteArray::number(tag).rightJustified(2, '0');
                    // A real date is answered here; only the general routine decides a roll-over.
                    if (QDate::isValid(j, m, tag))
                        QCOMPARE(TagAusText(t), DatumLesen(QString::fromLatin1(t), 2));
                    else
                        QCOMPARE(TagAusText(t), std::nullopt);
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestKalender)
#include "tst_kalender.moc"
