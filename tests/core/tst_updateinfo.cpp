/*
 * Tests the reading of an update notice. UpdateInfoZerlegen splits a text at "<<>>" into six
 * fields, and UpdateStandBestimmen compares the version and build found there with the running
 * program's. IstWebAdresse decides whether a download address is an http or https address with a
 * host.
 */
#include "core/updateinfo.h"
#include "core/webadresse.h"

#include <QTest>

class TestUpdateInfo : public QObject {
    Q_OBJECT

private slots:
    void zerlegen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("teile");
        // Six empty strings: the result for any text that does not split into at least six parts.
        const QStringList leer(6);
        QTest::newRow("empty") << "" << leer;
        QTest::newRow("six parts") << "2.7<<>>5300<<>>2024-05-01<<>>3.2<<>>https://x.example/s.zip<<>>Faster"
                                   << QStringList{
                                          "2.7",   "5300", "2024-05-01", "3.2", "https://x.example/s.zip",
                                          "Faster"};
        // The last part loses one trailing CR LF, not all of them.
        QTest::newRow("last part loses one final line break only")
            << "a<<>>b<<>>c<<>>d<<>>e<<>>one\r\ntwo\r\n\r\n"
            << QStringList{"a", "b", "c", "d", "e", "one\r\ntwo\r\n"};
        // Each part loses at most one CR LF at its start and one at its end: "\r\n\r\n" becomes
        // empty, and "\r\n\r\na\r\n" keeps its first pair.
        QTest::newRow("one leading and one trailing CR LF a part")
            << "\r\n\r\na\r\n<<>>\r\nb<<>>c\r\n<<>>\r\n<<>>\r\n\r\n<<>>f"
            << QStringList{"\r\na", "b", "c", "", "", "f"};
        // Only a full CR LF is removed; a bare LF stays part of the text.
        QTest::newRow("a lone LF stays")
            << "\na\n<<>>b<<>>c<<>>d<<>>e<<>>f" << QStringList{"\na\n", "b", "c", "d", "e", "f"};
        QTest::newRow("five parts: no information") << "a<<>>b<<>>c<<>>d<<>>e" << leer;
        QTest::newRow("five separators, the last part empty")
            << "a<<>>b<<>>c<<>>d<<>>e<<>>" << QStringList{"a", "b", "c", "d", "e", ""};
        QTest::newRow("seven parts: the seventh ignored")
            << "a<<>>b<<>>c<<>>d<<>>e<<>>f<<>>g" << QStringList{"a", "b", "c", "d", "e", "f"};
        QTest::newRow("no separator") << "<html><body>Not found</body></html>" << leer;
        // Separators with a character missing or a blank inside are not separators, so the text
        // does not split into six parts.
        QTest::newRow("broken separators") << "a<<>b<>>c<< >>d<<>>e<<>>f" << leer;
        QTest::newRow("separators only") << "<<>><<>><<>><<>><<>>" << QStringList(6);
        // Parsing keeps every part as text, markup and scripts included; checking the address is
        // left to IstWebAdresse.
        QTest::newRow("markup kept as text")
            << "<b>2.7</b><<>>1<<>>2<<>>3<<>>javascript:alert(1)<<>><i>x</i>"
            << QStringList{"<b>2.7</b>", "1", "2", "3", "javascript:alert(1)", "<i>x</i>"};
    }
    void zerlegen() {
        QFETCH(QString, text);
        QFETCH(QStringList, teile);
        const UpdateInfo u = UpdateInfoZerlegen(text);
        QCOMPARE((QStringList{u.version, u.build, u.datum, u.groesse, u.adresse, u.verbesserungen}), teile);
    }

    void stand_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("build");
        QTest::addColumn<int>("stand");
        const int nicht = int(UpdateStand::NichtMoeglich);
        const int kein = int(UpdateStand::KeinUpdate);
        const int neu = int(UpdateStand::UpdateVorhanden);
        // The rows take 2.6b build 5189 as the running program. Any difference reports an update,
        // older ones included, and both are compared as text: a leading zero or a blank makes a
        // difference, while the letter case of the version does not.
        QTest::newRow("this version and build") << "2.6b"
                                                << "5189" << kein;
        QTest::newRow("version case ignored") << "2.6B"
                                              << "5189" << kein;
        QTest::newRow("higher build") << "2.6b"
                                      << "5190" << neu;
        QTest::newRow("lower build") << "2.6b"
                                     << "5000" << neu;
        QTest::newRow("older version") << "2.5"
                                       << "5189" << neu;
        QTest::newRow("newer version") << "2.7"
                                       << "6000" << neu;
        QTest::newRow("build with a leading zero") << "2.6b"
                                                   << "05189" << neu;
        QTest::newRow("build with a blank") << "2.6b"
                                            << " 5189" << neu;
        QTest::newRow("version with a blank") << "2.6b "
                                              << "5189" << neu;
        // Without a version the notice cannot be judged.
        QTest::newRow("no version") << ""
                                    << "5189" << nicht;
    }
    void stand() {
        QFETCH(QString, version);
        QFETCH(QString, build);
        QFETCH(int, stand);
        // The remaining four fields are filler; only version and build decide.
        const QString text = version + "<<>>" + build + "<<>>d<<>>1<<>>http://x.example/a<<>>i";
        QCOMPARE(int(UpdateStandBestimmen(text, UpdateInfoZerlegen(text))), stand);
    }

    // A null text with empty fields gives NichtMoeglich.
    void keinText() { QCOMPARE(UpdateStandBestimmen(QString(), UpdateInfo{}), UpdateStand::NichtMoeglich); }

    void webAdresse_data() {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("web");
        // Only http and https with a host count, and the scheme is compared without case; file,
        // javascript, ftp, a missing host, a relative address or an empty one do not.
        QTest::newRow("http") << "http://x.example/a.zip" << true;
        QTest::newRow("https") << "https://x.example/a.zip" << true;
        QTest::newRow("scheme in capitals") << "HTTPS://x.example/a.zip" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://x.example/a.zip" << false;
        QTest::newRow("no host") << "http:///a.zip" << false;
        QTest::newRow("relative") << "a.zip" << false;
        QTest::newRow("empty") << "" << false;
    }
    void webAdresse() {
        QFETCH(QString, adresse);
        QFETCH(bool, web);
        // StrictMode makes QUrl mark malformed input invalid instead of repairing it.
        QCOMPARE(IstWebAdresse(QUrl(adresse, QUrl::StrictMode)), web);
    }
};

QTEST_APPLESS_MAIN(TestUpdateInfo)
#include "tst_updateinfo.moc"
