/*
 * Tests the fetch of the update text (InternetText), the download to a file (Herunterladen) and
 * the streaming fetch under both (WebAbruf) against loopback servers whose answers are set per
 * path, many of them broken or hostile on purpose. Most tests come in pairs: a `_data` slot fills
 * a table of rows and the slot of the same name runs once per row with a fresh server, target
 * folder and fetcher. The helpers before the class build bodies (gzip, zlib, raw deflate,
 * chunked), set up redirect chains and lower the file size limit. `main` doubles as a child
 * process that downloads until it is killed, so that a test can kill a download mid-way.
 */
#include "core/dateischreiben.h"
#include "net/herunterladen.h"
#include "net/internettext.h"
#include "net/webabruf.h"
#include "nettest.h"
#include "testenv.h"
#include "wartefrist.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <csignal>
#include <vector>
#include <zlib.h>

namespace {

using Antwort = TestServer::Antwort;

// What one fetch of the address reports.
QString laden(InternetText& abruf, const QString& adresse) {
    // The spy is made before the call, so a report that comes at once or later from the event loop
    // is caught alike.
    QSignalSpy spy(&abruf, &InternetText::geladen);
    abruf.InternetTextLaden(adresse);
    // A timeout gives a marker that no row expects, so a missing report fails the comparison
    // instead of passing as an empty text.
    if (!spy.wait(Wartefrist))
        return QStringLiteral("<no answer>");
    // The first argument of the first report: the text, "" when the fetch failed, with `fehler()`
    // saying why.
    return spy.first().first().toString();
}

// `teil` `mal` times over, compressed as gzip (or as zlib, the form "deflate" names), in pieces so that a
// bomb needs no memory of its unpacked size.
QByteArray gepackt(const QByteArray& teil, int mal = 1, bool gzip = true) {
    // Zero-initialised so that zalloc, zfree and opaque are null and zlib uses its own allocator.
    z_stream z{};
    // windowBits 31 (15 + 16) writes a gzip header and trailer, 15 the two-byte zlib head and
    // Adler-32 checksum.
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzip ? 31 : 15, 8, Z_DEFAULT_STRATEGY);
    QByteArray aus;
    std::vector<unsigned char> puffer(1 << 16);
    // The same input is fed `mal` times into one stream and only the last round finishes it: 1 MiB
    // of zeros with `mal` 64 gives one gzip stream that unpacks to 64 MiB while only 1 MiB is ever
    // held unpacked.
    for (int i = 0; i < mal; ++i) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(teil.constData()));
        z.avail_in = uInt(teil.size());
        const int art = i + 1 == mal ? Z_FINISH : Z_NO_FLUSH;
        int rc = Z_OK;
        // Drains the output: a buffer filled to the last byte may leave more pending, and a
        // finishing round must go on until zlib reports the stream's end.
        do {
            z.next_out = puffer.data();
            z.avail_out = uInt(puffer.size());
            rc = deflate(&z, art);
            // Only the bytes written this round: the buffer's size less what is still free in it.
            aus.append(reinterpret_cast<const char*>(puffer.data()), qsizetype(puffer.size() - z.avail_out));
        } while (z.avail_out == 0 || (art == Z_FINISH && rc != Z_STREAM_END));
    }
    deflateEnd(&z);
    return aus;
}

// Raw deflate, as some servers send it: the zlib stream without its two-byte head and checksum.
QByteArray rohGepackt(const QByteArray& teil) {
    // A zlib stream is a two-byte head, the deflate data and a four-byte checksum; cutting both
    // ends leaves the raw deflate data, six bytes shorter than `gepackt(teil, 1, false)`.
    return gepackt(teil, 1, false).mid(2).chopped(4);
}

// `body` in chunks of `groesse` bytes, as the chunked transfer coding sends it.
QByteArray inStuecken(const QByteArray& body, qsizetype groesse = 1000) {
    QByteArray roh;
    // Sizes in hexadecimal, the last chunk possibly shorter: 2500 bytes in chunks of 1000 give
    // sizes 3e8, 3e8 and 1f4. An empty body gives only the closing chunk.
    for (qsizetype i = 0; i < body.size(); i += groesse)
        roh += QByteArray::number(std::min(groesse, body.size() - i), 16) + "\r\n" + body.mid(i, groesse) +
               "\r\n";
    // The zero-size chunk ends the body, followed by an empty trailer.
    return roh + "0\r\n\r\n";
}

Antwort gepackteAntwort(QByteArray body, const QByteArray& kodierung = "gzip") {
    // The server still adds Content-Length, counting the compressed bytes.
    return Antwort{200, std::move(body), "Content-Encoding: " + kodierung + "\r\n"};
}

QByteArray inhalt(const QString& pfad) {
    QFile datei(pfad);
    // An unreadable file yields a marker, so it can't pass for an expected empty content.
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<missing>");
}

void schreiben(const QString& pfad, const QByteArray& bytes) {
    QFile datei(pfad);
    // Failures are not reported; the tests compare what the file holds afterwards.
    if (datei.open(QIODevice::WriteOnly))
        datei.write(bytes);
}

// A file size limit for the test process: writing past it fails as on a full disk.
class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t bytes) {
        // Ignored first: with the default action the process would be killed when a write passes
        // the limit, whereas ignored it makes the write fail with EFBIG as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &alt_);
        rlimit neu = alt_;
        // Only the soft limit is lowered, so the old one can be set again.
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    // Restores the limit the process had, so later tests can write freely.
    ~Dateigrenze() { setrlimit(RLIMIT_FSIZE, &alt_); }

private:
    rlimit alt_{};
};

// A chain of redirects from /h0: each entry is the Location of one hop, "@" standing for the server's own
// address; an entry "/h0" makes a loop. The last hop's target /ende answers "ende".
// Each answer comes `verzoegerung` ms after its request.
void umleitungenSetzen(TestServer& server, const QByteArrayList& ziele, int verzoegerung = 0) {
    const QByteArray selbst = server.url(QString()).toUtf8();
    // One round more than there are entries: the last sets /ende.
    for (qsizetype i = 0; i <= ziele.size(); ++i) {
        QByteArray ziel = ziele.value(i);
        ziel.replace('@', selbst);
        Antwort a =
            i < ziele.size() ? Antwort{302, "moved", "Location: " + ziel + "\r\n"} : Antwort{200, "ende"};
        a.verzoegerung = verzoegerung;
        server.setze(i < ziele.size() ? "/h" + QByteArray::number(i) : "/ende", a);
    }
}

QByteArrayList kette(int hops) {
    QByteArrayList ziele;
    // Alternates relative and absolute targets: kette(3) gives "/h1", "@/h2", "/ende", three
    // redirects in all; kette(1) gives only "/ende", one redirect.
    for (int i = 1; i < hops; ++i)
        ziele << (i % 2 ? "/h" : "@/h") + QByteArray::number(i);
    return ziele << "/ende";
}

// The test program started as "--herunterladen <address> <target>" downloads until it is killed.
int downloadBisZumAbbruch(const QString& adresse, const QString& ziel) {
    Herunterladen h;
    // Ending of its own exits with 1 and normally, so a child that finishes instead of being
    // killed fails the parent's check for a crash exit.
    QObject::connect(&h, &Herunterladen::beendet, QCoreApplication::instance(),
                     [] { QCoreApplication::exit(1); });
    // A refused start ends the child at once with the same code.
    if (!h.starten(QUrl(adresse), ziel))
        return 1;
    return QCoreApplication::exec();
}

} // namespace

// Each slot tests one behaviour; the table slots name in each row what is sent and the text or
// reason expected.
class TestInternetText : public QObject {
    Q_OBJECT

private slots:
    void text_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fehler"); // why the text is ""
        // The update text's form, fields parted by "<<>>", is passed through as it is.
        const QByteArray info = "2.7<<>>5300<<>>2024-05-01<<>>3.2<<>>http://x.example/s.zip<<>>Faster\r\n";
        const QString zuGross = "The answer is larger than 64 KB.";
        QTest::newRow("update text") << Antwort{200, info} << QString::fromLatin1(info) << "";
        // Bytes 0x80, 0x93 and 0x94 are the euro sign and curly quotes in Windows-1252, where
        // Latin-1 would give control characters; 0xe9 is é in both.
        QTest::newRow("read as Windows-1252")
            << Antwort{200, "caf\xe9 \x80 \x93x\x94"} << u"caf\u00e9 \u20ac \u201cx\u201d"_qs << "";
        QTest::newRow("404") << Antwort{404, info} << ""
                             << "The server answered 404 Not Found.";
        QTest::newRow("500") << Antwort{500, info} << ""
                             << "The server answered 500 Internal Server Error.";
        // An empty body is an empty text with no failure: for the update text, unlike the
        // download, empty is not an error.
        QTest::newRow("empty body") << Antwort{200, ""} << ""
                                    << "";
        // The cap and one byte past it: exactly at it passes, one over fails.
        const QByteArray gross = muster(InternetText::Hoechstgroesse);
        QTest::newRow("exactly the cap, in many pieces")
            << Antwort{200, gross} << QString::fromLatin1(gross) << "";
        QTest::newRow("one byte over the cap") << Antwort{200, gross + "x"} << "" << zuGross;
        QTest::newRow("10 MB") << Antwort{200, muster(10 << 20)} << "" << zuGross;
        // With no length announced, nothing can be refused up front: the body must be cut off
        // while it comes.
        Antwort stroemend{200, muster(10 << 20)};
        stroemend.ohneLaenge = true;
        QTest::newRow("10 MB without a length") << stroemend << "" << zuGross;
        // Seven bytes with a zero among them; each byte here maps to the code point of the same
        // value.
        QTest::newRow("binary garbage") << Antwort{200, QByteArray("\x00\x01\xff\xfe<<>", 7)}
                                        << QString::fromUtf16(u"\u0000\u0001\u00ff\u00fe<<>", 7) << "";
        QTest::newRow("gzip") << gepackteAntwort(gepackt(info)) << QString::fromLatin1(info) << "";
        // Chunks of 5 and 3 bytes and the closing one: the text is their concatenation,
        // "2.7<<>>5".
        QTest::newRow("chunked") << gestueckelt("5\r\n2.7<<\r\n3\r\n>>5\r\n0\r\n\r\n") << "2.7<<>>5"
                                 << "";
        // 64 MiB of zeros in a small gzip stream is refused as too large, like a plain answer of
        // that size.
        QTest::newRow("gzip bomb") << gepackteAntwort(gepackt(QByteArray(1 << 20, 0), 64)) << "" << zuGross;
        // Announced as gzip but plain text.
        QTest::newRow("not gzip") << gepackteAntwort(info) << ""
                                  << "The answer is broken: its compressed content can't be unpacked.";
        // "ZZZZ" is not a hexadecimal size.
        QTest::newRow("malformed chunk size") << gestueckelt("5\r\nhello\r\nZZZZ\r\nworld\r\n0\r\n\r\n") << ""
                                              << "The answer is broken: its chunked encoding is malformed.";
        // No closing chunk: the server, sending with no length, closes the connection in mid-body.
        QTest::newRow("chunked body cut short")
            << gestueckelt("5\r\nhello\r\n") << ""
            << "The answer is incomplete: the server closed the connection before its end.";
    }
    void text() {
        QFETCH(Antwort, antwort);
        TestServer server;
        // A fresh server per row, so earlier rows' answers and request counts don't carry over.
        server.setze("/UpdateInfo.txt", antwort);
        InternetText abruf;
        QTEST(laden(abruf, server.url("/UpdateInfo.txt")), "text");
        QTEST(abruf.fehler(), "fehler");
    }

    void immerVomServer() {
        TestServer server;
        // The first answer may be cached for an hour; the second fetch must still go to the
        // server.
        server.setze("/u", Antwort{200, "a", "Cache-Control: max-age=3600\r\n"});
        InternetText abruf;
        QCOMPARE(laden(abruf, server.url("/u")), "a");
        server.setze("/u", Antwort{200, "b"});
        QCOMPARE(laden(abruf, server.url("/u")), "b");
        // Two requests, and the last carried no-cache; lowered so any case of the header passes.
        QCOMPARE(server.anfragen("/u"), 2);
        QVERIFY(server.letzteAnfrage.toLower().contains("cache-control: no-cache"));
    }

    // Redirects are followed one request per hop, the server closing the connection after each answer, up
    // to ten in a row; the update text and the download both go this way.
    void umleitungen_data() {
        QTest::addColumn<QByteArrayList>("ziele");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("grund"); // of the failed download; "" when it succeeds
        // Each row runs against the update text and the download alike, through the same chain.
        QTest::newRow("one") << kette(1) << "ende"
                             << "";
        QTest::newRow("chain of three") << kette(3) << "ende"
                                        << "";
        QTest::newRow("ten") << kette(10) << "ende"
                             << "";
        const QString zuViele = "Too many redirects: the server sent the download on more than 10 times.";
        // Eleven redirects pass the limit of ten by one.
        QTest::newRow("eleven") << kette(11) << "" << zuViele;
        // /h0 sends to itself until the limit is reached.
        QTest::newRow("loop") << QByteArrayList{"/h0"} << "" << zuViele;
        QTest::newRow("loop of two") << QByteArrayList{"@/h1", "/h0"} << "" << zuViele;
        // The first hop is sound; the second leads to a file address and ends the download there.
        QTest::newRow("on to a file on the way")
            << QByteArrayList{"/h1", "file:///etc/hostname"} << ""
            << "The server sent the download on to an address that is not http or https.";
        QTest::newRow("on to ftp")
            << QByteArrayList{"ftp://127.0.0.1/a.zip"} << ""
            << "The server sent the download on to an address that is not http or https.";
        const QString ungueltig = "The server sent the download on to an address that is not valid.";
        QTest::newRow("on to an IPv6 address without its closing bracket")
            << QByteArrayList{"http://[::1"} << "" << ungueltig;
        // A port above 65535 makes the address invalid, not merely unreachable.
        QTest::newRow("on to port 99999")
            << QByteArrayList{"@/h1", "http://127.0.0.1:99999/ende"} << "" << ungueltig;
    }
    void umleitungen() {
        QFETCH(QByteArrayList, ziele);
        QFETCH(QString, grund);
        TestServer server;
        umleitungenSetzen(server, ziele);
        InternetText abruf;
        QTEST(laden(abruf, server.url("/h0")), "text");

        TestEnv env;
        // On failure the folder must stay empty: neither the target nor a temporary file is left.
        QCOMPARE(herunterladen(server.url("/h0"), env.pfad("a.zip")), grund);
        if (grund.isEmpty()) {
            QFile datei(env.pfad("a.zip"));
            QVERIFY(datei.open(QIODevice::ReadOnly));
            QCOMPARE(datei.readAll(), "ende");
        } else {
            QCOMPARE(dateien(env.pfad()), QStringList());
        }
    }

    // The limits on silence and on a low speed hold per hop: hops that each answer well within them add up
    // beyond them.
    void langsameUmleitungen_data() {
        QTest::addColumn<int>("verzoegerung"); // ms before each hop's answer
        QTest::addColumn<int>("zeitlimit");
        QTest::addColumn<int>("mindestZeit"); // ms in which a hop must bring 64 bytes
        // Each hop well within its limit, by more than a busy machine's event loop may lag.
        QTest::newRow("silence") << 2000 << 5000 << Herunterladen::StandardMindestZeit;
        // kette(3) sets four answers, /h0, /h1, /h2 and /ende, each 2000 ms late: 8000 ms in all,
        // beyond a limit of 5000 ms, while each hop stays within it.
        QTest::newRow("low speed") << 2000 << Herunterladen::StandardZeitlimit << 5000;
    }
    void langsameUmleitungen() {
        QFETCH(int, verzoegerung);
        QFETCH(int, zeitlimit);
        QFETCH(int, mindestZeit);
        TestServer server;
        umleitungenSetzen(server, kette(3), verzoegerung);
        TestEnv env;
        Herunterladen h;
        h.setzeZeitlimit(zeitlimit);
        // At least 64 bytes must come within `mindestZeit` ms.
        h.setzeMindestrate(64, mindestZeit);
        QSignalSpy spy(&h, &Herunterladen::beendet);
        QVERIFY(h.starten(QUrl(server.url("/h0")), env.pfad("a.zip")));
        // Success is the point: a limit counted over the whole chain would end this download with
        // a failure.
        QVERIFY(spy.wait(Wartefrist));
        QCOMPARE(h.fehler(), QString());
        QFile datei(env.pfad("a.zip"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), "ende");
    }

    // A hop may lead only to http and https, and from https only to https. Tried where the hop is decided:
    // a test server of ours can't hold a certificate the program trusts.
    void umleitungGeprueft_data() {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("nach");
        QTest::addColumn<QString>("grund"); // of the failed download; "" when the hop is followed
        QTest::newRow("http to http") << "http://a.example/x"
                                      << "http://b.example/y"
                                      << "";
        QTest::newRow("http to https") << "http://a.example/x"
                                       << "https://a.example/x"
                                       << "";
        QTest::newRow("https to https") << "https://a.example/x"
                                        << "https://b.example/y"
                                        << "";
        QTest::newRow("https to http")
            << "https://a.example/x"
            << "http://a.example/x"
            << "The server sent the download on from https to an http address, which is not secure.";
        // An upper-case scheme must be refused like a lower-case one.
        QTest::newRow("https to http in capitals")
            << "https://a.example/x"
            << "HTTP://a.example/x"
            << "The server sent the download on from https to an http address, which is not secure.";
        QTest::newRow("https to ftp")
            << "https://a.example/x"
            << "ftp://a.example/x"
            << "The server sent the download on to an address that is not http or https.";
        // The address's validity is judged before the step down from https, so this row gets the
        // message for an invalid address.
        QTest::newRow("https to an http address that is not valid")
            << "https://a.example/x"
            << "http://a.example:99999/x"
            << "The server sent the download on to an address that is not valid.";
    }
    void umleitungGeprueft() {
        QFETCH(QString, von);
        QFETCH(QString, nach);
        // Checked directly on the hop's rule, without any network.
        const WebAbruf::Fehler f = WebAbruf::umleitungPruefen(QUrl(von), QUrl(nach));
        QTEST(WebAbruf::umleitungsText(f, "download"), "grund");
    }

    void umleitung_data() {
        // Lines parted by '\n' each become one Location header.
        QTest::addColumn<QByteArray>("orte"); // the Location lines' values
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fehler");
        const QString nichtWeb = "The server sent the request on to an address that is not http or https.";
        QTest::newRow("to http on the same server") << QByteArray("/neu") << "neu"
                                                    << "";
        QTest::newRow("to a file") << QByteArray("file:///etc/passwd") << "" << nichtWeb;
        QTest::newRow("to javascript") << QByteArray("javascript:alert(1)") << "" << nichtWeb;
        // The same address on two lines is taken as one.
        QTest::newRow("one address on two lines") << QByteArray("/neu\n/neu") << "neu"
                                                  << "";
        QTest::newRow("two addresses")
            << QByteArray("/neu\n/anders") << ""
            << "The answer is broken: it names two different addresses to go on to.";
        // A comma is kept inside the address, not read as a list separator: /neu,anders is fetched
        // and answers "neu, anders".
        QTest::newRow("an address with a comma") << QByteArray("/neu,anders") << "neu, anders"
                                                 << "";
    }
    void umleitung() {
        QFETCH(QByteArray, orte);
        TestServer server;
        QByteArray zeilen;
        for (const QByteArray& ort : orte.split('\n'))
            zeilen += "Location: " + ort + "\r\n";
        // A 302 with an empty body and the Location lines built above.
        server.setze("/alt", Antwort{302, "", zeilen});
        server.setze("/neu", Antwort{200, "neu"});
        server.setze("/neu,anders", Antwort{200, "neu, anders"});
        InternetText abruf;
        QTEST(laden(abruf, server.url("/alt")), "text");
        QTEST(abruf.fehler(), "fehler");
    }

    // Only a valid http or https address is fetched or downloaded; the message tells one that is not http
    // or https from one that is not valid.
    void nurWebAdressen_data() {
        QTest::addColumn<QString>("adresse");
        // The update text's failure and the download's differ in wording for the same address.
        QTest::addColumn<QString>("fehler"); // of the update text
        QTest::addColumn<QString>("grund");  // of the download
        const QString nichtWeb = "The address is not an http or https address.";
        const QString nurWeb = "Only http and https addresses can be downloaded.";
        const QString ungueltig = "The address is not valid.";
        QTest::newRow("file") << "file:///etc/hostname" << nichtWeb << nurWeb;
        QTest::newRow("javascript") << "javascript:alert(1)" << nichtWeb << nurWeb;
        QTest::newRow("empty") << "" << nichtWeb << nurWeb;
        // The host is empty.
        QTest::newRow("no host") << "http:///UpdateInfo.txt" << ungueltig << ungueltig;
        // One label longer than 63 characters.
        QTest::newRow("a host label of 64 characters")
            << "http://" + QString(64, 'a') + ".example/a.zip" << ungueltig << ungueltig;
        QTest::newRow("port 65536") << "http://a.example:65536/a.zip" << ungueltig << ungueltig;
        QTest::newRow("an IPv6 address without its closing bracket")
            << "https://[::1/a.zip" << ungueltig << ungueltig;
    }
    void nurWebAdressen() {
        QFETCH(QString, adresse);
        InternetText abruf;
        QSignalSpy spy(&abruf, &InternetText::geladen);
        abruf.InternetTextLaden(adresse);
        // The update text reports from the event loop even when the address is refused at once.
        QCOMPARE(spy.count(), 0); // reports after the call, as a fetch would
        QVERIFY(spy.wait(Wartefrist));
        QCOMPARE(spy.first().first().toString(), QString());
        QTEST(abruf.fehler(), "fehler");
        QVERIFY(!abruf.laeuft());

        TestEnv env;
        Herunterladen h;
        // Strict parsing, so a malformed address reaches the download as invalid instead of being
        // mended.
        QVERIFY(!h.starten(QUrl(adresse, QUrl::StrictMode), env.pfad("a.zip")));
        QTEST(h.fehler(), "grund");
        // A refused start creates nothing in the folder.
        QCOMPARE(dateien(env.pfad()), QStringList());
    }

    void keinServer() {
        InternetText abruf;
        // `freierPort` returns a port whose listener is already gone, so the connection is
        // refused.
        QCOMPARE(laden(abruf, QStringLiteral("http://127.0.0.1:%1/UpdateInfo.txt").arg(freierPort())),
                 QString());
        QCOMPARE(abruf.fehler(), "The server could not be reached.");
    }

    void zeitlimit() {
        TestServer server;
        server.setze("/u", Antwort::schweigend());
        InternetText abruf;
        // A silent server and a limit of 300 ms; the message states it as 0.3 seconds.
        abruf.setzeZeitlimit(300);
        QElapsedTimer uhr;
        uhr.start();
        QCOMPARE(laden(abruf, server.url("/u")), QString());
        QCOMPARE(abruf.fehler(), "The server did not answer within 0.3 seconds.");
        // At least 250 ms, leaving room for the timer's granularity.
        QVERIFY(uhr.elapsed() >= 250);
        // Pins the default limit of 10 s.
        QCOMPARE(InternetText::StandardZeitlimit, 10000);
    }

    // A server that sends a little and then nothing more also ends at the limit.
    void zeitlimitMitten() {
        TestServer server;
        // Ten bytes of a thousand, then nothing: the limit applies to silence in mid-body too.
        server.setze("/u", Antwort::stockend(muster(1000), 10));
        InternetText abruf;
        abruf.setzeZeitlimit(300);
        QCOMPARE(laden(abruf, server.url("/u")), QString());
    }

    void abbrechenMeldetNichts() {
        TestServer server;
        // The answer waits for `freigeben`, so the fetch is surely still running when it is
        // cancelled.
        server.setze("/u", Antwort::zurueckgehalten("spaet"));
        InternetText abruf;
        QSignalSpy spy(&abruf, &InternetText::geladen);
        abruf.InternetTextLaden(server.url("/u"));
        // Cancels only once the server has the request.
        QTRY_COMPARE_WITH_TIMEOUT(server.anfragen("/u"), 1, Wartefrist);
        abruf.abbrechen();
        QVERIFY(!abruf.laeuft());
        // The held answer is sent after the cancel and must not be reported.
        server.freigeben();
        QTest::qWait(400); // time for the answer, which never comes
        QCOMPARE(spy.count(), 0);
    }

    void neuerAbrufErsetztAlten() {
        TestServer server;
        // The old fetch's answer is held until the new one has reported.
        server.setze("/alt", Antwort::zurueckgehalten("alt"));
        server.setze("/neu", Antwort{200, "neu"});
        InternetText abruf;
        QSignalSpy spy(&abruf, &InternetText::geladen);
        abruf.InternetTextLaden(server.url("/alt"));
        QTRY_COMPARE_WITH_TIMEOUT(server.anfragen("/alt"), 1, Wartefrist);
        abruf.InternetTextLaden(server.url("/neu"));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, Wartefrist);
        server.freigeben();
        QTest::qWait(400); // time for the old answer, which never comes
        QCOMPARE(spy.count(), 1);
        // The single report is the new fetch's text; the old answer, let go afterwards, is
        // dropped.
        QCOMPARE(spy.first().first().toString(), "neu");
    }

    // --- the download ---

    // A download killed on the way leaves the target as it was and only the hidden temporary file of every
    // save beside it; the next download to that target removes it.
    void nachAbschussNeuGeladen() {
        TestEnv env;
        TestServer server;
        // Sends 1000 of 100000 bytes and stalls, so the child can be killed mid-download.
        server.setze("/a.zip", Antwort::stockend(muster(100000), 1000));
        const QString ordner = env.pfad("dl");
        QDir().mkpath(ordner);
        const QString ziel = ordner + "/a.zip";
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        alt.close();
        // The hidden file the save writes beside the target.
        const QString rest = ordner + "/.a.zip.morvquil-tmp";
        QProcess kind;
        // The test program itself is the child, started in its download mode.
        kind.start(QCoreApplication::applicationFilePath(), {"--herunterladen", server.url("/a.zip"), ziel});
        // The temporary file at 1000 bytes shows that all that came was written; on timeout the
        // child's error output is shown.
        QVERIFY2(QTest::qWaitFor([&] { return QFileInfo(rest).size() == 1000; }, Wartefrist),
                 kind.readAllStandardError().constData());
        kind.kill();
        QVERIFY(kind.waitForFinished(Wartefrist));
        // The kill signal ends it as a crash, not an exit of its own.
        QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
        // Both the old target and the leftover temporary file are there.
        QCOMPARE(dateien(ordner), (QStringList{".a.zip.morvquil-tmp", "a.zip"}));

        const QByteArray inhalt = muster(300 * 1024);
        server.setze("/a.zip", Antwort{200, inhalt});
        // A full download from the test process to the same target.
        QCOMPARE(herunterladen(server.url("/a.zip"), ziel), QString());
        // The leftover is gone.
        QCOMPARE(dateien(ordner), QStringList{"a.zip"});
        // Reopened by path, the file now holds the new content.
        QVERIFY(alt.open(QIODevice::ReadOnly));
        QCOMPARE(alt.readAll(), inhalt);
    }

    // An answer nobody reads is read from the server only up to the read buffer: the server is held up,
    // not the memory filled.
    void ungelesenBleibtImPuffer() {
        // Sends 64 KB blocks without end, as fast as they are taken.
        EndloserServer server;
        WebAbruf abruf;
        QSignalSpy daten(&abruf, &WebAbruf::daten);
        abruf.starten(QUrl(server.url()));
        QVERIFY(daten.wait(Wartefrist));
        // Memory measured once data has come, so the start-up is not counted.
        const qint64 vorher = speicher();
        QTest::qWait(1000);
        // Beyond the read buffer only what the sockets' own buffers hold.
        QVERIFY2(server.gesendet() < 32 << 20, qPrintable(QString::number(server.gesendet())));
        QVERIFY(speicher() - vorher < 32 << 20);
        QVERIFY(abruf.laeuft());
        // What was held back is still there to read.
        const QByteArray teil = abruf.lesen();
        QVERIFY(!teil.isEmpty());
        // A read yields at most one read buffer's worth.
        QVERIFY(teil.size() <= WebAbruf::StandardLesepuffer);
        abruf.abbrechen();
    }

    // The download class on its own: a stalled server and a full disk end it with a reason and leave
    // nothing behind.
    void stillstand() {
        TestEnv env;
        TestServer server;
        // 1000 of 5000 bytes, then silence, with a limit of 300 ms.
        server.setze("/a.zip", Antwort::stockend(muster(5000), 1000));
        Herunterladen h;
        h.setzeZeitlimit(300);
        QSignalSpy spy(&h, &Herunterladen::beendet);
        QVERIFY(h.starten(QUrl(server.url("/a.zip")), env.pfad("a.zip")));
        QVERIFY(spy.wait(Wartefrist));
        QCOMPARE(spy.first().first().value<Herunterladen::Ende>(), Herunterladen::Ende::Fehler);
        QCOMPARE(h.fehler(), "The server stopped answering.");
        // Neither the target nor a temporary file stays behind.
        QCOMPARE(dateien(env.pfad()), QStringList());
        // Pins the default limit of 10 s.
        QCOMPARE(Herunterladen::StandardZeitlimit, 10000);
    }

    // What the server sends is checked on the way: a broken answer ends as a failure that names it, leaves
    // the file the user chose to replace as it was and nothing beside it; a sound one, compressed or chunked,
    // replaces the file with what it unpacks to.
    void antwortGeprueft_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QByteArray>("inhalt"); // of the file after a download that succeeds
        QTest::addColumn<QString>("grund");     // of the failure; "" when the download succeeds
        // Pseudo-random letters pack far less than the 100 to 1 that the bomb rule refuses.
        const QByteArray text = zufallstext(12 << 20);
        // A chunk extension ";x=y" and a trailer "T: 1" are both read past.
        QTest::newRow("chunked") << gestueckelt("5\r\nhello\r\n6;x=y\r\n world\r\n0\r\nT: 1\r\n\r\n")
                                 << QByteArray("hello world") << "";
        QTest::newRow("gzip, 12 MB as a file packs") << gepackteAntwort(gepackt(text)) << text << "";
        // "deflate" with its zlib wrapper.
        QTest::newRow("deflate") << gepackteAntwort(gepackt("inhalt", 1, false), "deflate")
                                 << QByteArray("inhalt") << "";
        QTest::newRow("deflate without its wrapper")
            << gepackteAntwort(rohGepackt("inhalt"), "deflate") << QByteArray("inhalt") << "";
        // zlib stopped at the read buffer's step with the input used up: the last bytes are still in it.
        for (const QByteArray& groesser : {muster(262152), zufallstext(262147)})
            QTest::newRow(
                qPrintable(QStringLiteral("deflate without its wrapper, %1 bytes").arg(groesser.size())))
                << gepackteAntwort(rohGepackt(groesser), "deflate") << groesser << "";
        // A few bytes at 20 ms each, so the whole body comes before a second passes.
        Antwort tropfendRoh = Antwort::tropfend(rohGepackt("inhalt"), 20);
        tropfendRoh.kopfzeilen = "Content-Encoding: deflate\r\n";
        QTest::newRow("deflate without its wrapper, byte by byte")
            << tropfendRoh << QByteArray("inhalt") << "";
        // Two gzip members back to back: both are unpacked, one after the other.
        QTest::newRow("gzip of two members")
            << gepackteAntwort(gepackt("erst ") + gepackt("dann")) << QByteArray("erst dann") << "";
        // Zeros after the gzip stream are ignored.
        QTest::newRow("gzip padded with zeros")
            << gepackteAntwort(gepackt(text.left(5000)) + QByteArray(1000, '\0')) << text.left(5000) << "";
        // Other bytes after the stream, starting like a gzip member, are ignored too.
        QTest::newRow("gzip followed by other bytes")
            << gepackteAntwort(gepackt("inhalt") + "\x1f junk\n") << QByteArray("inhalt") << "";
        // What follows the end of a deflate stream is ignored, as after gzip.
        for (const auto& [danach, name] :
             {std::pair{QByteArray("x"), "one byte"}, {QByteArray("xy"), "two bytes"}}) {
            QTest::newRow(qPrintable(QStringLiteral("deflate followed by %1").arg(name)))
                << gepackteAntwort(gepackt("inhalt", 1, false) + danach, "deflate") << QByteArray("inhalt")
                << "";
            QTest::newRow(qPrintable(QStringLiteral("deflate without its wrapper followed by %1").arg(name)))
                << gepackteAntwort(rohGepackt("inhalt") + danach, "deflate") << QByteArray("inhalt") << "";
        }
        const QString kaputteStuecke = "The answer is broken: its chunked encoding is malformed.";
        const QString abgeschnitten =
            "The answer is incomplete: the server closed the connection before its end.";
        const QString nichtEntpackbar = "The answer is broken: its compressed content can't be unpacked.";
        // A bad size line; nothing of the body reaches the file.
        QTest::newRow("malformed chunk size")
            << gestueckelt("5\r\nhello\r\nZZZZ\r\n" + muster(100000) + "\r\n0\r\n\r\n") << QByteArray()
            << kaputteStuecke;
        QTest::newRow("chunk longer than its size")
            << gestueckelt("5\r\nhello world\r\n0\r\n\r\n") << QByteArray() << kaputteStuecke;
        // A C-style "0x" prefix is not a chunk size.
        QTest::newRow("chunk size written in C")
            << gestueckelt("0x15\r\n" + muster(21) + "\r\n0\r\n\r\n") << QByteArray() << kaputteStuecke;
        // A trailer line without a colon.
        QTest::newRow("a trailer line that is no header")
            << gestueckelt("5\r\nhello\r\n0\r\nno header\r\n\r\n") << QByteArray() << kaputteStuecke;
        // The only transfer coding understood is chunked, once and last.
        const QString transferkodierung =
            "The answer is sent in the transfer coding \"%1\", which can't be read.";
        const QByteArray klein = text.left(5000);
        QTest::newRow("transfer coding gzip, to the end of the connection")
            << Antwort{200, gepackt(klein), "Transfer-Encoding: gzip\r\n", true} << QByteArray()
            << transferkodierung.arg("gzip");
        QTest::newRow("transfer coding gzip, chunked")
            << Antwort{200, inStuecken(gepackt(klein)), "Transfer-Encoding: gzip, chunked\r\n", true}
            << QByteArray() << transferkodierung.arg("gzip, chunked");
        QTest::newRow("transfer coding deflate, chunked")
            << Antwort{200, inStuecken(gepackt(klein, 1, false)), "Transfer-Encoding: deflate, chunked\r\n",
                       true}
            << QByteArray() << transferkodierung.arg("deflate, chunked");
        // Two header lines read as one list: chunked twice is refused.
        QTest::newRow("chunked on two lines, chunked twice")
            << Antwort{200, inStuecken(inStuecken(klein)),
                       "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", true}
            << QByteArray() << transferkodierung.arg("chunked, chunked");
        QTest::newRow("transfer coding gzip, chunked over gzip content, packed twice")
            << Antwort{200, inStuecken(gepackt(gepackt(klein))),
                       "Transfer-Encoding: gzip, chunked\r\nContent-Encoding: gzip\r\n", true}
            << QByteArray() << transferkodierung.arg("gzip, chunked");
        // The coding's name in capitals is accepted.
        QTest::newRow("chunked in capitals")
            << Antwort{200, inStuecken(klein), "Transfer-Encoding: Chunked\r\n", true} << klein << "";
        // A chunk of 0x400 = 1024 bytes comes whole, but no closing chunk follows before the
        // connection ends.
        QTest::newRow("chunked body cut before its last chunk")
            << gestueckelt("5\r\nhello\r\n400\r\n" + muster(1024) + "\r\n") << QByteArray() << abgeschnitten;
        // 1000 announced, 5 sent; the server's own length line is left out.
        QTest::newRow("shorter than its length")
            << Antwort{200, "hello", "Content-Length: 1000\r\n", true} << QByteArray() << abgeschnitten;
        // 200 MiB of zeros: the download refuses by the ratio of unpacked to packed size.
        QTest::newRow("gzip bomb")
            << gepackteAntwort(gepackt(QByteArray(1 << 20, 0), 200)) << QByteArray()
            << "The answer is refused: it unpacks to more than 100 times its compressed size.";
        QTest::newRow("not gzip at all") << gepackteAntwort(muster(5000)) << QByteArray() << nichtEntpackbar;
        QByteArray beschaedigt = gepackt(text.left(1 << 20));
        // The middle byte's bits flipped with 0x55.
        beschaedigt[beschaedigt.size() / 2] = char(beschaedigt[beschaedigt.size() / 2] ^ 0x55);
        QTest::newRow("gzip damaged on the way")
            << gepackteAntwort(beschaedigt) << QByteArray() << nichtEntpackbar;
        // Dropping the last 100 bytes cuts off the trailer and the stream's end.
        QTest::newRow("gzip cut short")
            << gepackteAntwort(gepackt(text.left(1 << 20)).chopped(100)) << QByteArray()
            << "The answer is incomplete: its compressed content breaks off.";
        // Brotli-style bytes with a coding that was not asked for.
        QTest::newRow("packed in a way not asked for")
            << gepackteAntwort("\x1b\x00\x00", "br") << QByteArray()
            << "The answer is packed as \"br\", which can't be unpacked.";
        // A download is a 200 answer with content.
        QTest::newRow("204") << Antwort{204, ""} << QByteArray()
                             << "The server answered 204 No Content instead of sending the file.";
        // A partial answer with a range although no range was asked for.
        QTest::newRow("206 not asked for")
            << Antwort{206, "inhalt", "Content-Range: bytes 0-5/100\r\n"} << QByteArray()
            << "The server answered 206 Partial Content instead of sending the file.";
        const QString leer = "The server sent no file: its answer is empty.";
        QTest::newRow("empty") << Antwort{200, ""} << QByteArray() << leer;
        // An empty body announced as gzip and a gzip stream of nothing both count as empty.
        QTest::newRow("gzip with an empty body") << gepackteAntwort("") << QByteArray() << leer;
        QTest::newRow("gzip of nothing") << gepackteAntwort(gepackt("")) << QByteArray() << leer;
        // Header lines of one name count as one list.
        QTest::newRow("two lengths") << Antwort{200, muster(21),
                                                "Content-Length: 21\r\nContent-Length: 10\r\n", true}
                                     << QByteArray()
                                     << "The answer is broken: it announces two different lengths.";
        QTest::newRow("one length twice")
            << Antwort{200, "hello", "Content-Length: 5\r\nContent-Length: 5\r\n", true}
            << QByteArray("hello") << "";
        // 2^64 doesn't fit in 64 bits.
        QTest::newRow("length beyond 64 bits")
            << Antwort{200, "hello", "Content-Length: 18446744073709551616\r\n", true} << QByteArray()
            << "The answer is broken: its length can't be read.";
        // Two Content-Encoding lines form "gzip, gzip", refused as a whole.
        QTest::newRow("gzip on two lines, packed twice")
            << Antwort{200, gepackt(gepackt(text.left(5000))),
                       "Content-Encoding: gzip\r\nContent-Encoding: gzip\r\n"}
            << QByteArray() << "The answer is packed as \"gzip, gzip\", which can't be unpacked.";
        QTest::newRow("br, then identity")
            << Antwort{200, "\x1b\x00\x00", "Content-Encoding: br\r\nContent-Encoding: identity\r\n"}
            << QByteArray() << "The answer is packed as \"br, identity\", which can't be unpacked.";
        // identity after gzip changes nothing and is accepted, unlike after br.
        QTest::newRow("gzip, then identity")
            << Antwort{200, gepackt("inhalt"), "Content-Encoding: gzip\r\nContent-Encoding: identity\r\n"}
            << QByteArray("inhalt") << "";
        Antwort nachHinweisen{200, "inhalt"};
        // The 103 answer's headers must not be applied to the final answer.
        nachHinweisen.vorab = "HTTP/1.1 103 Early Hints\r\nContent-Encoding: br\r\nContent-Length: 3\r\n\r\n";
        QTest::newRow("an interim answer's lines are its own") << nachHinweisen << QByteArray("inhalt") << "";
        QTest::newRow("101 not asked for")
            << Antwort{101, "inhalt"} << QByteArray() << "The server answered 101 Switching Protocols.";
        QTest::newRow("407 from the server itself")
            << Antwort{407, "", "Proxy-Authenticate: Basic realm=\"morv\"\r\n"} << QByteArray()
            << "The server answered 407 Proxy Authentication Required.";
        const QString kopfZuGross = "The answer is refused: its head is larger than 100 KB.";
        // One header line of 200 KB passes the 100 KB head cap.
        QTest::newRow("a header line of 200 KB")
            << Antwort{200, "inhalt", "X-Lang: " + QByteArray(200 * 1024, 'a') + "\r\n"} << QByteArray()
            << kopfZuGross;
        QByteArray zeilen;
        // 400 lines of about 1000 bytes each, about 400 KB.
        for (int i = 0; i < 400; ++i)
            zeilen += "X-Zeile-" + QByteArray::number(i) + ": " + QByteArray(1000, 'b') + "\r\n";
        QTest::newRow("400 KB of header lines")
            << Antwort{200, "inhalt", zeilen} << QByteArray() << kopfZuGross;
        Antwort zwischenantworten{200, "inhalt"};
        // Each interim answer is 27 bytes; 100000 of them are 2.7 MB counted toward the head cap
        // together.
        zwischenantworten.vorab = QByteArray("HTTP/1.1 102 Processing\r\n\r\n").repeated(100000);
        QTest::newRow("endless interim answers") << zwischenantworten << QByteArray() << kopfZuGross;
        // 1000 bytes at 50 ms each is 20 bytes per second, below the 64 per second this test sets;
        // the message gives 1000 ms as 1 seconds.
        QTest::newRow("slow drip") << Antwort::tropfend(muster(1000), 50) << QByteArray()
                                   << "The server sent less than 64 bytes in 1 seconds.";
    }
    void antwortGeprueft() {
        QFETCH(Antwort, antwort);
        QFETCH(QString, grund);
        TestEnv env;
        TestServer server;
        server.setze("/a.zip", antwort);
        const QString ziel = env.pfad("a.zip");
        // An existing target, so that a failure can be seen to leave it as it was.
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        alt.close();
        Herunterladen h;
        // 64 bytes per second, so the slow drip fails within a second, not the default 30 s.
        h.setzeMindestrate(64, 1000);
        QSignalSpy spy(&h, &Herunterladen::beendet);
        QVERIFY(h.starten(QUrl(server.url("/a.zip")), ziel));
        QVERIFY(spy.wait(Wartefrist));
        QCOMPARE(h.fehler(), grund);
        QCOMPARE(spy.first().first().value<Herunterladen::Ende>(),
                 grund.isEmpty() ? Herunterladen::Ende::Fertig : Herunterladen::Ende::Fehler);
        QVERIFY(alt.open(QIODevice::ReadOnly));
        if (grund.isEmpty())
            QTEST(alt.readAll(), "inhalt");
        else
            QCOMPARE(alt.readAll(), "alt");
        // Only the target in the folder: no temporary file remains either way.
        QCOMPARE(dateien(env.pfad()), QStringList{"a.zip"});
        // Pins the default minimum rate, 1024 bytes in 30 s.
        QCOMPARE(Herunterladen::StandardMindestBytes, 1024);
        QCOMPARE(Herunterladen::StandardMindestZeit, 30000);
    }

    // A head line that curl might read otherwise than the program, for the framing, the length or the
    // packing, makes the answer broken: its chunk sizes or packed bytes never become the file or the update
    // text, and the file stays as it was. Lines that both read alike bring the answer whole.
    void kopfGeprueft_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QByteArray>("inhalt"); // of the file and the text once the answer is taken
        QTest::addColumn<QString>("grund");
        const QString keinHttp = "The server's answer is not valid HTTP.";
        const QByteArray neu = "complete-new-content\n";
        // The body framed as chunks: if the framing line were read otherwise, the chunk sizes
        // would end up in the file.
        const QByteArray gerahmt = inStuecken(neu);
        // By default with no length, so only the lines given frame the body.
        const auto zeilen = [](QByteArray body, const QByteArray& kopf, bool ohneLaenge = true) {
            return Antwort{200, std::move(body), kopf, ohneLaenge};
        };
        QTest::newRow("a blank before the colon of Transfer-Encoding")
            << zeilen(gerahmt, "Transfer-Encoding : chunked\r\n") << QByteArray() << keinHttp;
        QTest::newRow("a tab before the colon of Transfer-Encoding")
            << zeilen(gerahmt, "Transfer-Encoding\t: chunked\r\n") << QByteArray() << keinHttp;
        QTest::newRow("a blank before the colon of Content-Length")
            << zeilen(neu, "Content-Length : 10\r\n") << QByteArray() << keinHttp;
        QTest::newRow("Transfer-Encoding folded")
            << zeilen(gerahmt, "Transfer-Encoding:\r\n chunked\r\n") << QByteArray() << keinHttp;
        QTest::newRow("Content-Encoding folded")
            << zeilen(gepackt(neu), "Content-Encoding:\r\n gzip\r\n", false) << QByteArray() << keinHttp;
        QTest::newRow("a field folded into the line before")
            << zeilen(gerahmt, "X-A: b\r\n\tTransfer-Encoding: chunked\r\n") << QByteArray() << keinHttp;
        QTest::newRow("a line of blanks before Content-Encoding")
            << zeilen(gepackt(neu), "  \r\nContent-Encoding: gzip\r\n", false) << QByteArray() << keinHttp;
        QTest::newRow("a vertical tab before chunked")
            << zeilen(gerahmt, "Transfer-Encoding: \vchunked\r\n") << QByteArray() << keinHttp;
        QTest::newRow("a carriage return before Content-Encoding")
            << zeilen(gepackt(neu), "\rContent-Encoding: gzip\r\n", false) << QByteArray() << keinHttp;
        QTest::newRow("a blank in the name")
            << zeilen(gepackt(neu), "Content Encoding: gzip\r\n", false) << QByteArray() << keinHttp;
        // A header line that starts like a status line.
        QTest::newRow("a line that begins as a status line")
            << zeilen(neu, "HTTP/1.1: 200\r\n", false) << QByteArray() << keinHttp;
        // curl refuses these itself.
        QTest::newRow("a line without a colon")
            << zeilen(neu, "no field\r\n", false) << QByteArray() << keinHttp;
        // Ten bytes with a zero byte in the value.
        QTest::newRow("a zero byte") << zeilen(neu, QByteArray("X-A: b\0c\r\n", 10), false) << QByteArray()
                                     << keinHttp;
        // Sent as raw bytes: a blank starts the first header line, a fold of the status line.
        QTest::newRow("the first line folded")
            << Antwort::alsRoh("HTTP/1.1 200 OK\r\n Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
                               gerahmt)
            << QByteArray() << keinHttp;
        // Accepted rows: the file and the text must get exactly `neu`.
        QTest::newRow("chunked without a blank after the colon")
            << zeilen(gerahmt, "Transfer-Encoding:chunked\r\n") << neu << "";
        QTest::newRow("names in any case, blanks and tabs around the values")
            << zeilen(gepackt(neu), "cONTENT-eNCODING: \t gzip\t \r\n", false) << neu << "";
        // Line feeds alone in place of CR LF, with chunked gzip content.
        QTest::newRow("lines that end in a line feed alone")
            << Antwort::alsRoh("HTTP/1.1 200 OK\nTransfer-Encoding: chunked\nContent-Encoding: gzip\n\n" +
                               inStuecken(gepackt(neu)))
            << neu << "";
    }
    void kopfGeprueft() {
        QFETCH(Antwort, antwort);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, grund);
        TestServer server;
        server.setze("/a.zip", antwort);
        TestEnv env;
        const QString ziel = env.pfad("a.zip");
        // The existing target; on failure it must still hold "alt".
        schreiben(ziel, "alt");
        QCOMPARE(herunterladen(server.url("/a.zip"), ziel), grund);
        // The namespace helper is named in full because the local `inhalt` hides it.
        QCOMPARE(::inhalt(ziel), grund.isEmpty() ? inhalt : QByteArray("alt"));
        QCOMPARE(dateien(env.pfad()), QStringList{"a.zip"});

        InternetText abruf;
        // The update text must agree with the download: the same text or, for a broken answer, ""
        // with the same reason.
        QCOMPARE(laden(abruf, server.url("/a.zip")), QString::fromLatin1(inhalt));
        QCOMPARE(abruf.fehler(), grund);
    }

    // Through a small read buffer, which makes curl hold back what does not fit: every byte arrives once and
    // in order, in pieces no larger than the buffer, chunked and compressed alike, up to the last read after
    // the end. The answer ends in a stretch that packs small: its last piece unpacks to far more than the
    // buffer.
    void ueberKleinenPuffer_data() {
        QTest::addColumn<QByteArray>("kodierung");
        QTest::addColumn<bool>("stueckweise");
        QTest::newRow("plain, chunked") << QByteArray() << true;
        QTest::newRow("gzip") << QByteArray("gzip") << false;
        QTest::newRow("gzip, chunked") << QByteArray("gzip") << true;
        QTest::newRow("raw deflate") << QByteArray("deflate") << false;
    }
    void ueberKleinenPuffer() {
        QFETCH(QByteArray, kodierung);
        QFETCH(bool, stueckweise);
        // 3 MiB of random letters, then 2 MiB of 'a' that pack very small.
        const QByteArray text = zufallstext(3 << 20) + QByteArray(2 << 20, 'a');
        // Plain when no coding is given, gzip for "gzip", raw deflate otherwise.
        QByteArray body = kodierung.isEmpty() ? text : kodierung == "gzip" ? gepackt(text) : rohGepackt(text);
        if (stueckweise)
            body = inStuecken(body);
        Antwort antwort{200, body,
                        kodierung.isEmpty() ? QByteArray() : "Content-Encoding: " + kodierung + "\r\n"};
        if (stueckweise) {
            antwort.kopfzeilen += "Transfer-Encoding: chunked\r\n";
            // A chunked body must not also carry the server's length line.
            antwort.ohneLaenge = true;
        }
        TestServer server;
        server.setze("/g", antwort);
        WebAbruf abruf;
        // A 16 KiB buffer, far smaller than the 2 MiB that the last packed stretch unpacks to.
        abruf.setzeLesepuffer(16 * 1024);
        QByteArray gelesen;
        qsizetype groessterTeil = 0;
        // Reads on every report, so each piece can be measured; the captures live as long as this
        // slot.
        connect(&abruf, &WebAbruf::daten, this, [&] {
            const QByteArray teil = abruf.lesen();
            groessterTeil = std::max(groessterTeil, teil.size());
            gelesen += teil;
        });
        QSignalSpy fertig(&abruf, &WebAbruf::fertig);
        abruf.starten(QUrl(server.url("/g")));
        QVERIFY(fertig.wait(Wartefrist));
        QCOMPARE(abruf.fehlerText(), QString());
        // One more read after the end collects what was held back.
        const QByteArray rest = abruf.lesen();
        groessterTeil = std::max(groessterTeil, rest.size());
        gelesen += rest;
        // `QVERIFY` rather than `QCOMPARE` to keep megabytes out of a failure message.
        QVERIFY(gelesen == text);
        QVERIFY2(groessterTeil <= 16 * 1024, qPrintable(QString::number(groessterTeil)));
        if (!kodierung.isEmpty())
            QCOMPARE(abruf.laenge(), -1); // the length on the wire is not the file's
    }

    void platteVoll() {
        TestEnv env;
        TestServer server;
        server.setze("/a.zip", Antwort{200, muster(400 * 1024)});
        Herunterladen h;
        QSignalSpy spy(&h, &Herunterladen::beendet);
        {
            // 64 KiB of file size against a 400 KiB body; the scope lifts the limit again before
            // the checks.
            Dateigrenze grenze(64 * 1024);
            QVERIFY(h.starten(QUrl(server.url("/a.zip")), env.pfad("a.zip")));
            QVERIFY(spy.wait(Wartefrist));
        }
        QCOMPARE(spy.first().first().value<Herunterladen::Ende>(), Herunterladen::Ende::Fehler);
        // Only the start of the message, which goes on to say how the file failed.
        QVERIFY2(h.fehler().startsWith("The file could not be "), qPrintable(h.fehler()));
        QCOMPARE(dateien(env.pfad()), QStringList());
    }

    // The download replaces the file its target leads to, through a chain of links, all of which stay; a
    // folder renamed on the way keeps its file as it was and gets nothing beside it.
    void zielGeprueft_data() {
        // l1 and l2 are relative links: l1 to file.bin, l2 to l1.
        QTest::addColumn<QString>("ziel");   // in a folder that holds file.bin, l1 -> file.bin and l2 -> l1
        QTest::addColumn<bool>("umbenannt"); // the folder is renamed once the download has started
        QTest::addColumn<QString>("grund");
        QTest::newRow("the file") << "file.bin" << false << "";
        QTest::newRow("a link") << "l1" << false << "";
        QTest::newRow("a chain of links") << "l2" << false << "";
        QTest::newRow("the folder renamed on the way")
            << "l2" << true << "The file could not be saved: No such file or directory.";
    }
    void zielGeprueft() {
        QFETCH(QString, ziel);
        QFETCH(bool, umbenannt);
        QFETCH(QString, grund);
        TestEnv env;
        TestServer server;
        server.setze("/a.zip", Antwort{200, "neu"});
        const QString ordner = env.pfad("dl");
        QDir().mkpath(ordner);
        schreiben(ordner + "/file.bin", "alt");
        // Relative targets, so the links still resolve once the folder is renamed.
        QVERIFY(QFile::link("file.bin", ordner + "/l1"));
        QVERIFY(QFile::link("l1", ordner + "/l2"));
        Herunterladen h;
        QSignalSpy spy(&h, &Herunterladen::beendet);
        QVERIFY(h.starten(QUrl(server.url("/a.zip")), ordner + "/" + ziel));
        const QString jetzt = umbenannt ? env.pfad("verschoben") : ordner;
        // Renamed after the start, while the answer is still on its way.
        if (umbenannt)
            QVERIFY(QDir().rename(ordner, jetzt));
        QVERIFY(spy.wait(Wartefrist));
        QCOMPARE(h.fehler(), grund);
        // Through the chain of links the download writes file.bin; after the rename it stays
        // "alt".
        QCOMPARE(inhalt(jetzt + "/file.bin"), grund.isEmpty() ? "neu" : "alt");
        QCOMPARE(dateien(jetzt), (QStringList{"file.bin", "l1", "l2"}));
        // `symLinkTarget` gives absolute paths; both links stay as they were.
        QCOMPARE(QFileInfo(jetzt + "/l1").symLinkTarget(), jetzt + "/file.bin");
        QCOMPARE(QFileInfo(jetzt + "/l2").symLinkTarget(), jetzt + "/l1");
    }

    // A download started again after Cancel, while the first one's file was still being synced, is never
    // finished by that sync: the target stays as it was while the new one runs.
    void neuNachAbbruchImSync() {
        TestEnv env;
        TestServer server;
        server.setze("/erst.zip", Antwort{200, "erst"});
        server.setze("/dann.zip", Antwort::stockend(muster(5000), 1000));
        const QString ziel = env.pfad("a.zip");
        schreiben(ziel, "alt");
        // The one worker thread is held, so that the sync waits where Cancel can reach it.
        QThreadPool* faeden = QThreadPool::globalInstance();
        // The global pool is cut to one thread and that thread held, so the first download's sync
        // waits in the queue.
        const int anzahl = faeden->maxThreadCount();
        faeden->setMaxThreadCount(1);
        QSemaphore halt;
        faeden->start([&halt] { halt.acquire(); });
        Herunterladen h;
        QSignalSpy spy(&h, &Herunterladen::beendet);
        // A running sync shows as a future watcher among the download's children.
        const auto syncLaeuft = [&h] { return !h.findChildren<QFutureWatcherBase*>().isEmpty(); };
        QVERIFY(h.starten(QUrl(server.url("/erst.zip")), ziel));
        // The first download ("erst") has come in and its sync is queued.
        QVERIFY(QTest::qWaitFor(syncLaeuft, Wartefrist));
        h.abbrechen();
        // The second download stalls after 1000 bytes, so it is still running when the first one's
        // sync gets to run.
        QVERIFY(h.starten(QUrl(server.url("/dann.zip")), ziel));
        halt.release();
        faeden->waitForDone();
        // The pool's thread count is restored for later tests.
        faeden->setMaxThreadCount(anzahl);
        QVERIFY(QTest::qWaitFor([&] { return !syncLaeuft(); }, Wartefrist));
        // The new download's temporary file holds its first 1000 bytes, not replaced by the first
        // one's sync.
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo(TemporaerPfad(ziel)).size() == 1000; }, Wartefrist));
        QCOMPARE(spy.count(), 1);
        // Only the cancel was reported; the sync ending later reports nothing.
        QCOMPARE(spy.first().first().value<Herunterladen::Ende>(), Herunterladen::Ende::Abgebrochen);
        QCOMPARE(inhalt(ziel), "alt");
        // Cancelling the second download removes its temporary file too.
        h.abbrechen();
        QCOMPARE(dateien(env.pfad()), QStringList{"a.zip"});
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // With exactly three arguments after the program's name, the first being "--herunterladen",
    // the program is the child download; otherwise it runs the tests.
    if (argc == 4 && qstrcmp(argv[1], "--herunterladen") == 0)
        return downloadBisZumAbbruch(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestInternetText t;
    // Lets QTest find test data beside this source file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "tst_internettext.moc"
