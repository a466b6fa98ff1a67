#include "testserver.h"
#include "widgets/frmdownload.h"
#include "widgets/herunterladen.h"
#include "widgets/internettext.h"

#include "../quiz/quiztest.h"
#include "appfixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

namespace {

using Antwort = TestServer::Antwort;

// What one fetch of the address reports, waiting at most 5 s.
QString laden(InternetText& abruf, const QString& adresse) {
    QSignalSpy spy(&abruf, &InternetText::geladen);
    abruf.InternetTextLaden(adresse);
    if (!spy.wait(5000))
        return QStringLiteral("<no answer>");
    return spy.first().first().toString();
}

QByteArray muster(qsizetype n) {
    QByteArray b(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char('a' + i % 23);
    return b;
}

QStringList dateien(const QString& ordner) {
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A file size limit for the test process: writing past it fails as on a full disk.
class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &alt_);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigrenze() { setrlimit(RLIMIT_FSIZE, &alt_); }

private:
    rlimit alt_{};
};

// The test program started as "--herunterladen <address> <target>" downloads until it is killed.
int downloadBisZumAbbruch(const QString& adresse, const QString& ziel) {
    Herunterladen h;
    QObject::connect(&h, &Herunterladen::beendet, QCoreApplication::instance(),
                     [] { QCoreApplication::exit(1); });
    if (!h.starten(QUrl(adresse), ziel))
        return 1;
    return QCoreApplication::exec();
}

} // namespace

class TestInternetText : public QObject {
    Q_OBJECT

private slots:
    void text_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QString>("text");
        const QByteArray info = "2.7<<>>5300<<>>2024-05-01<<>>3.2<<>>http://x.example/s.zip<<>>Faster\r\n";
        QTest::newRow("update text") << Antwort{200, info} << QString::fromLatin1(info);
        QTest::newRow("read as Windows-1252")
            << Antwort{200, "caf\xe9 \x80 \x93x\x94"} << u"caf\u00e9 \u20ac \u201cx\u201d"_qs;
        QTest::newRow("404") << Antwort{404, info} << "";
        QTest::newRow("500") << Antwort{500, info} << "";
        QTest::newRow("empty body") << Antwort{200, ""} << "";
        const QByteArray gross = muster(InternetText::Hoechstgroesse);
        QTest::newRow("exactly the cap, in many pieces") << Antwort{200, gross} << QString::fromLatin1(gross);
        QTest::newRow("one byte over the cap") << Antwort{200, gross + "x"} << "";
        QTest::newRow("10 MB") << Antwort{200, muster(10 << 20)} << "";
        Antwort stroemend{200, muster(10 << 20)};
        stroemend.ohneLaenge = true;
        QTest::newRow("10 MB without a length") << stroemend << "";
        QTest::newRow("binary garbage") << Antwort{200, QByteArray("\x00\x01\xff\xfe<<>", 7)}
                                        << QString::fromUtf16(u"\u0000\u0001\u00ff\u00fe<<>", 7);
    }
    void text() {
        QFETCH(Antwort, antwort);
        TestServer server;
        server.setze("/UpdateInfo.txt", antwort);
        InternetText abruf;
        QTEST(laden(abruf, server.url("/UpdateInfo.txt")), "text");
    }

    void immerVomServer() {
        TestServer server;
        server.setze("/u", Antwort{200, "a", "Cache-Control: max-age=3600\r\n"});
        InternetText abruf;
        QCOMPARE(laden(abruf, server.url("/u")), "a");
        server.setze("/u", Antwort{200, "b"});
        QCOMPARE(laden(abruf, server.url("/u")), "b");
        QCOMPARE(server.anfragen("/u"), 2);
        QVERIFY(server.letzteAnfrage.toLower().contains("cache-control: no-cache"));
    }

    void umleitung_data() {
        QTest::addColumn<QByteArray>("ziel");
        QTest::addColumn<QString>("text");
        QTest::newRow("to http on the same server") << QByteArray("/neu") << "neu";
        QTest::newRow("to a file") << QByteArray("file:///etc/passwd") << "";
        QTest::newRow("to javascript") << QByteArray("javascript:alert(1)") << "";
    }
    void umleitung() {
        QFETCH(QByteArray, ziel);
        TestServer server;
        server.setze("/alt", Antwort{302, "", "Location: " + ziel + "\r\n"});
        server.setze("/neu", Antwort{200, "neu"});
        InternetText abruf;
        QTEST(laden(abruf, server.url("/alt")), "text");
    }

    void nurWebAdressen_data() {
        QTest::addColumn<QString>("adresse");
        QTest::newRow("file") << "file:///etc/hostname";
        QTest::newRow("javascript") << "javascript:alert(1)";
        QTest::newRow("empty") << "";
        QTest::newRow("no host") << "http:///UpdateInfo.txt";
    }
    void nurWebAdressen() {
        QFETCH(QString, adresse);
        InternetText abruf;
        QSignalSpy spy(&abruf, &InternetText::geladen);
        abruf.InternetTextLaden(adresse);
        QCOMPARE(spy.count(), 0); // reports after the call, as a fetch would
        QVERIFY(spy.wait(2000));
        QCOMPARE(spy.first().first().toString(), QString());
        QVERIFY(!abruf.laeuft());
    }

    void keinServer() {
        quint16 port = 0;
        {
            QTcpServer frei;
            frei.listen(QHostAddress::LocalHost);
            port = frei.serverPort();
        }
        InternetText abruf;
        QCOMPARE(laden(abruf, QStringLiteral("http://127.0.0.1:%1/UpdateInfo.txt").arg(port)), QString());
    }

    void zeitlimit() {
        TestServer server;
        server.setze("/u", Antwort::schweigend());
        InternetText abruf;
        abruf.setzeZeitlimit(300);
        QElapsedTimer uhr;
        uhr.start();
        QCOMPARE(laden(abruf, server.url("/u")), QString());
        QVERIFY(uhr.elapsed() >= 250);
        QVERIFY(uhr.elapsed() < 3000);
        QCOMPARE(InternetText::StandardZeitlimit, 10000);
    }

    // A server that sends a little and then nothing more also ends at the limit.
    void zeitlimitMitten() {
        TestServer server;
        server.setze("/u", Antwort::stockend(muster(1000), 10));
        InternetText abruf;
        abruf.setzeZeitlimit(300);
        QCOMPARE(laden(abruf, server.url("/u")), QString());
    }

    void abbrechenMeldetNichts() {
        TestServer server;
        server.setze("/u", Antwort::spaet("spaet", 200));
        InternetText abruf;
        QSignalSpy spy(&abruf, &InternetText::geladen);
        abruf.InternetTextLaden(server.url("/u"));
        QTRY_COMPARE(server.anfragen("/u"), 1);
        abruf.abbrechen();
        QVERIFY(!abruf.laeuft());
        QTest::qWait(400);
        QCOMPARE(spy.count(), 0);
    }

    void neuerAbrufErsetztAlten() {
        TestServer server;
        server.setze("/alt", Antwort::spaet("alt", 200));
        server.setze("/neu", Antwort{200, "neu"});
        InternetText abruf;
        QSignalSpy spy(&abruf, &InternetText::geladen);
        abruf.InternetTextLaden(server.url("/alt"));
        QTRY_COMPARE(server.anfragen("/alt"), 1);
        abruf.InternetTextLaden(server.url("/neu"));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
        QTest::qWait(400); // longer than the old answer takes: it never comes
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), "neu");
    }

    // --- the download ---

    void download() {
        AppFixture f;
        TestServer server;
        const QByteArray inhalt = muster(300 * 1024);
        server.setze("/Morvellanquist27.zip", Antwort{200, inhalt});
        const QString ordner = f.env.pfad("dl");
        QDir().mkpath(ordner);
        QString vorschlag;
        DownloadStarten(f.st, server.url("/Morvellanquist27.zip"), nullptr, [&](const QString& v) {
            vorschlag = v;
            return ordner + "/neu.zip";
        });
        QVERIFY(vorschlag.endsWith("/Morvellanquist27.zip"));
        QFile datei(ordner + "/neu.zip");
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), inhalt);
        QCOMPARE(dateien(ordner), QStringList{"neu.zip"});
        QCOMPARE(f.ui.meldungen.size(), 0);
    }

    void downloadErsetztErstAmEnde() {
        AppFixture f;
        TestServer server;
        server.setze("/a.zip", Antwort{200, "neu"});
        const QString ziel = f.env.pfad("a.zip");
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        alt.close();
        DownloadStarten(f.st, server.url("/a.zip"), nullptr, [&](const QString&) { return ziel; });
        QVERIFY(alt.open(QIODevice::ReadOnly));
        QCOMPARE(alt.readAll(), "neu");
    }

    // A download killed on the way leaves the target as it was and only the hidden temporary file of every
    // save beside it; the next download to that target removes it.
    void nachAbschussNeuGeladen() {
        AppFixture f;
        TestServer server;
        server.setze("/a.zip", Antwort::stockend(muster(100000), 1000));
        const QString ordner = f.env.pfad("dl");
        QDir().mkpath(ordner);
        const QString ziel = ordner + "/a.zip";
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        alt.close();
        const QString rest = ordner + "/.a.zip.morvquil-tmp";
        QProcess kind;
        kind.start(QCoreApplication::applicationFilePath(), {"--herunterladen", server.url("/a.zip"), ziel});
        QVERIFY2(QTest::qWaitFor([&] { return QFileInfo(rest).size() == 1000; }, 20000),
                 kind.readAllStandardError().constData());
        kind.kill();
        QVERIFY(kind.waitForFinished(5000));
        QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
        QCOMPARE(dateien(ordner), (QStringList{".a.zip.morvquil-tmp", "a.zip"}));

        const QByteArray inhalt = muster(300 * 1024);
        server.setze("/a.zip", Antwort{200, inhalt});
        DownloadStarten(f.st, server.url("/a.zip"), nullptr, [&](const QString&) { return ziel; });
        QCOMPARE(f.ui.meldungen.size(), 0);
        QCOMPARE(dateien(ordner), QStringList{"a.zip"});
        QVERIFY(alt.open(QIODevice::ReadOnly));
        QCOMPARE(alt.readAll(), inhalt);
    }

    void nichtGestartet_data() {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("ziel"); // relative to the test folder
        QTest::addColumn<bool>("gefragt");
        QTest::newRow("file address") << "file:///etc/hostname"
                                      << "x" << false;
        QTest::newRow("javascript address") << "javascript:alert(1)"
                                            << "x" << false;
        QTest::newRow("empty address") << ""
                                       << "x" << false;
        QTest::newRow("folder missing") << "/a.zip"
                                        << "fehlt/a.zip" << true;
        QTest::newRow("target is a folder") << "/a.zip"
                                            << "ordner" << true;
    }
    void nichtGestartet() {
        QFETCH(QString, adresse);
        QFETCH(QString, ziel);
        QFETCH(bool, gefragt);
        AppFixture f;
        TestServer server;
        server.setze("/a.zip", Antwort{200, "inhalt"});
        QDir().mkpath(f.env.pfad("ordner"));
        bool zielGefragt = false;
        DownloadStarten(f.st, adresse.startsWith('/') ? server.url(adresse) : adresse, nullptr,
                        [&](const QString&) {
                            zielGefragt = true;
                            return f.env.pfad(ziel);
                        });
        QCOMPARE(zielGefragt, gefragt);
        QCOMPARE(f.ui.meldungen.size(), 1);
        QCOMPARE(f.ui.meldungen[0].text, "Download couldn't be started.");
        QCOMPARE(f.ui.meldungen[0].stil, 16);
        QCOMPARE(f.ui.meldungen[0].titel, "Error");
        QCOMPARE(server.anfragen("/a.zip"), 0);
        QVERIFY(!QFile::exists(f.env.pfad("fehlt")));
        QCOMPARE(dateien(f.env.pfad("ordner")), QStringList());
    }

    void zielAbgelehnt() {
        AppFixture f;
        TestServer server;
        server.setze("/a.zip", Antwort{200, "inhalt"});
        DownloadStarten(f.st, server.url("/a.zip"), nullptr, [](const QString&) { return QString(); });
        QCOMPARE(f.ui.meldungen.size(), 0);
        QCOMPARE(server.anfragen("/a.zip"), 0);
    }

    void gescheitert_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QString>("grund");
        QTest::newRow("404") << Antwort{404, "weg"} << "The server answered 404 Not Found.";
        QTest::newRow("500") << Antwort{500, "kaputt"} << "The server answered 500 Internal Server Error.";
        QTest::newRow("redirect to a file")
            << Antwort{302, "", "Location: file:///etc/hostname\r\n"}
            << "The server sent the download on to an address that is not http or https.";
    }
    void gescheitert() {
        QFETCH(Antwort, antwort);
        QFETCH(QString, grund);
        AppFixture f;
        TestServer server;
        server.setze("/a.zip", antwort);
        const QString ordner = f.env.pfad("dl");
        QDir().mkpath(ordner);
        DownloadStarten(f.st, server.url("/a.zip"), nullptr,
                        [&](const QString&) { return ordner + "/a.zip"; });
        QCOMPARE(f.ui.meldungen.size(), 1);
        QCOMPARE(f.ui.meldungen[0].text, "Download couldn't be finished: " + grund);
        QCOMPARE(f.ui.meldungen[0].stil, 16);
        QCOMPARE(f.ui.meldungen[0].titel, "Error");
        QCOMPARE(dateien(ordner), QStringList());
    }

    void abgebrochen() {
        AppFixture f;
        TestServer server;
        server.setze("/a.zip", Antwort::stockend(muster(100000), 1000));
        const QString ziel = f.env.pfad("a.zip");
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        alt.close();
        QString gezeigt;
        auto wache = beimDialog("frmDownload", [&](QDialog* d) {
            auto* bytes = d->findChild<QLabel*>("lblBytes");
            (void)QTest::qWaitFor([&] { return bytes->text() == "1,000 of 100,000 bytes"; }, 3000);
            gezeigt = bytes->text();
            d->findChild<QPushButton*>("cmdCancel")->click();
        });
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        DownloadStarten(f.st, server.url("/a.zip"), nullptr, [&](const QString&) { return ziel; });
        QLocale::setDefault(QLocale::c());
        QVERIFY(wache->gekommen());
        QCOMPARE(gezeigt, "1,000 of 100,000 bytes");
        QCOMPARE(f.ui.meldungen.size(), 0);
        QVERIFY(alt.open(QIODevice::ReadOnly));
        QCOMPARE(alt.readAll(), "alt"); // the earlier file under the chosen name stays as it was
        QCOMPARE(dateien(f.env.pfad()), QStringList{"a.zip"});
    }

    void bytesText_data() {
        QTest::addColumn<qint64>("empfangen");
        QTest::addColumn<qint64>("gesamt");
        QTest::addColumn<QString>("text");
        QTest::newRow("total known") << qint64(1234) << qint64(5678901) << "1,234 of 5,678,901 bytes";
        QTest::newRow("total unknown") << qint64(1234) << qint64(-1) << "1,234 bytes";
        QTest::newRow("beyond 4 GB") << qint64(5000000000) << qint64(6000000000)
                                     << "5,000,000,000 of 6,000,000,000 bytes";
    }
    void bytesText() {
        QFETCH(qint64, empfangen);
        QFETCH(qint64, gesamt);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString text = FrmDownload::BytesText(empfangen, gesamt);
        QLocale::setDefault(QLocale::c());
        QTEST(text, "text");
    }

    // The download class on its own: a stalled server and a full disk end it with a reason and leave
    // nothing behind.
    void stillstand() {
        TestEnv env;
        TestServer server;
        server.setze("/a.zip", Antwort::stockend(muster(5000), 1000));
        Herunterladen h;
        h.setzeZeitlimit(300);
        QSignalSpy spy(&h, &Herunterladen::beendet);
        QVERIFY(h.starten(QUrl(server.url("/a.zip")), env.pfad("a.zip")));
        QVERIFY(spy.wait(3000));
        QCOMPARE(spy.first().first().value<Herunterladen::Ende>(), Herunterladen::Ende::Fehler);
        QCOMPARE(h.fehler(), "The server stopped answering.");
        QCOMPARE(dateien(env.pfad()), QStringList());
        QCOMPARE(Herunterladen::StandardZeitlimit, 10000);
    }

    void platteVoll() {
        TestEnv env;
        TestServer server;
        server.setze("/a.zip", Antwort{200, muster(400 * 1024)});
        Herunterladen h;
        QSignalSpy spy(&h, &Herunterladen::beendet);
        {
            Dateigrenze grenze(64 * 1024);
            QVERIFY(h.starten(QUrl(server.url("/a.zip")), env.pfad("a.zip")));
            QVERIFY(spy.wait(5000));
        }
        QCOMPARE(spy.first().first().value<Herunterladen::Ende>(), Herunterladen::Ende::Fehler);
        QVERIFY2(h.fehler().startsWith("The file could not be "), qPrintable(h.fehler()));
        QCOMPARE(dateien(env.pfad()), QStringList());
    }
};

int main(int argc, char* argv[]) {
    if (argc == 4 && qstrcmp(argv[1], "--herunterladen") == 0) {
        QCoreApplication app(argc, argv);
        return downloadBisZumAbbruch(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestInternetText t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "tst_internettext.moc"
