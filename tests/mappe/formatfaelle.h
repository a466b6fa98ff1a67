#pragma once

#include <QTest>

// Number formats as a workbook of either format gives them, for a number in a cell of that format: elapsed
// times count whole hours, minutes or seconds; an id the workbook defines shows by its own code, the
// built-in East Asian ones as well, and only an id it leaves undefined has its built-in meaning. A moment
// just before midnight is its own day where the format shows no time, and the next day's midnight where it
// shows one.
namespace formatfaelle {

inline void zeilen() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("code"); // empty: the workbook does not define the id
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("text");
    const double lang = 10.6320601851852;
    QTest::newRow("[hh]:mm:ss past a day") << 164 << "[hh]:mm:ss" << lang << "255:10:10";
    QTest::newRow("[h]:mm:ss, 36 hours") << 164 << "[h]:mm:ss" << 1.5 << "36:00:00";
    QTest::newRow("[mm]:ss past an hour") << 164 << "[mm]:ss" << lang << "15310:10";
    QTest::newRow("[ss] past a minute") << 164 << "[ss]" << lang << "918610";
    QTest::newRow("built-in 46 is [h]:mm:ss") << 46 << "" << 1.5 << "36:00:00";
    const double zeitpunkt = 41051.226;
    QTest::newRow("32 defined as a time") << 32 << u"h\"時\"mm\"分\""_qs << zeitpunkt << "05:25:26";
    QTest::newRow("52 defined as a time") << 52 << "hh\":\"mm AM/PM" << zeitpunkt << "05:25:26";
    QTest::newRow("55 defined as a time") << 55 << u"上午/下午h\"时\"mm\"分\""_qs << zeitpunkt << "05:25:26";
    QTest::newRow("32 undefined: the built-in hours and minutes") << 32 << "" << zeitpunkt << "05:25:26";
    for (const int id : {52, 55})
        QTest::addRow("%d undefined", id) << id << "" << zeitpunkt << "2012-05-22";
    QTest::newRow("14 defined as a number") << 14 << "0.00" << zeitpunkt << "41051.226";
    const double knapp = 45356 + 86399.6 / 86400; // 2024-03-05 23:59:59.6
    for (const char* code : {"yyyy-mm-dd", "d-mmm-yy", "mmmm"})
        QTest::addRow("23:59:59.6 under %s", code) << 164 << code << knapp << "2024-03-05";
    QTest::newRow("23:59:59.6 under the built-in date") << 14 << "" << knapp << "2024-03-05";
    QTest::newRow("23:59:59.6 under yyyy-mm-dd hh:mm:ss")
        << 164 << "yyyy-mm-dd hh:mm:ss" << knapp << "2024-03-06 00:00:00";
    QTest::newRow("23:59:59.6 under the built-in date and time")
        << 22 << "" << knapp << "2024-03-06 00:00:00";
}

} // namespace formatfaelle
