/*
 * Checks the fast date routines of the record files against the general DatumText and DatumLesen.
 * TagAlsText writes a day as ten characters, and TagAusText and TagAusTextAllgemein read one.
 * IstDateiTag quickly tests a ten-byte field, and VerlaufTageLesen reads the five dates of a
 * history line at once. A fast routine may decline a case, but whatever it answers must equal the
 * general result. Sweeps over many values and over every day of a span of years bear this out.
 */
#include "base/datumtext.h"
#include "base/kalender.h"

#include <QDate>
#include <QTest>

// The fast date paths of the record files must answer exactly as the general routines do.
class TestKalender : public QObject {
    Q_OBJECT

private slots:
    void textAusTag() {
        // Steps of 97.318 days from far before day 0 to far after it hit many years and day
        // fractions; a day TagAlsText declines is not compared.
        for (double d = -800000; d < 3100000; d += 97.318) {
            // The text has no terminating zero; exactly ten bytes are compared.
            char text[10];
            if (TagAlsText(d, text))
                QCOMPARE(QString::fromLatin1(text, 10), DatumText(d, 2));
        }
        char text[10];
        // KeinDatum must be written as 1986-02-13, the day the "no date" rows of the other tests
        // use.
        QVERIFY(TagAlsText(KeinDatum, text));
        QCOMPARE(QByteArray(text, 10), QByteArray("1986-02-13"));
        // 38053 is 2004-03-07; the fraction is 0.000005 of a day, about 0.43 seconds, short of
        // midnight, which rounds to the next whole second, 2004-03-08 00:00:00.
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
        // A nullopt from the fast path makes no claim; only an answer it gives must equal the
        // date-only reading of DatumLesen.
        if (schnell)
            QCOMPARE(schnell, allgemein);
        // Every month's last days and the days past them, on both sides of each century.
        for (int j = 1899; j <= 2401; ++j) {
            // Only 1899 to 1905 and 1995 to 2401 are checked in full, spanning the turns at 1900,
            // 2000, 2100, 2200, 2300 and 2400.
            if (j > 1905 && j < 1995 && j % 100 != 0)
                continue;
            for (int m = 1; m <= 12; ++m) {
                // Days 29 to 32 lie on both sides of every month's end; 1 and 28 are real in every
                // month.
                for (int tag : {1, 28, 29, 30, 31, 32}) {
                    const QByteArray t = QByteArray::number(j) + "-" + QByteArray::number(m).rightJustified(2, '0') +
                                         "-" + QByteArray::number(tag).rightJustified(2, '0');
                    // A real date is answered here; only the general routine decides a roll-over.
                    if (QDate::isValid(j, m, tag))
                        QCOMPARE(TagAusText(t), DatumLesen(QString::fromLatin1(t), 2));
                    else
                        QCOMPARE(TagAusText(t), std::nullopt);
                    // For each text of this grid, IstDateiTag must agree exactly with QDate on
                    // whether the day is real.
                    QCOMPARE(IstDateiTag(t), QDate::isValid(j, m, tag));
                }
            }
        }
    }

    // The quick test of a word line's dates takes every real day a file holds, and nothing the full
    // reading would answer otherwise.
    void istDateiTag_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("tag");
        // Only a ten-byte text with dashes at 4 and 7 and a real day from 1899 to 9999 passes;
        // other separators or a trailing time fail here, though the general reader takes them.
        QTest::newRow("28th") << QByteArray("2023-06-28") << true;
        QTest::newRow("29 of a 30-day month") << QByteArray("2023-04-29") << true;
        QTest::newRow("30 of a 30-day month") << QByteArray("2023-11-30") << true;
        QTest::newRow("31 of a 30-day month") << QByteArray("2023-04-31") << false;
        QTest::newRow("29 of a 31-day month") << QByteArray("2023-07-29") << true;
        QTest::newRow("30 of a 31-day month") << QByteArray("2023-08-30") << true;
        QTest::newRow("31 January") << QByteArray("2023-01-31") << true;
        QTest::newRow("31 December") << QByteArray("2023-12-31") << true;
        QTest::newRow("29 February of a leap year") << QByteArray("2024-02-29") << true;
        QTest::newRow("29 February of a common year") << QByteArray("2023-02-29") << false;
        QTest::newRow("29 February 1900") << QByteArray("1900-02-29") << false;
        QTest::newRow("29 February 2000") << QByteArray("2000-02-29") << true;
        QTest::newRow("30 February") << QByteArray("2024-02-30") << false;
        QTest::newRow("day 32") << QByteArray("2024-01-32") << false;
        QTest::newRow("day 40") << QByteArray("2024-01-40") << false;
        QTest::newRow("month 13") << QByteArray("2024-13-01") << false;
        QTest::newRow("month 00") << QByteArray("2024-00-10") << false;
        QTest::newRow("day 00") << QByteArray("2024-03-00") << false;
        QTest::newRow("no date") << QByteArray("1986-02-13") << true;
        QTest::newRow("first year") << QByteArray("1899-12-31") << true;
        QTest::newRow("before 1899") << QByteArray("1898-12-31") << false;
        QTest::newRow("last day") << QByteArray("9999-12-31") << true;
        QTest::newRow("letter in the year") << QByteArray("20a4-03-07") << false;
        QTest::newRow("letter in the day") << QByteArray("2024-03-3x") << false;
        // ':' is the byte just above '9', so the digit check has to bound both ends.
        QTest::newRow("byte above the digits") << QByteArray("2024-03-1:") << false;
        QTest::newRow("other separators") << QByteArray("2024/03/07") << false;
        QTest::newRow("with a time") << QByteArray("2024-03-07 08:05:09") << false;
        QTest::newRow("too short") << QByteArray("2024-3-07") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void istDateiTag() {
        QFETCH(QByteArray, text);
        QFETCH(bool, tag);
        QCOMPARE(IstDateiTag(text), tag);
        // A day IstDateiTag takes must be read by TagAusText, and TagAusTextAllgemein must match
        // DatumLesen for it.
        if (tag) {
            QVERIFY(TagAusText(text));
            QCOMPARE(TagAusTextAllgemein(text), DatumLesen(QString::fromLatin1(text), 2));
        } else if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
            QCOMPARE(TagAusTextAllgemein(text), std::nullopt); // the general routine decides it
        }
    }

    // The five dates of a history read at once answer as TagAusText does, or leave them to it.
    void verlaufTageLesen_data() {
        // Rows mix real and impossible days, and the edges of the years 1900 to 2199 the batch
        // reader covers. They also include bytes just below and above the digits, a blank, Latin-1
        // high bytes, and shapes that are off.
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("no date") << QByteArray("1986-02-13");
        QTest::newRow("31st") << QByteArray("2023-01-31");
        QTest::newRow("leap day") << QByteArray("2024-02-29");
        QTest::newRow("no leap day") << QByteArray("2023-02-29");
        QTest::newRow("29 February 1900") << QByteArray("1900-02-29");
        QTest::newRow("29 February 2000") << QByteArray("2000-02-29");
        QTest::newRow("31 of a 30-day month") << QByteArray("2023-04-31");
        QTest::newRow("day 00") << QByteArray("2024-03-00");
        QTest::newRow("month 00") << QByteArray("2024-00-10");
        QTest::newRow("month 13") << QByteArray("2024-13-01");
        QTest::newRow("first day of the years covered") << QByteArray("1900-01-01");
        QTest::newRow("last day of the years covered") << QByteArray("2199-12-31");
        QTest::newRow("before them") << QByteArray("1899-12-31");
        QTest::newRow("after them") << QByteArray("2200-01-01");
        QTest::newRow("far after them") << QByteArray("9999-12-31");
        QTest::newRow("letter in the year") << QByteArray("20a4-03-07");
        QTest::newRow("byte above the digits in the day") << QByteArray("2024-03-1:");
        QTest::newRow("byte below the digits in the day") << QByteArray("2024-03-/1");
        QTest::newRow("blank in the day") << QByteArray("2024-03- 5");
        QTest::newRow("high byte in the day") << QByteArray("2024-03-\xB1" "1");
        QTest::newRow("high byte in the month") << QByteArray("2024-\xA0" "3-01");
        QTest::newRow("other separators") << QByteArray("2024/03/07");
        QTest::newRow("with a time") << QByteArray("2024-03-07 08:05:09");
        QTest::newRow("too short") << QByteArray("2024-3-07");
        QTest::newRow("empty") << QByteArray();
    }
    void verlaufTageLesen() {
        QFETCH(QByteArray, text);
        const QByteArray gut("2021-07-30");
        // A false return makes no claim; a true one must match TagAusText for the tested field and
        // for a good neighbour.
        const auto erwartet = TagAusText(text);
        // The text first, in the middle and last among good ones.
        for (int stelle = 0; stelle < 5; stelle += 2) {
            QList<QByteArray> texte(5, gut);
            texte[stelle] = text;
            // Each field is quoted and neighbours are joined by quote, blank, quote, as in a
            // history line.
            const QByteArray zeile = "\"" + texte.join("\" \"") + "\"";
            QByteArrayView felder[5];
            qsizetype ab = 1;
            for (int k = 0; k < 5; ++k) {
                felder[k] = QByteArrayView(zeile).sliced(ab, texte[k].size());
                // Each field starts 3 bytes after the previous one ends; for ten-byte fields that
                // gives starts 1, 14, 27, 40 and 53.
                ab += texte[k].size() + 3;
            }
            Datum werte[5] = {};
            if (VerlaufTageLesen(felder, werte)) {
                QVERIFY(erwartet);
                QCOMPARE(werte[stelle], *erwartet);
                // The good neighbour checked is field 1 when the text is first, otherwise field 0.
                QCOMPARE(werte[stelle == 0 ? 1 : 0], *TagAusText(gut));
            }
        }
    }

    // Every day of the years covered and the days around them; the dates stand as a line holds them, and
    // five fields of the same bytes anywhere else are left to TagAusText.
    void verlaufTageJederTag() {
        // From 1899-12-01 up to 2200-01-31: every day of 1900 to 2199 plus about a month on either
        // side.
        for (QDate tag(1899, 12, 1); tag < QDate(2200, 2, 1); tag = tag.addDays(1)) {
            const QByteArray t = tag.toString(Qt::ISODate).toLatin1();
            const QByteArray zeile = "\"" + QList<QByteArray>(5, t).join("\" \"") + "\"";
            QByteArrayView felder[5];
            for (int k = 0; k < 5; ++k)
                felder[k] = QByteArrayView(zeile).sliced(1 + 13 * k, 10);
            Datum werte[5] = {};
            const bool gelesen = VerlaufTageLesen(felder, werte);
            // The batch reader must answer for every day of 1900 to 2199 and for no other.
            QCOMPARE(gelesen, tag.year() >= 1900 && tag.year() <= 2199);
            if (gelesen) {
                for (const Datum wert : werte)
                    QCOMPARE(wert, *TagAusText(t));
            }
        }
        // Two blanks move the fields to 1, 15, 29, 43 and 57 instead of 1, 14, 27, 40 and 53; each
        // slice still holds 2021-07-30, yet VerlaufTageLesen must return false.
        const QByteArray zwei = "\"" + QList<QByteArray>(5, "2021-07-30").join("\"  \"") + "\"";
        QByteArrayView felder[5];
        for (int k = 0; k < 5; ++k)
            felder[k] = QByteArrayView(zwei).sliced(1 + 14 * k, 10);
        Datum werte[5] = {};
        QVERIFY(!VerlaufTageLesen(felder, werte));
    }
};

QTEST_GUILESS_MAIN(TestKalender)
#include "tst_kalender.moc"
