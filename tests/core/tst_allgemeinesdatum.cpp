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
        // C: the short date ("13 Dec 2026", 11 at the widest) is wider than the numeric one (10).
        QTest::newRow("C, room for date and time") << c << 20 << "13 Dec 2026 14:03:22";
        QTest::newRow("C, room for the short date") << c << 11 << "13 Dec 2026";
        QTest::newRow("C, too narrow for the month's name") << c << 10 << "2026-12-13";
        QTest::newRow("C, too narrow for anything: the narrowest") << c << 4 << "2026-12-13";
        // US and Germany: the numeric date (10) is wider than the short one (8 at the widest).
        QTest::newRow("US, room for the numeric date") << us << 10 << "2026-12-13";
        QTest::newRow("US, narrower than the numeric date") << us << 9 << "12/13/26";
        QTest::newRow("US, too narrow for anything: the narrowest") << us << 7 << "12/13/26";
        QTest::newRow("Germany, narrower than the numeric date") << de << 8 << "13.12.26";
        QTest::newRow("Germany, too narrow for anything: the narrowest") << de << 6 << "13.12.26";
    }
    // A date goes whole into its column: the locale's text where every date fits, else the wider of the
    // short and the numeric date, else the narrower; where none fits, the narrowest. A longer month name or
    // hour decides, not the date at hand.
    void form() {
        QFETCH(QLocale, ort);
        QFETCH(int, zeichen);
        QFETCH(QString, gezeigt);
        const Gebietsschema gebiet(ort);
        const Datumsform form = DatumsformFuer([](const QString& t) { return qreal(t.size()); }, zeichen);
        const QString text = DatumInForm(datumAus(QDateTime(QDate(2026, 12, 13), QTime(14, 3, 22))), form);
        QCOMPARE(text, gezeigt);
    }
};

QTEST_MAIN(TstAllgemeinesDatum)
#include "tst_allgemeinesdatum.moc"
