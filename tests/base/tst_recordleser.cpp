/*
 * Exercises RecordLeser, the field reader for quoted record files, along with the helpers around
 * it: RecordSchreiber, which writes the same format, DateiversionLesen, which reads a header off a
 * reader, and the UTF-8 and Windows-1252 decoders. The two helpers below drive a reader to its end
 * or first failure and flatten what it gave into one string, so a row can state its expected
 * outcome as text. The zeilen rows hold the whole-line read felderLesen to the exact result of
 * reading field by field with feldLesen, including where both fail.
 */
#include "base/dateiversion.h"
#include "base/recordleser.h"
#include "base/recordschreiber.h"
#include "base/textkodierung.h"

#include <QTest>
#include <algorithm>
#include <vector>

namespace {

// All fields until the reader fails; "!" marks the failure, "|" separates fields.
QString alleFelder(const QByteArray& inhalt) {
    // The reader hands out raw byte views, and text() decodes each one; the gemischt test relies
    // on that decoding too.
    RecordLeser leser(inhalt);
    QStringList felder;
    QByteArrayView feld;
    // An empty input ends at once and yields the empty string, as the empty-file row expects.
    while (!leser.amEnde()) {
        if (!leser.feldLesen(feld)) {
            felder << QStringLiteral("!");
            break;
        }
        felder << leser.text(feld);
    }
    return felder.join(u'|');
}

// Lines of `anzahl` fields read whole until the reader fails, each line's fields joined by "|" and the
// lines by "/", "!" at the failure.
QString alleZeilen(const QByteArray& inhalt, int anzahl, bool ganzeZeilen) {
    RecordLeser leser(inhalt);
    QStringList zeilen;
    // One view per field is reused for every line, and anzahl need not match the real field count,
    // which is how mismatched counts are compared.
    std::vector<QByteArrayView> felder(static_cast<std::size_t>(anzahl));
    while (!leser.amEnde()) {
        bool ok = true;
        if (ganzeZeilen) {
            // felderLesen fills all anzahl views in one call; the other branch reads the same
            // number one at a time.
            ok = leser.felderLesen(felder.data(), anzahl);
        } else {
            // The && stops reading after the first failure, so both branches consume the same
            // fields before reporting it.
            for (auto& f : felder)
                ok = ok && leser.feldLesen(f);
        }
        if (!ok) {
            zeilen << QStringLiteral("!");
            break;
        }
        QStringList texte;
        for (const auto& f : felder)
            texte << leser.text(f);
        zeilen << texte.join(u'|');
    }
    return zeilen.join(u'/');
}

} // namespace

class TestRecordLeser : public QObject {
    Q_OBJECT

private slots:
    void felder_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("empty file") << QByteArray() << QString();
        // A record ends at CR LF or LF, and the line break is no field, so records simply run on
        // into one list here.
        QTest::newRow("CR LF record") << QByteArray("\"a\" \"b\" \"c\"\r\n\"d\"\r\n") << "a|b|c|d";
        QTest::newRow("LF alone") << QByteArray("\"a\" \"b\"\n\"c\"\n") << "a|b|c";
        QTest::newRow("empty field") << QByteArray("\"\" \"x\"\r\n") << "|x";
        QTest::newRow("comma separator") << QByteArray("\"a\",\"b\" , \"c\"") << "a|b|c";
        // Without quotes a field runs to the comma and keeps its inner blanks, while the blank
        // after the comma is dropped.
        QTest::newRow("unquoted runs to comma") << QByteArray("12, abc def,x\r\n") << "12|abc def|x";
        QTest::newRow("two commas give an empty field") << QByteArray("a,,b") << "a||b";
        QTest::newRow("quoted field holds a comma") << QByteArray("\"a, b\" \"c\"") << "a, b|c";
        QTest::newRow("unterminated quote is damage") << QByteArray("\"a\" \"hou") << "a|!";
        // After the closing quote of a, the next byte starts an unquoted field that takes the rest
        // with its quotes, since no comma follows.
        QTest::newRow("stray quote shifts fields") << QByteArray("\"a\"b\" \"c\"") << "a|b\" \"c\"";
        // A comma promises another field, so reaching the end after it is a failure, not an empty
        // field.
        QTest::newRow("trailing comma reads past the end") << QByteArray("\"a\",") << "a|!";
        // The UTF-8 byte order mark EF BB BF is not part of the first field.
        QTest::newRow("byte order mark skipped") << QByteArray("\xEF\xBB\xBF\"a\"") << "a";
        QTest::newRow("UTF-8 text") << QByteArray("\"caf\xC3\xA9\"") << QStringLiteral(u"caf\u00E9");
        QTest::newRow("Windows-1252 text")
            << QByteArray("\"caf\xE9 \x80\"") << QStringLiteral(u"caf\u00E9 \u20AC");
        // Encoding is chosen per field: the first field is valid UTF-8, and the second holds a
        // lone E4 and reads as Windows-1252. In the third the final 80 breaks UTF-8, so the whole
        // field, its C3 A9 too, reads as Windows-1252 and gives two letters for that pair.
        QTest::newRow("each field in its own encoding")
            << QByteArray("\"B\xC3\xA4r\" \"B\xE4r\" \"caf\xC3\xA9 \x80\"")
            << QStringLiteral(u"B\u00E4r|B\u00E4r|caf\u00C3\u00A9 \u20AC");
        // The explicit length keeps the NUL in the QByteArray, and the reader passes it through
        // into the text.
        QTest::newRow("NUL bytes inside")
            << QByteArray("\"a\0b\"", 5) << QString(QStringLiteral("a") + QChar(0) + "b");
    }
    void felder() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, erwartet);
        QCOMPARE(alleFelder(inhalt), erwartet);
    }

    // The closing quote is looked for in blocks of sixteen and eight bytes, then byte by byte: every length
    // of field, and every distance from its end to the end of the file.
    void feldlaengen() {
        // Lengths 0 to 40 take every count of whole sixteen- and eight-byte blocks plus each
        // remainder, e.g. 27 = 16 + 8 + 3.
        for (int laenge = 0; laenge <= 40; ++laenge) {
            const QByteArray wort(laenge, 'w');
            for (const QByteArray& rest :
                 {QByteArray(), QByteArray(" \"x\""), QByteArray(" \"") + QByteArray(20, 'y') + "\"\r\n"}) {
                const QByteArray inhalt = "\"" + wort + "\"" + rest;
                // The expected text rebuilds the fields from the raw input by dropping the quotes,
                // the line break and then the leading blank.
                const QString erwartet =
                    QString::fromLatin1(wort) + (rest.isEmpty() ? QString()
                                                                : u'|' + QString::fromLatin1(rest)
                                                                             .remove(u'"')
                                                                             .remove(QStringLiteral("\r\n"))
                                                                             .trimmed());
                QCOMPARE(alleFelder(inhalt), erwartet);
                // The same word with no closing quote must fail at every length, the search
                // running up to the last byte.
                QCOMPARE(alleFelder("\"" + wort), QStringLiteral("!")); // no closing quote
            }
        }
    }

    // Only a file whose fields needed both decodings counts as mixed.
    void gemischt_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("gemischt");
        // Adding ASCII fields to either encoding leaves the file unmixed, as the first three rows
        // show.
        QTest::newRow("ASCII only") << QByteArray("\"a\" \"b\"") << false;
        QTest::newRow("UTF-8 and ASCII") << QByteArray("\"B\xC3\xA4r\" \"b\"") << false;
        QTest::newRow("Windows-1252 and ASCII") << QByteArray("\"B\xE4r\" \"b\"") << false;
        QTest::newRow("UTF-8 and Windows-1252") << QByteArray("\"B\xC3\xA4r\" \"B\xE4r\"") << true;
        // Two valid UTF-8 fields and one lone FF are enough: the FF field falls back to
        // Windows-1252 and the file is mixed.
        QTest::newRow("one invalid byte in a UTF-8 file")
            << QByteArray("\"\xC3\xA9t\xC3\xA9\" \"f\xC3\xBCr\" \"\xFF\"") << true;
    }
    void gemischt() {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, gemischt);
        RecordLeser leser(inhalt);
        QByteArrayView feld;
        // Only decoded fields count, so every field is passed through text() before the flag is
        // read.
        while (!leser.amEnde() && leser.feldLesen(feld))
            leser.text(feld);
        QCOMPARE(leser.gemischt(), gemischt);
    }

    // A long field is cut to a number of UTF-16 units, in the encoding of the whole field.
    void textAnfang_data() {
        QTest::addColumn<QByteArray>("feld");
        QTest::addColumn<int>("hoechstens");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("short field whole") << QByteArray("abc") << 5 << "abc";
        QTest::newRow("ASCII cut") << QByteArray("abcdef") << 4 << "abcd";
        QTest::newRow("UTF-8 cut between characters")
            << QByteArray("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4") << 3 << QStringLiteral(u"\u00E4\u00F6\u00FC");
        QTest::newRow("Windows-1252 cut")
            << QByteArray("\xE4\xF6\xFC\xE4\xF6") << 2 << QStringLiteral(u"\u00E4\u00F6");
        // The FF a hundred bytes behind makes the field invalid UTF-8, so even the first two bytes
        // read as Windows-1252: C3 and A4 become U+00C3 and U+00A4.
        QTest::newRow("invalid byte far behind decides the field")
            << QByteArray("\xC3\xA4") + QByteArray(100, 'x') + "\xFF" << 2 << QStringLiteral(u"\u00C3\u00A4");
        // The emoji after a needs a surrogate pair; with a limit of 2 only its high half would
        // fit, so the cut falls before it and one unit is returned.
        QTest::newRow("pair never halved") << QByteArray("a\xF0\x9F\x98\x80\xF0\x9F\x98\x80") << 2 << "a";
        QTest::newRow("nothing") << QByteArray("abc") << 0 << "";
    }
    void textAnfang() {
        QFETCH(QByteArray, feld);
        QFETCH(int, hoechstens);
        QFETCH(QString, erwartet);
        // textAnfang needs no file, so a default-constructed reader serves.
        const RecordLeser leser;
        QCOMPARE(leser.textAnfang(feld, hoechstens), erwartet);
    }

    // A whole line is read in one sweep when it is written as the program writes it; every other shape
    // must read exactly as field by field does. The lines are long enough for the sweep to be tried.
    void zeilen_data() {
        QTest::addColumn<QByteArray>("inhalt");
        // Eight fields in the program's own shape: quoted, one blank between, CR LF at the end,
        // with a UTF-8 word and a comma inside a quote.
        const QByteArray zeile =
            "\"3\" \"\xC3\xA9l\xC3\xA8ve\" \"pupil\" \"f., pl. -s\" \"10\" \"6\" \"2024-11-30\" \"1986-02-13\"\r\n";
        QTest::newRow("as written") << zeile + zeile + zeile;
        QTest::newRow("last line without end") << zeile + zeile + zeile.chopped(2);
        QTest::newRow("LF alone") << zeile + QByteArray(zeile).replace("\r\n", "\n") + zeile;
        QTest::newRow("two blanks") << zeile + QByteArray(zeile).replace("\"10\" \"6\"", "\"10\"  \"6\"") + zeile;
        QTest::newRow("commas") << zeile + QByteArray(zeile).replace("\" \"", "\",\"") + zeile;
        QTest::newRow("tab") << zeile + QByteArray(zeile).replace("\"10\" \"6\"", "\"10\"\t\"6\"") + zeile;
        QTest::newRow("unquoted field") << zeile + QByteArray(zeile).replace("\"10\"", "10,") + zeile;
        QTest::newRow("no blank") << zeile + QByteArray(zeile).replace("\"10\" \"6\"", "\"10\"\"6\"") + zeile;
        // Field-by-field reading ignores line ends, so a middle line of seven or nine fields
        // shifts the later lines; the whole-line read must shift them the same way.
        QTest::newRow("too few fields") << zeile + QByteArray(zeile).replace("\"6\" ", "") + zeile;
        QTest::newRow("too many fields") << zeile + QByteArray(zeile).replace("\"6\" ", "\"6\" \"7\" ") + zeile;
        QTest::newRow("unterminated at the end") << zeile + zeile + "\"3\" \"abc";
        QTest::newRow("blank lines between") << zeile + "\r\n  \r\n" + zeile + zeile;
        QTest::newRow("long field") << zeile + QByteArray(zeile).replace("pupil", QByteArray(150, 'x')) + zeile;
        QTest::newRow("empty fields") << zeile + QByteArray(zeile).replace("\"pupil\" \"f., pl. -s\"", "\"\" \"\"") + zeile;
        QTest::newRow("field of one blank") << zeile + QByteArray(zeile).replace("\"pupil\"", "\" \"") + zeile;
        QTest::newRow("blank fields in a row") << zeile + QByteArray(zeile).replace("\"pupil\" \"f., pl. -s\"", "\" \" \" \"") + zeile;
        QTest::newRow("letter between fields") << zeile + QByteArray(zeile).replace("\"10\" \"6\"", "\"10\"x\"6\"") + zeile;
        QTest::newRow("letter behind the blank") << zeile + QByteArray(zeile).replace("\"10\" \"6\"", "\"10\" x\"6\"") + zeile;
        // Here one line's break is a blank, giving sixteen fields on one line; read by eights it
        // must still come out in the same groups.
        QTest::newRow("lines joined by a blank") << QByteArray(zeile).replace("\r\n", " ") + zeile + zeile;
    }
    void zeilen() {
        QFETCH(QByteArray, inhalt);
        // Eight matches the line length of the rows; 1, 3, 7 and 9 force reads that start or end
        // inside a line.
        const QString einzeln = alleZeilen(inhalt, 8, false);
        QCOMPARE(alleZeilen(inhalt, 8, true), einzeln);
        for (int anzahl : {1, 3, 7, 9})
            QCOMPARE(alleZeilen(inhalt, anzahl, true), alleZeilen(inhalt, anzahl, false));
        // Every quote at every place of the 64-byte blocks the sweep looks at, with room behind the lines
        // for the sweep to be tried on each of them.
        for (int vorne = 0; vorne <= 64; ++vorne) {
            const QByteArray verschoben = QByteArray(vorne, ' ') + inhalt + QByteArray(130, '\n');
            // Nine as well as eight, so the sweep also meets lines whose length it does not match.
            for (int anzahl : {8, 9})
                QCOMPARE(alleZeilen(verschoben, anzahl, true), alleZeilen(verschoben, anzahl, false));
        }
    }

    void dateiversion_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<bool>("gefunden");
        QTest::addColumn<QString>("erstesFeldDanach");
        // A first field containing V marks a header: that field is the version, the second is the
        // head text, and reading then resumes at the next record.
        QTest::newRow("V 3.0 header") << QByteArray("\"V 3.0\" \"k<<>>x\"\r\n\"0\"\r\n") << "V 3.0"
                                      << "k<<>>x" << true << "0";
        QTest::newRow("unknown version kept") << QByteArray("\"V 4.0\" \"\"\r\n") << "V 4.0"
                                              << "" << true << "";
        QTest::newRow("capital V anywhere") << QByteArray("\"xV\" \"h\"\r\n") << "xV"
                                            << "h" << true << "";
        // Without a capital V nothing is consumed: the version defaults to V 1.0 and the first
        // field stays unread, as erstesFeldDanach shows.
        QTest::newRow("lower-case v is no header") << QByteArray("\"v 3.0\" \"h\"\r\n") << "V 1.0"
                                                   << "" << false << "v 3.0";
        QTest::newRow("headerless word") << QByteArray("\"0\" \"casa\"\r\n") << "V 1.0"
                                         << "" << false << "0";
        QTest::newRow("empty file") << QByteArray() << "V 1.0"
                                    << "" << false << "";
        // A lone V field is no header either, since the head field is missing; the reader is left
        // at that field.
        QTest::newRow("one field only") << QByteArray("\"V 3.0\"") << "V 1.0"
                                        << "" << false << "V 3.0";
    }
    void dateiversion() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, version);
        QFETCH(QString, kopf);
        QFETCH(bool, gefunden);
        QFETCH(QString, erstesFeldDanach);
        RecordLeser leser(inhalt);
        const Dateiversion v = DateiversionLesen(leser);
        QCOMPARE(v.version, version);
        QCOMPARE(v.kopf, kopf);
        QCOMPARE(v.gefunden, gefunden);
        QByteArrayView feld;
        // No field left means the header took the whole input, matching an empty expected field.
        if (leser.feldLesen(feld))
            QCOMPARE(leser.text(feld), erstesFeldDanach);
        else
            QVERIFY(erstesFeldDanach.isEmpty());
    }

    void schreiber_data() {
        QTest::addColumn<QStringList>("felder");
        QTest::addColumn<QByteArray>("zeile");
        QTest::newRow("three fields") << QStringList{"a", "b", "c"} << QByteArray("\"a\" \"b\" \"c\"\r\n");
        QTest::newRow("empty field") << QStringList{"", "x"} << QByteArray("\"\" \"x\"\r\n");
        // A double quote becomes an apostrophe, and CR, LF and tab each become one blank, so CR LF
        // turns into two blanks.
        QTest::newRow("quote and breaks replaced")
            << QStringList{"say \"hi\"", "a\r\nb\tc"} << QByteArray("\"say 'hi'\" \"a  b c\"\r\n");
        QTest::newRow("UTF-8 written")
            << QStringList{QStringLiteral(u"\u20AC")} << QByteArray("\"\xE2\x82\xAC\"\r\n");
    }
    void schreiber() {
        QFETCH(QStringList, felder);
        QFETCH(QByteArray, zeile);
        RecordSchreiber s;
        for (const QString& f : felder)
            s.feld(f);
        s.zeileBeenden();
        QCOMPARE(s.daten(), zeile);

        // Reading back what was written must give the same fields after the same replacements, and
        // nothing more.
        RecordLeser leser(s.daten());
        for (const QString& f : felder) {
            QByteArrayView feld;
            QVERIFY(leser.feldLesen(feld));
            QString sauber = f;
            sauber.replace(u'"', u'\'').replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' ');
            QCOMPARE(leser.text(feld), sauber);
        }
        QVERIFY(leser.amEnde());
    }

    void zahlenfeld() {
        RecordSchreiber s;
        // Integers are written as quoted decimal text, sign included.
        s.feld(qint64(-42));
        s.feld(qint64(0));
        s.zeileBeenden();
        QCOMPARE(s.daten(), QByteArray("\"-42\" \"0\"\r\n"));
    }

    void utf8pruefung_data() {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("ascii") << QByteArray("plain ascii text, longer than eight") << true;
        QTest::newRow("two-byte") << QByteArray("\xC3\xA9") << true;
        QTest::newRow("four-byte") << QByteArray("\xF0\x9F\x98\x80") << true;
        QTest::newRow("latin-1 byte") << QByteArray("caf\xE9") << false;
        QTest::newRow("truncated sequence") << QByteArray("ab\xE2\x82") << false;
        // A two-byte form of a value that fits in one byte is overlong and rejected.
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << false;
        // ED A0 80 would encode a UTF-16 surrogate, which UTF-8 may not carry.
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    }
    void utf8pruefung() {
        QFETCH(QByteArray, daten);
        QFETCH(bool, gueltig);
        QCOMPARE(IstGueltigesUtf8(daten), gueltig);
    }

    // The one-pass decoder judges as the check does and, where valid, decodes as Qt does; the rows put
    // sequences on both sides of its sixteen-byte steps.
    void utf8dekodieren_data() {
        QTest::addColumn<QByteArray>("daten");
        const QByteArray sechzehn("0123456789abcdef");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("ascii run") << sechzehn + sechzehn + "xyz";
        QTest::newRow("accent at 15") << QByteArray("0123456789abcde\xC3\xA9") + sechzehn;
        QTest::newRow("accent at 16") << sechzehn + "\xC3\xA9" + sechzehn;
        QTest::newRow("three-byte across 16") << QByteArray("0123456789abcd\xE2\x82\xAC") + sechzehn;
        QTest::newRow("four-byte") << sechzehn + "\xF0\x9F\x98\x80 " + sechzehn;
        QTest::newRow("words") << QByteArray("\xC3\xA9l\xC3\xA8ve, gr\xC3\xBC\xC3\x9F \xC5\x93uf \xC2\xAB" "chaval\xC2\xBB");
        QTest::newRow("latin-1 after a run") << sechzehn + "caf\xE9";
        QTest::newRow("truncated at the end") << sechzehn + "ab\xE2\x82";
        QTest::newRow("lead byte last") << sechzehn + "\xC3";
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") + sechzehn;
        QTest::newRow("surrogate") << sechzehn + "\xED\xA0\x80";
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80");
        QTest::newRow("lone continuation") << QByteArray("a\x80") + sechzehn;
        // Shorter than sixteen: eight bytes at a time, then one by one.
        QTest::newRow("short ascii") << QByteArray("pupil 123");
        QTest::newRow("short, accent in the first eight") << QByteArray("ab\xC3\xA9" "defghij");
        QTest::newRow("short, accent after eight") << QByteArray("abcdefgh\xC3\xA9x");
        QTest::newRow("short, accent across eight") << QByteArray("abcdefg\xC3\xA9xyz");
        QTest::newRow("short, latin-1 after eight") << QByteArray("abcdefghcaf\xE9");
        QTest::newRow("lowest two-byte") << QByteArray("\xC2\x80");
        QTest::newRow("highest two-byte") << QByteArray("\xDF\xBF");
        QTest::newRow("overlong two-byte") << QByteArray("\xC1\xBF");
        QTest::newRow("two-byte lead before ascii") << QByteArray("abc\xC3(def");
        QTest::newRow("two-byte lead before a lead") << QByteArray("abc\xC3\xC3\xA9");
    }
    void utf8dekodieren() {
        QFETCH(QByteArray, daten);
        // UTF-8 never yields more UTF-16 units than bytes, four-byte sequences giving two units,
        // so size + 1 is room enough.
        std::vector<char16_t> ziel(std::size_t(daten.size()) + 1);
        bool nichtAscii = false;
        const qsizetype laenge = Utf8Dekodieren(daten, ziel.data(), &nichtAscii);
        // A negative length reports invalid input, and it must occur exactly when IstGueltigesUtf8
        // rejects the data.
        QCOMPARE(laenge >= 0, IstGueltigesUtf8(daten));
        if (laenge >= 0) {
            QCOMPARE(QString(reinterpret_cast<const QChar*>(ziel.data()), laenge), QString::fromUtf8(daten));
            // nichtAscii must be set exactly when some byte has its top bit set.
            QCOMPARE(nichtAscii, std::any_of(daten.cbegin(), daten.cend(), [](char c) { return c & 0x80; }));
        }
    }

    void windows1252() {
        QByteArray alle;
        // Only the upper half is tested, bytes 0x80 to 0xFF, each decoding to one UTF-16 unit.
        for (int b = 0x80; b <= 0xFF; ++b)
            alle.append(char(b));
        const QString text = Windows1252Dekodieren(alle);
        QCOMPARE(text.size(), 128);
        // 0x80 is the euro sign and 0x9F is Y with diaeresis; 0x81, unassigned in Windows-1252,
        // passes through as U+0081, and 0xE9 matches Latin-1.
        QCOMPARE(text.at(0), QChar(0x20AC));
        QCOMPARE(text.at(0x9F - 0x80), QChar(0x0178));
        QCOMPARE(text.at(0x81 - 0x80), QChar(0x0081));
        QCOMPARE(text.at(0xE9 - 0x80), QChar(0x00E9));
    }
};

QTEST_GUILESS_MAIN(TestRecordLeser)
#include "tst_recordleser.moc"
