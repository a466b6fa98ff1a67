/*
 * Checks the ini reader and writer against files written byte for byte into a fresh test
 * directory. The rows cover how sections and keys are matched, how values are cleaned and decoded,
 * which line ends are accepted and kept, and where a new key or section lands. Further slots cover
 * oversized, missing and unwritable files. Each test writes its input with dateiSchreiben, calls
 * ReadIniValue, WriteIniValue or IniDatei, and compares the result, or the raw bytes read back
 * with inhalt.
 */
#include "core/inidatei.h"
#include "testenv.h"

#include <QFile>
#include <QTest>

namespace {

// Opening WriteOnly truncates any earlier file, and the bytes go out exactly as given, so the
// rows' line ends and encodings reach the reader unchanged.
void dateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    // A file that can't be opened reads as empty bytes, so a comparison after a failed write still
    // runs.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestIniDatei : public QObject {
    Q_OBJECT

private slots:
    void lesen_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("erwartet"); // default is "DEF"
        // One file serves most rows: CRLF lines, an empty value, a padded key and value, a quoted
        // value, and a second section that repeats the same key.
        const QByteArray normal = "[Definitions]\r\nMaxWordsPerUnit=700\r\nEmpty=\r\n"
                                  "  Spaced  =  a b  \r\nQuoted=\"x y\"\r\n[Other]\r\nMaxWordsPerUnit=1\r\n";
        QTest::newRow("plain") << normal << "Definitions"
                               << "MaxWordsPerUnit"
                               << "700";
        // Both the section and the key are compared without regard to case.
        QTest::newRow("section and key ignore case") << normal << "DEFINITIONS"
                                                     << "maxwordsperunit"
                                                     << "700";
        QTest::newRow("other section") << normal << "Other"
                                       << "MaxWordsPerUnit"
                                       << "1";
        // An empty value is not returned as such; the default comes back, as it does for a missing
        // key.
        QTest::newRow("empty value reads as default") << normal << "Definitions"
                                                      << "Empty"
                                                      << "DEF";
        QTest::newRow("missing key") << normal << "Definitions"
                                     << "Nope"
                                     << "DEF";
        QTest::newRow("missing section") << normal << "Nope"
                                         << "MaxWordsPerUnit"
                                         << "DEF";
        QTest::newRow("blanks trimmed") << normal << "Definitions"
                                        << "Spaced"
                                        << "a b";
        QTest::newRow("quotes removed") << normal << "Definitions"
                                        << "Quoted"
                                        << "x y";
        // The earliest match wins across case: k=1 beats K=2 in the same section, and also beats
        // k=3 in the later section [a], which matches A as well.
        QTest::newRow("first match wins") << QByteArray("[A]\nk=1\nK=2\n[a]\nk=3\n") << "A"
                                          << "k"
                                          << "1";
        QTest::newRow("LF line ends") << QByteArray("[A]\nk=v\n") << "A"
                                      << "k"
                                      << "v";
        // A key before the first section header belongs to no section and is not found in A.
        QTest::newRow("key outside any section") << QByteArray("k=v\n[A]\n") << "A"
                                                 << "k"
                                                 << "DEF";
        QTest::newRow("UTF-8 text") << QByteArray("[A]\nk=\xc3\xa7\xc3\x87\n") << "A"
                                    << "k" << QString::fromUtf8("çÇ");
        // Bytes that are not valid UTF-8 are read as a single-byte code page, and the next row
        // shows it is Windows-1252: 0x9C, 0x8C and 0x80 must give letters and the euro sign, not
        // control codes.
        QTest::newRow("single-byte text") << QByteArray("[A]\nk=\xe7\xc7\n") << "A"
                                          << "k" << QString::fromUtf8("çÇ");
        QTest::newRow("Windows single-byte text") << QByteArray("[A]\nk=\x9c\x8c\x80\n") << "A"
                                                  << "k" << QString::fromUtf8("œŒ€");
        // A bare CR ends a line too, and CRLF, LF and CR may be mixed in one file.
        QTest::newRow("CR line ends") << QByteArray("[A]\rk=v\rx=1\r") << "A"
                                      << "k"
                                      << "v";
        QTest::newRow("CR LF, LF and CR mixed") << QByteArray("[B]\r\nk=1\n[A]\rj=2\r\nk=v\r") << "A"
                                                << "k"
                                                << "v";
        // A 300-character value comes back cut to 254 characters.
        QTest::newRow("254 characters at most") << "[A]\nk=" + QByteArray(300, 'x') + "\n"
                                                << "A"
                                                << "k" << QString(254, 'x');
    }
    void lesen() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, abschnitt);
        QFETCH(QString, schluessel);
        QFETCH(QString, erwartet);
        // Each row gets its own TestEnv, so no file from an earlier row is read.
        TestEnv env;
        dateiSchreiben(env.pfad("Morvquil.ini"), datei);
        QCOMPARE(ReadIniValue(env.pfad("Morvquil.ini"), abschnitt, schluessel, "DEF"), erwartet);
    }

    // For reading, a missing file is not an error: the default is returned.
    void fehlendeDateiGibtVorgabe() {
        TestEnv env;
        QCOMPARE(ReadIniValue(env.pfad("fehlt.ini"), "A", "k", "DEF"), QString("DEF"));
    }

    void schreiben_data() {
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QByteArray>("nachher");
        // With no file, the writer creates one with LF line ends, the section header and the pair.
        QTest::newRow("new file") << QByteArray() << "Morvellanquist"
                                  << "AppVersion"
                                  << "2.6b" << QByteArray("[Morvellanquist]\nAppVersion=2.6b\n");
        // Replacing matches the key without regard to case and writes it in the caller's spelling;
        // comments, other keys and CRLF line ends are left as they were.
        QTest::newRow("replace keeps the rest")
            << QByteArray("; note\r\n[A]\r\nx=1\r\nK=old\r\ny=2\r\n") << "a"
            << "k"
            << "new" << QByteArray("; note\r\n[A]\r\nx=1\r\nk=new\r\ny=2\r\n");
        // A new key goes after the last entry of its section, before the blank line that separates
        // the next section.
        QTest::newRow("append to its section") << QByteArray("[A]\nx=1\n\n[B]\ny=2\n") << "A"
                                               << "z"
                                               << "3" << QByteArray("[A]\nx=1\nz=3\n\n[B]\ny=2\n");
        // A missing section is appended after a blank line.
        QTest::newRow("new section at the end") << QByteArray("[A]\nx=1\n") << "B"
                                                << "y"
                                                << "2" << QByteArray("[A]\nx=1\n\n[B]\ny=2\n");
        // An added line takes the file's own line end, here CR.
        QTest::newRow("CR line ends kept") << QByteArray("[A]\rx=1\r") << "A"
                                           << "k"
                                           << "v" << QByteArray("[A]\rx=1\rk=v\r");
        QTest::newRow("key and value trimmed") << QByteArray() << "A"
                                               << "  k "
                                               << "  v w  " << QByteArray("[A]\nk=v w\n");
    }
    void schreiben() {
        QFETCH(QByteArray, vorher);
        QFETCH(QString, abschnitt);
        QFETCH(QString, schluessel);
        QFETCH(QString, wert);
        QFETCH(QByteArray, nachher);
        TestEnv env;
        const QString pfad = env.pfad("Morvquil.ini");
        // An empty before value means no file is created, which the new-file row relies on.
        if (!vorher.isEmpty())
            dateiSchreiben(pfad, vorher);
        // The write must report success before its bytes are compared.
        QVERIFY(WriteIniValue(pfad, abschnitt, schluessel, wert));
        QCOMPARE(inhalt(pfad), nachher);
    }

    // Far beyond any real size: read as empty, never written.
    void zuGross() {
        TestEnv env;
        const QString pfad = env.pfad("Morvquil.ini");
        // Eight bytes of content plus MaxGroesse padding exceed MaxGroesse by 8. The file then
        // counts as damaged, reads as the default, refuses the write and keeps every byte.
        const QByteArray datei = "[A]\nk=1\n" + QByteArray(IniDatei::MaxGroesse, ';');
        dateiSchreiben(pfad, datei);
        QCOMPARE(IniDatei(pfad).zustand(), IniDatei::Zustand::Beschaedigt);
        QCOMPARE(ReadIniValue(pfad, "A", "k", "DEF"), QString("DEF"));
        QVERIFY(!WriteIniValue(pfad, "A", "k", "2"));
        QCOMPARE(inhalt(pfad), datei);

        // The same content padded to exactly MaxGroesse bytes is still read, so a file of exactly
        // the limit is accepted.
        const QByteArray grenze = "[A]\nk=1\n" + QByteArray(IniDatei::MaxGroesse - 8, ';');
        dateiSchreiben(pfad, grenze);
        QCOMPARE(ReadIniValue(pfad, "A", "k", "DEF"), QString("1"));
    }

    void nichtSchreibbar() {
        TestEnv env;
        // A path in a folder that doesn't exist can't be written, and WriteIniValue returns false.
        QVERIFY(!WriteIniValue(env.pfad("fehlt/Morvquil.ini"), "A", "k", "v"));
        const QString pfad = env.pfad("Morvquil.ini");
        dateiSchreiben(pfad, "[A]\nk=1\n");
        // With only read permission the write fails and the stored value stays 1.
        QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        QVERIFY(!WriteIniValue(pfad, "A", "k", "2"));
        QCOMPARE(ReadIniValue(pfad, "A", "k", ""), QString("1"));
    }
};

QTEST_GUILESS_MAIN(TestIniDatei)
#include "tst_inidatei.moc"
