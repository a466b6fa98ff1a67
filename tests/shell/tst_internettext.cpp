/*
 * Tests the fetch of a short web text (InternetText), the streaming reader below it (WebAbruf) and
 * the file download (Herunterladen, DownloadStarten, FrmDownload) against local HTTP servers:
 * TestServer plays scripted answers per path, and EndloserServer sends a body that never ends. The
 * helpers in the anonymous namespace build those answers: letter patterns, pseudo-random text,
 * gzip or zlib streams, chunked bodies and redirect chains. Each test sets the answers, starts a
 * fetch or a download, waits on a signal spy or on DownloadStarten returning, and then checks the
 * text, the error message, the messages AppFixture collected and which files are left in the
 * folder. The same binary started with "--herunterladen" runs a bare download, so that a test can
 * kill it midway. The memory, processor time and file size helpers rely on Linux interfaces
 * (/proc/self/status, RUSAGE_THREAD, RLIMIT_FSIZE).
 */
#include "core/dateischreiben.h"
#include "net/herunterladen.h"
#include "net/internettext.h"
#include "net/webabruf.h"
#include "testserver.h"
#include "widgets/frmdownload.h"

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
#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <zlib.h>

#if defined(__SANITIZE_ADDRESS__)
// Set when building with the address sanitizer: GCC defines __SANITIZE_ADDRESS__, Clang reports it
// through __has_feature. speicher() then asks the sanitizer instead of reading resident memory.
#define MORV_ADRESSPRUEFUNG 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORV_ADRESSPRUEFUNG 1
#endif
#endif
#ifdef MORV_ADRESSPRUEFUNG
// The sanitizer's own count; its header is not installed with every compiler.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using Antwort = TestServer::Antwort;

// What one fetch of the address reports, waiting at most 5 s.
QString laden(InternetText& abruf, const QString& adresse) {
    // The spy exists before the call, so an emission during InternetTextLaden or soon after is not
    // missed.
    QSignalSpy spy(&abruf, &InternetText::geladen);
    abruf.InternetTextLaden(adresse);
    if (!spy.wait(5000))
        return QStringLiteral("<no answer>");
    // First emission, first argument: the text. "<no answer>" marks a timeout and can never equal
    // an expected text, not even "".
    return spy.first().first().toString();
}

// Repeats the 23 letters a..w, so byte 25 is 'c' (25 % 23 = 2). Every byte is printable Latin-1,
// so QString::fromLatin1 of the body is the expected text.
QByteArray muster(qsizetype n) {
    QByteArray b(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char('a' + i % 23);
    return b;
}

// Bytes that compress about as well as a real file does, not to a small fraction like a pattern.
QByteArray zufallstext(qsizetype n) {
    QByteArray b(n, Qt::Uninitialized);
    // A fixed seed gives the same bytes on every run, so a failing row can be repeated.
    quint32 x = 12345;
    for (qsizetype i = 0; i < n; ++i) {
        // A linear congruential step; unsigned arithmetic wraps modulo 2^32.
        x = x * 1103515245u + 12345u;
        // The high bits are used because the low bits of such a generator repeat with short
        // periods; each byte is one of 'a'..'z'.
        b[i] = char('a' + (x >> 16) % 26);
    }
    return b;
}

// `teil` `mal` times over, compressed as gzip (or as zlib, the form "deflate" names), in pieces so that a
// bomb needs no memory of its unpacked size.
QByteArray gepackt(const QByteArray& teil, int mal = 1, bool gzip = true) {
    z_stream z{};
    // Window bits 31 (15 + 16) make zlib write a gzip header and trailer, while 15 gives the zlib
    // wrapper. Memory level 8 and the default strategy are zlib's usual values.
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzip ? 31 : 15, 8, Z_DEFAULT_STRATEGY);
    QByteArray aus;
    // Output goes through a 64 KB buffer, so even 200 MB of input never needs its unpacked size in
    // memory.
    std::vector<unsigned char> puffer(1 << 16);
    for (int i = 0; i < mal; ++i) {
        // The same input is fed again in every round. The const_cast is needed only because
        // next_in is not const, and deflate reads from it without writing.
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(teil.constData()));
        z.avail_in = uInt(teil.size());
        // Only the last round finishes the stream; the earlier ones use Z_NO_FLUSH, so all repeats
        // end up in one gzip member. For example, 64 rounds of 1 MiB of zeros give one small
        // member that unpacks to 64 MiB.
        const int art = i + 1 == mal ? Z_FINISH : Z_NO_FLUSH;
        int rc = Z_OK;
        do {
            z.next_out = puffer.data();
            z.avail_out = uInt(puffer.size());
            rc = deflate(&z, art);
            // Appends what deflate wrote in this pass: the buffer size minus the room left.
            aus.append(reinterpret_cast<const char*>(puffer.data()), qsizetype(puffer.size() - z.avail_out));
        } while (z.avail_out == 0 || (art == Z_FINISH && rc != Z_STREAM_END));
    }
    deflateEnd(&z);
    return aus;
}

// The body goes out as given, so a body that is not compressed at all can test the unpacking
// errors.
Antwort gepackteAntwort(QByteArray body, const QByteArray& kodierung = "gzip") {
    return Antwort{200, std::move(body), "Content-Encoding: " + kodierung + "\r\n"};
}

// The caller writes the chunk framing into the body itself, so malformed or cut-short framing can
// be sent on purpose.
Antwort gestueckelt(QByteArray roh) {
    return Antwort{200, std::move(roh), "Transfer-Encoding: chunked\r\n", true};
}

// Hidden files are listed too, so the hidden temporary file a download leaves
// (".name.morvquil-tmp") shows up in the checks.
QStringList dateien(const QString& ordner) {
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A file size limit for the test process: writing past it fails as on a full disk.
class Dateigrenze {
public:
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the test
    // process. Only the soft limit changes, so the old limit can be set back.
    explicit Dateigrenze(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &alt_);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    // Restores the limit; SIGXFSZ stays ignored for the rest of the process.
    ~Dateigrenze() { setrlimit(RLIMIT_FSIZE, &alt_); }

private:
    // The limits as they were before, read in the constructor.
    rlimit alt_{};
};

// The memory the test process holds, in bytes: resident memory, or under the address sanitizer what is
// allocated, since freed memory waits in the sanitizer's quarantine (256 MB) and is resident too.
qint64 speicher() {
#ifdef MORV_ADRESSPRUEFUNG
    // Counts live allocations only, so the sanitizer's quarantine does not count as growth.
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    // Returns -1 when the status file can't be read or has no VmRSS line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The line reads like "VmRSS:   123456 kB": mid(6) drops the label, the first field is the
    // number in kB, and 123456 becomes 126418944 bytes.
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmRSS:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
#endif
}

// The processor time the calling thread has used in its own code, in ms. The kernel's share is left out:
// on a machine short of memory a write of one buffer can spend long reclaiming pages for others.
qint64 rechenzeit() {
    // Only ru_utime is used. For example, 2 s and 345678 µs become 2000 + 345 = 2345 ms.
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return qint64(r.ru_utime.tv_sec) * 1000 + r.ru_utime.tv_usec / 1000;
}

// More threads want to run than there are processors: wall-clock pauses then say more about the machine
// than about the program.
// An http server on the loopback address, on a thread of its own, that answers one request with a body
// that never ends, as fast as the client takes it.
class EndloserServer {
public:
    // Binding to port 0 lets the kernel pick a free port, and getsockname reads it back. With
    // backlog 1 the server serves a single client. If any step fails, port_ stays 0 and no thread
    // starts.
    EndloserServer() {
        lauscher_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t laenge = sizeof a;
        if (::bind(lauscher_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(lauscher_, 1) != 0 ||
            ::getsockname(lauscher_, reinterpret_cast<sockaddr*>(&a), &laenge) != 0)
            return;
        port_ = ntohs(a.sin_port);
        // The thread starts last, so bedienen only runs once lauscher_ is bound and listening.
        faden_ = std::thread([this] { bedienen(); });
    }
    // Setting ende_ ends the send loop. Shutting down the listening socket wakes an accept4 still
    // waiting for a client. Shutting down the connection wakes a send blocked on a full socket
    // buffer. The join comes before close, so the thread never uses a closed descriptor.
    ~EndloserServer() {
        ende_ = true;
        ::shutdown(lauscher_, SHUT_RDWR);
        // Loaded once, because bedienen may set it back to -1 at any moment.
        if (const int v = verbindung_.load(); v >= 0)
            ::shutdown(v, SHUT_RDWR);
        if (faden_.joinable())
            faden_.join();
        ::close(lauscher_);
    }
    // The file name in the path is the name a download of this address would suggest.
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/endless.bin").arg(port_); }
    // The bytes the kernel has accepted so far; the server thread adds to this while the test
    // reads it.
    qint64 gesendet() const { return gesendet_; }

private:
    void bedienen() {
        // SOCK_CLOEXEC keeps the connection out of child processes the test starts.
        const int v = ::accept4(lauscher_, nullptr, nullptr, SOCK_CLOEXEC);
        if (v < 0)
            return;
        // Published so that the destructor can shut the connection down from the test thread.
        verbindung_ = v;
        QByteArray anfrage;
        char puffer[4096];
        // Reads only up to the end of the request header; the request itself is never looked at.
        while (!anfrage.contains("\r\n\r\n")) {
            const ssize_t n = ::recv(v, puffer, sizeof puffer, 0);
            if (n <= 0)
                break;
            anfrage.append(puffer, n);
        }
        const QByteArray kopf =
            "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: application/octet-stream\r\n\r\n";
        ::send(v, kopf.constData(), size_t(kopf.size()), MSG_NOSIGNAL);
        // Blocks of 64 KB; send blocks while the client's socket buffer is full, so the client
        // sets the pace.
        const std::vector<char> block(64 * 1024, 'x');
        while (!ende_) {
            // Returns 0 or less once the client has closed or the destructor has shut the socket
            // down, which ends the loop.
            const ssize_t n = ::send(v, block.data(), block.size(), MSG_NOSIGNAL);
            if (n <= 0)
                break;
            gesendet_ += n;
        }
        // Reset before close, so the destructor won't shut down a descriptor number the system may
        // already have reused.
        verbindung_ = -1;
        ::close(v);
    }

    // The listening socket, closed only by the destructor.
    int lauscher_ = -1;
    quint16 port_ = 0;
    // The accepted connection, or -1 while there is none.
    std::atomic<int> verbindung_{-1};
    std::atomic<bool> ende_{false};
    // The total body bytes sent, without the header.
    std::atomic<qint64> gesendet_{0};
    std::thread faden_;
};

// A chain of redirects from /h0: each entry is the Location of one hop, "@" standing for the server's own
// address; an entry "/h0" makes a loop. The last hop's target /ende answers "ende".
void umleitungenSetzen(TestServer& server, const QByteArrayList& ziele) {
    // The server's base address with an empty path; each '@' is replaced by it, so "@/h1" becomes
    // an absolute address on the same server.
    const QByteArray selbst = server.url(QString()).toUtf8();
    for (qsizetype i = 0; i < ziele.size(); ++i) {
        QByteArray ziel = ziele[i];
        ziel.replace('@', selbst);
        // Path /hN answers 302 to entry N. For example, {"@/h1", "/h0"} sends /h0 to /h1 and /h1
        // back to /h0, which makes a loop of two.
        server.setze("/h" + QByteArray::number(i), Antwort{302, "moved", "Location: " + ziel + "\r\n"});
    }
    server.setze("/ende", Antwort{200, "ende"});
}

// Makes hops-1 steps between /h paths and then /ende, switching between relative and absolute
// targets. kette(3) gives {"/h1", "@/h2", "/ende"}: /h0 → /h1 → /h2 → /ende, three redirects.
// kette(11) gives eleven, one more than allowed.
QByteArrayList kette(int hops) {
    QByteArrayList ziele;
    for (int i = 1; i < hops; ++i)
        ziele << (i % 2 ? "/h" : "@/h") + QByteArray::number(i);
    return ziele << "/ende";
}

// The test program started as "--herunterladen <address> <target>" downloads until it is killed.
int downloadBisZumAbbruch(const QString& adresse, const QString& ziel) {
    // Any end of the download exits with 1; the parent test kills the process before that and
    // expects a crash exit.
    Herunterladen h;
    QObject::connect(&h, &Herunterladen::beendet, QCoreApplication::instance(),
                     [] { QCoreApplication::exit(1); });
    // A download that can't start ends the process with 1 at once.
    if (!h.starten(QUrl(adresse), ziel))
        return 1;
    return QCoreApplication::exec();
}

} // namespace

// Each slot builds its own server, fixture and objects, so no state passes from one test to the
// next. A slot named X_data gives the rows for slot X.
class TestInternetText : public QObject {
    Q_OBJECT

private slots:
    void text_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fehler"); // why the text is ""
        // Six fields separated by "<<>>" and ending in CRLF; the expected text is these bytes read
        // as Latin-1, so the CRLF must come through unchanged.
        const QByteArray info = "2.7<<>>5300<<>>2024-05-01<<>>3.2<<>>http://x.example/s.zip<<>>Faster\r\n";
        const QString zuGross = "The answer is larger than 64 KB.";
        QTest::newRow("update text") << Antwort{200, info} << QString::fromLatin1(info) << "";
        // 0x80, 0x93 and 0x94 are the euro sign and curly quotes only in Windows-1252; read as
        // Latin-1 they would be control characters, so this row tells the two encodings apart.
        // 0xE9 is é in both.
        QTest::newRow("read as Windows-1252")
            << Antwort{200, "caf\xe9 \x80 \x93x\x94"} << u"caf\u00e9 \u20ac \u201cx\u201d"_qs << "";
        // A status other than success gives an empty text even when there is a body, and the
        // message names the code and its reason phrase.
        QTest::newRow("404") << Antwort{404, info} << ""
                             << "The server answered 404 Not Found.";
        QTest::newRow("500") << Antwort{500, info} << ""
                             << "The server answered 500 Internal Server Error.";
        // An empty body is a valid answer: the text is empty and so is the error.
        QTest::newRow("empty body") << Antwort{200, ""} << ""
                                    << "";
        // The boundary is exact: Hoechstgroesse bytes pass, and one more fails.
        const QByteArray gross = muster(InternetText::Hoechstgroesse);
        QTest::newRow("exactly the cap, in many pieces")
            << Antwort{200, gross} << QString::fromLatin1(gross) << "";
        QTest::newRow("one byte over the cap") << Antwort{200, gross + "x"} << "" << zuGross;
        QTest::newRow("10 MB") << Antwort{200, muster(10 << 20)} << "" << zuGross;
        // The same 10 MB with ohneLaenge set, so the cap has to be found while reading instead of
        // from a stated length.
        Antwort stroemend{200, muster(10 << 20)};
        stroemend.ohneLaenge = true;
        QTest::newRow("10 MB without a length") << stroemend << "" << zuGross;
        // The length is given explicitly because the bytes hold a NUL, where a C string would end;
        // the expected QString is built with its length for the same reason.
        QTest::newRow("binary garbage") << Antwort{200, QByteArray("\x00\x01\xff\xfe<<>", 7)}
                                        << QString::fromUtf16(u"\u0000\u0001\u00ff\u00fe<<>", 7) << "";
        QTest::newRow("gzip") << gepackteAntwort(gepackt(info)) << QString::fromLatin1(info) << "";
        // Chunks of 5 ("2.7<<") and 3 (">>5") bytes, then the last chunk of size 0, so the text is
        // "2.7<<>>5".
        QTest::newRow("chunked") << gestueckelt("5\r\n2.7<<\r\n3\r\n>>5\r\n0\r\n\r\n") << "2.7<<>>5"
                                 << "";
        // 64 rounds of 1 MiB of zeros unpack to 64 MiB from a small body, far over the cap.
        QTest::newRow("gzip bomb") << gepackteAntwort(gepackt(QByteArray(1 << 20, 0), 64)) << "" << zuGross;
        // The header says gzip but the body is plain text.
        QTest::newRow("not gzip") << gepackteAntwort(info) << ""
                                  << "The answer is broken: its compressed content can't be unpacked.";
        // "ZZZZ" is not a hexadecimal chunk size.
        QTest::newRow("malformed chunk size") << gestueckelt("5\r\nhello\r\nZZZZ\r\nworld\r\n0\r\n\r\n") << ""
                                              << "The answer is broken: its chunked encoding is malformed.";
        // The body ends without the size-0 chunk.
        QTest::newRow("chunked body cut short")
            << gestueckelt("5\r\nhello\r\n") << ""
            << "The answer is incomplete: the server closed the connection before its end.";
    }
    void text() {
        QFETCH(Antwort, antwort);
        // A fresh server for each row, so the request counts start at zero.
        TestServer server;
        server.setze("/UpdateInfo.txt", antwort);
        InternetText abruf;
        QTEST(laden(abruf, server.url("/UpdateInfo.txt")), "text");
        QTEST(abruf.fehler(), "fehler");
    }

    void immerVomServer() {
        TestServer server;
        // The first answer allows caching for an hour; the second fetch must still reach the
        // server (two requests) and get "b".
        server.setze("/u", Antwort{200, "a", "Cache-Control: max-age=3600\r\n"});
        InternetText abruf;
        QCOMPARE(laden(abruf, server.url("/u")), "a");
        server.setze("/u", Antwort{200, "b"});
        QCOMPARE(laden(abruf, server.url("/u")), "b");
        QCOMPARE(server.anfragen("/u"), 2);
        // Lowercased because header names are case-insensitive; the request has to ask caches not
        // to answer it.
        QVERIFY(server.letzteAnfrage.toLower().contains("cache-control: no-cache"));
    }

    // Redirects are followed one request per hop, the server closing the connection after each answer, up
    // to ten in a row; the update text and the download both go this way.
    void umleitungen_data() {
        // The Location targets, in the form umleitungenSetzen takes.
        QTest::addColumn<QByteArrayList>("ziele");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("grund"); // of the failed download; "" when it succeeds
        QTest::newRow("one") << kette(1) << "ende"
                             << "";
        QTest::newRow("chain of three") << kette(3) << "ende"
                                        << "";
        QTest::newRow("ten") << kette(10) << "ende"
                             << "";
        const QString zuViele = "Too many redirects: the server sent the download on more than 10 times.";
        QTest::newRow("eleven") << kette(11) << "" << zuViele;
        // /h0 redirects to itself, so no number of hops ever ends the chain.
        QTest::newRow("loop") << QByteArrayList{"/h0"} << "" << zuViele;
        QTest::newRow("loop of two") << QByteArrayList{"@/h1", "/h0"} << "" << zuViele;
        // The first hop is allowed and the second goes to a file address, so the check has to run
        // at every hop, not just the first.
        QTest::newRow("on to a file on the way")
            << QByteArrayList{"/h1", "file:///etc/hostname"} << ""
            << "The server sent the download on to an address that is not http or https.";
        QTest::newRow("on to ftp")
            << QByteArrayList{"ftp://127.0.0.1/a.zip"} << ""
            << "The server sent the download on to an address that is not http or https.";
    }
    void umleitungen() {
        QFETCH(QByteArrayList, ziele);
        QFETCH(QString, grund);
        TestServer server;
        umleitungenSetzen(server, ziele);
        InternetText abruf;
        // The same chain is run twice: first for the text fetch, then for the download below.
        QTEST(laden(abruf, server.url("/h0")), "text");

        AppFixture f;
        const QString ordner = f.env.pfad("dl");
        QDir().mkpath(ordner);
        // The checks come right after the call, because DownloadStarten returns only when the
        // download has ended. The callback picks the target without asking.
        DownloadStarten(f.st, server.url("/h0"), nullptr, [&](const QString&) { return ordner + "/a.zip"; });
        if (grund.isEmpty()) {
            QCOMPARE(f.ui.meldungen.size(), 0);
            QFile datei(ordner + "/a.zip");
            QVERIFY(datei.open(QIODevice::ReadOnly));
            QCOMPARE(datei.readAll(), "ende");
        } else {
            QCOMPARE(f.ui.meldungen.size(), 1);
            QCOMPARE(f.ui.meldungen[0].text, "Download couldn't be finished: " + grund);
            // A failed download leaves nothing behind, not even the hidden temporary file.
            QCOMPARE(dateien(ordner), QStringList());
        }
    }

    void umleitung_data() {
        QTest::addColumn<QByteArray>("ziel");
        QTest::addColumn<QString>("text");
        QTest::newRow("to http on the same server") << QByteArray("/neu") << "neu";
        // Only http and https redirects are followed; any other target ends the fetch with an
        // empty text.
        QTest::newRow("to a file") << QByteArray("file:///etc/passwd") << "";
        QTest::newRow("to javascript") << QByteArray("javascript:alert(1)") << "";
    }
    void umleitung() {
        QFETCH(QByteArray, ziel);
        TestServer server;
        // A 302 with an empty body, so whatever text arrives can only come from /neu.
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
        // An http address with an empty host part.
        QTest::newRow("no host") << "http:///UpdateInfo.txt";
    }
    void nurWebAdressen() {
        QFETCH(QString, adresse);
        InternetText abruf;
        QSignalSpy spy(&abruf, &InternetText::geladen);
        abruf.InternetTextLaden(adresse);
        QCOMPARE(spy.count(), 0); // reports after the call, as a fetch would
        // The failure comes later from the event loop, with an empty text.
        QVERIFY(spy.wait(2000));
        QCOMPARE(spy.first().first().toString(), QString());
        QCOMPARE(abruf.fehler(), "The address is not an http or https address.");
        // A refused address leaves no fetch running.
        QVERIFY(!abruf.laeuft());
    }

    void keinServer() {
        quint16 port = 0;
        {
            // Binds a free loopback port and frees it again when the block ends, so the port was
            // free a moment ago and now has no listener.
            QTcpServer frei;
            frei.listen(QHostAddress::LocalHost);
            port = frei.serverPort();
        }
        InternetText abruf;
        QCOMPARE(laden(abruf, QStringLiteral("http://127.0.0.1:%1/UpdateInfo.txt").arg(port)), QString());
        QCOMPARE(abruf.fehler(), "The server could not be reached.");
    }

    void zeitlimit() {
        TestServer server;
        server.setze("/u", Antwort::schweigend());
        InternetText abruf;
        // A 300 ms limit, so the test takes a fraction of a second instead of StandardZeitlimit.
        abruf.setzeZeitlimit(300);
        QElapsedTimer uhr;
        uhr.start();
        QCOMPARE(laden(abruf, server.url("/u")), QString());
        // The message gives the limit in seconds: 300 ms becomes 0.3.
        QCOMPARE(abruf.fehler(), "The server did not answer within 0.3 seconds.");
        // 250 rather than 300 leaves room for timer slack; what matters is that the fetch did wait
        // before giving up.
        QVERIFY(uhr.elapsed() >= 250);
        // The default limit is 10 s.
        QCOMPARE(InternetText::StandardZeitlimit, 10000);
    }

    // A server that sends a little and then nothing more also ends at the limit.
    void zeitlimitMitten() {
        TestServer server;
        server.setze("/u", Antwort::stockend(muster(1000), 10));
        InternetText abruf;
        abruf.setzeZeitlimit(300);
        // The body starts but stalls, and the fetch still ends with an empty text within the
        // limit.
        QCOMPARE(laden(abruf, server.url("/u")), QString());
    }

    void abbrechenMeldetNichts() {
        TestServer server;
        // The answer comes after 200 ms, which leaves time to cancel while the request is open.
        server.setze("/u", Antwort::spaet("spaet", 200));
        InternetText abruf;
        QSignalSpy spy(&abruf, &InternetText::geladen);
        abruf.InternetTextLaden(server.url("/u"));
        // Waits until the server has the request, so the cancel hits a fetch that is really under
        // way.
        QTRY_COMPARE(server.anfragen("/u"), 1);
        abruf.abbrechen();
        QVERIFY(!abruf.laeuft());
        // Twice the delay of the answer, so a report that slipped past the cancel would have come
        // by now.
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
        // A second fetch while the first is still waiting for its answer.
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
        // 300 KB of pattern bytes.
        const QByteArray inhalt = muster(300 * 1024);
        server.setze("/Morvellanquist27.zip", Antwort{200, inhalt});
        const QString ordner = f.env.pfad("dl");
        QDir().mkpath(ordner);
        QString vorschlag;
        // The callback gets the suggested path and returns the target the test chose.
        DownloadStarten(f.st, server.url("/Morvellanquist27.zip"), nullptr, [&](const QString& v) {
            vorschlag = v;
            return ordner + "/neu.zip";
        });
        // The suggested name comes from the last part of the address.
        QVERIFY(vorschlag.endsWith("/Morvellanquist27.zip"));
        QFile datei(ordner + "/neu.zip");
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), inhalt);
        // Only the target is left; the temporary file is gone.
        QCOMPARE(dateien(ordner), QStringList{"neu.zip"});
        QCOMPARE(f.ui.meldungen.size(), 0);
    }

    void downloadErsetztErstAmEnde() {
        AppFixture f;
        TestServer server;
        server.setze("/a.zip", Antwort{200, "neu"});
        const QString ziel = f.env.pfad("a.zip");
        // An existing file under the target name, which the download has to replace.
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
        // A body of 100000 bytes whose sending stalls after its first 1000, so the child sits with
        // exactly 1000 bytes written.
        server.setze("/a.zip", Antwort::stockend(muster(100000), 1000));
        const QString ordner = f.env.pfad("dl");
        QDir().mkpath(ordner);
        const QString ziel = ordner + "/a.zip";
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        alt.close();
        // The temporary file is hidden and sits beside the target: "." + file name +
        // ".morvquil-tmp".
        const QString rest = ordner + "/.a.zip.morvquil-tmp";
        QProcess kind;
        // The child is this test binary in its "--herunterladen" mode (see main).
        kind.start(QCoreApplication::applicationFilePath(), {"--herunterladen", server.url("/a.zip"), ziel});
        // Waits up to 20 s for the 1000 bytes to reach the temporary file; on failure, the child's
        // stderr goes into the message.
        QVERIFY2(QTest::qWaitFor([&] { return QFileInfo(rest).size() == 1000; }, 20000),
                 kind.readAllStandardError().constData());
        // QProcess::kill sends SIGKILL, so no cleanup in the child can run.
        kind.kill();
        QVERIFY(kind.waitForFinished(5000));
        QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
        // The old target is still there, with only the leftover beside it.
        QCOMPARE(dateien(ordner), (QStringList{".a.zip.morvquil-tmp", "a.zip"}));

        const QByteArray inhalt = muster(300 * 1024);
        server.setze("/a.zip", Antwort{200, inhalt});
        // A second download to the same target, in this process, has to remove the leftover and
        // replace "alt".
        DownloadStarten(f.st, server.url("/a.zip"), nullptr, [&](const QString&) { return ziel; });
        QCOMPARE(f.ui.meldungen.size(), 0);
        QCOMPARE(dateien(ordner), QStringList{"a.zip"});
        QVERIFY(alt.open(QIODevice::ReadOnly));
        QCOMPARE(alt.readAll(), inhalt);
    }

    // The message says why the download did not start.
    void nichtGestartet_data() {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("ziel"); // relative to the test folder
        QTest::addColumn<bool>("gefragt");
        QTest::addColumn<QString>("grund");
        // Refused before the user is asked for a target.
        const QString nurWeb = "Only http and https addresses can be downloaded.";
        QTest::newRow("file address") << "file:///etc/hostname"
                                      << "x" << false << nurWeb;
        QTest::newRow("javascript address") << "javascript:alert(1)"
                                            << "x" << false << nurWeb;
        QTest::newRow("empty address") << ""
                                       << "x" << false << nurWeb;
        // The callback is asked, and creating the file in a folder that does not exist fails with
        // the system's error text.
        QTest::newRow("folder missing")
            << "/a.zip"
            << "fehlt/a.zip" << true << "The file could not be created: No such file or directory.";
        // The target names an existing folder.
        QTest::newRow("target is a folder")
            << "/a.zip"
            << "ordner" << true << "The file could not be written: Is a directory.";
    }
    void nichtGestartet() {
        QFETCH(QString, adresse);
        QFETCH(QString, ziel);
        QFETCH(bool, gefragt);
        QFETCH(QString, grund);
        AppFixture f;
        TestServer server;
        server.setze("/a.zip", Antwort{200, "inhalt"});
        QDir().mkpath(f.env.pfad("ordner"));
        bool zielGefragt = false;
        // A row whose address starts with '/' names a path on the test server; any other address
        // is used as given.
        DownloadStarten(f.st, adresse.startsWith('/') ? server.url(adresse) : adresse, nullptr,
                        [&](const QString&) {
                            zielGefragt = true;
                            return f.env.pfad(ziel);
                        });
        QCOMPARE(zielGefragt, gefragt);
        QCOMPARE(f.ui.meldungen.size(), 1);
        QCOMPARE(f.ui.meldungen[0].text, "Download couldn't be started. " + grund);
        QCOMPARE(f.ui.meldungen[0].stil, 16);
        QCOMPARE(f.ui.meldungen[0].titel, "Error");
        // No request reaches the server in any row.
        QCOMPARE(server.anfragen("/a.zip"), 0);
        // The download never creates the missing folder.
        QVERIFY(!QFile::exists(f.env.pfad("fehlt")));
        QCOMPARE(dateien(f.env.pfad("ordner")), QStringList());
    }

    void zielAbgelehnt() {
        AppFixture f;
        TestServer server;
        server.setze("/a.zip", Antwort{200, "inhalt"});
        // An empty path means the user declined to choose a target: no message, and no request.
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
        // The broken size comes with no final chunk at all.
        QTest::newRow("malformed chunk size") << gestueckelt("5\r\nhello\r\nZZZZ\r\n")
                                              << "The answer is broken: its chunked encoding is malformed.";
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
        // After any failure, neither the target nor a temporary file is left in the folder.
        QCOMPARE(dateien(ordner), QStringList());
    }

    void abgebrochen() {
        AppFixture f;
        TestServer server;
        // Stalls after 1000 of 100000 bytes with the total known, so the window shows that
        // progress until Cancel.
        server.setze("/a.zip", Antwort::stockend(muster(100000), 1000));
        const QString ziel = f.env.pfad("a.zip");
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        alt.close();
        QString gezeigt;
        // The lambda runs when the frmDownload dialog appears. It waits up to 3 s for the byte
        // label, keeps what the label shows and clicks Cancel; the (void) drops the wait's result
        // because the comparison below reports it.
        auto wache = beimDialog("frmDownload", [&](QDialog* d) {
            auto* bytes = d->findChild<QLabel*>("lblBytes");
            (void)QTest::qWaitFor([&] { return bytes->text() == "1,000 of 100,000 bytes"; }, 3000);
            gezeigt = bytes->text();
            d->findChild<QPushButton*>("cmdCancel")->click();
        });
        // US English gives commas as thousands separators; the default locale goes back to C right
        // after the call.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        DownloadStarten(f.st, server.url("/a.zip"), nullptr, [&](const QString&) { return ziel; });
        QLocale::setDefault(QLocale::c());
        QVERIFY(wache->gekommen());
        QCOMPARE(gezeigt, "1,000 of 100,000 bytes");
        QCOMPARE(f.ui.meldungen.size(), 0);
        QVERIFY(alt.open(QIODevice::ReadOnly));
        QCOMPARE(alt.readAll(), "alt"); // the earlier file under the chosen name stays as it was
        // Nothing in the test folder but the old file: no temporary is left after Cancel.
        QCOMPARE(dateien(f.env.pfad()), QStringList{"a.zip"});
    }

    // A server that sends as fast as it can for ever: the window's event loop goes on (no pause of 100 ms
    // in the processor time of its own code), the memory stays bounded, and Cancel closes the window before
    // it returns and leaves nothing.
    void endloserInhalt() {
        AppFixture f;
        EndloserServer server;
        const QString ordner = f.env.pfad("dl");
        QDir().mkpath(ordner);
        const QString ziel = ordner + "/endless.bin";
        // Memory before the download, the base for its growth.
        const qint64 vorher = speicher();
        qint64 hoechsterSpeicher = vorher;
        qint64 groessteLuecke = 0;
        qint64 groessteRechenluecke = 0;
        qint64 letzterTakt = 0;
        qint64 letzteRechenzeit = 0;
        QElapsedTimer uhr;
        QTimer takt;
        // A 10 ms tick. Each tick records the wall-clock time and the thread's own processor time
        // since the last tick, plus the peak memory. If the event loop is held up, the ticks are
        // late, and if it is held up by computing in this thread, the processor time between ticks
        // grows too.
        takt.setInterval(10);
        connect(&takt, &QTimer::timeout, this, [&] {
            groessteLuecke = std::max(groessteLuecke, uhr.elapsed() - letzterTakt);
            groessteRechenluecke = std::max(groessteRechenluecke, rechenzeit() - letzteRechenzeit);
            letzterTakt = uhr.elapsed();
            letzteRechenzeit = rechenzeit();
            hoechsterSpeicher = std::max(hoechsterSpeicher, speicher());
        });
        qint64 geschriebenBeimAbbruch = 0;
        qint64 abbruchDauer = -1;
        bool offenNachAbbruch = true;
        // While the dialog is open, the lambda measures for 2 s, records the size of the temporary
        // file, then clicks Cancel and records how long the click took and whether the window was
        // still visible afterwards.
        auto wache = beimDialog("frmDownload", [&](QDialog* d) {
            uhr.start();
            letzteRechenzeit = rechenzeit();
            takt.start();
            QTest::qWait(2000);
            takt.stop();
            // The size written by the moment of Cancel, read from the temporary path the download
            // writes to.
            geschriebenBeimAbbruch = QFileInfo(TemporaerPfad(ziel)).size();
            QElapsedTimer abbruch;
            abbruch.start();
            d->findChild<QPushButton*>("cmdCancel")->click();
            abbruchDauer = abbruch.elapsed();
            offenNachAbbruch = d->isVisible();
        });
        DownloadStarten(f.st, server.url(), nullptr, [&](const QString&) { return ziel; });
        QVERIFY(wache->gekommen());
        // Wall-clock pauses and the time Cancel took depend on the machine's load: reported, not asserted.
        qInfo("%lld MB received in 2 s, longest pause %lld ms, at most %lld ms of processor time between two "
              "ticks, Cancel took %lld ms, memory grew by %lld MB",
              server.gesendet() >> 20, groessteLuecke, groessteRechenluecke, abbruchDauer,
              (hoechsterSpeicher - vorher) >> 20);
        // At least 10 MiB in 2 s, so the window really did take in data at speed.
        QVERIFY2(geschriebenBeimAbbruch > 10 << 20, qPrintable(QString::number(geschriebenBeimAbbruch)));
        // No more than 100 ms of this thread's own processor time between two 10 ms ticks.
        QVERIFY2(groessteRechenluecke < 100, qPrintable(QString::number(groessteRechenluecke)));
        // Growth stays under 200 MiB even though the server never stops.
        QVERIFY2(hoechsterSpeicher - vorher < 200 << 20,
                 qPrintable(QString::number(hoechsterSpeicher - vorher)));
        QVERIFY(!offenNachAbbruch);
        QCOMPARE(dateien(ordner), QStringList());
        QCOMPARE(f.ui.meldungen.size(), 0);
        // Waits 200 ms so that a late write would show up in the folder.
        QTest::qWait(200); // nothing more arrives
        QCOMPARE(dateien(ordner), QStringList());
    }

    // An answer nobody reads is read from the server only up to the read buffer: the server is held up,
    // not the memory filled.
    void ungelesenBleibtImPuffer() {
        EndloserServer server;
        WebAbruf abruf;
        QSignalSpy daten(&abruf, &WebAbruf::daten);
        // Starts the fetch and never reads from it, so data builds up only where the reader lets
        // it.
        abruf.starten(QUrl(server.url()));
        QVERIFY(daten.wait(5000));
        // Memory after the first data, the base for the check below.
        const qint64 vorher = speicher();
        QTest::qWait(1000);
        // Beyond the read buffer only what the sockets' own buffers hold.
        QVERIFY2(server.gesendet() < 32 << 20, qPrintable(QString::number(server.gesendet())));
        // The memory growth has the same 32 MiB bound as the bytes sent.
        QVERIFY(speicher() - vorher < 32 << 20);
        QVERIFY(abruf.laeuft());
        // One read returns at most the read buffer's default size.
        const QByteArray teil = abruf.lesen();
        QVERIFY(!teil.isEmpty());
        QVERIFY(teil.size() <= WebAbruf::StandardLesepuffer);
        abruf.abbrechen();
    }

    void bytesText_data() {
        QTest::addColumn<qint64>("empfangen");
        QTest::addColumn<qint64>("gesamt");
        QTest::addColumn<QString>("text");
        QTest::newRow("total known") << qint64(1234) << qint64(5678901) << "1,234 of 5,678,901 bytes";
        // A total of -1 means unknown, and only the received count is shown.
        QTest::newRow("total unknown") << qint64(1234) << qint64(-1) << "1,234 bytes";
        // Values beyond the 32-bit range must still be formatted in full.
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
        // 5000 bytes that stall after 1000; with a 300 ms limit, the download ends as a failure.
        server.setze("/a.zip", Antwort::stockend(muster(5000), 1000));
        Herunterladen h;
        h.setzeZeitlimit(300);
        QSignalSpy spy(&h, &Herunterladen::beendet);
        QVERIFY(h.starten(QUrl(server.url("/a.zip")), env.pfad("a.zip")));
        QVERIFY(spy.wait(3000));
        QCOMPARE(spy.first().first().value<Herunterladen::Ende>(), Herunterladen::Ende::Fehler);
        QCOMPARE(h.fehler(), "The server stopped answering.");
        // Neither the target nor a temporary file is left.
        QCOMPARE(dateien(env.pfad()), QStringList());
        QCOMPARE(Herunterladen::StandardZeitlimit, 10000);
    }

    // What the server sends is checked on the way: a broken answer ends as a failure that names it, leaves
    // the file the user chose to replace as it was and nothing beside it; a sound one, compressed or chunked,
    // replaces the file with what it unpacks to.
    void antwortGeprueft_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QByteArray>("inhalt"); // of the file after a download that succeeds
        QTest::addColumn<QString>("grund");     // of the failure; "" when the download succeeds
        // 12 MiB of pseudo-random letters, which pack only a few times smaller, so the check on
        // the unpack ratio lets them through.
        const QByteArray text = zufallstext(12 << 20);
        // A chunk extension (";x=y") and a trailer line ("T: 1") must be accepted; the 6-byte
        // chunk is " world".
        QTest::newRow("chunked") << gestueckelt("5\r\nhello\r\n6;x=y\r\n world\r\n0\r\nT: 1\r\n\r\n")
                                 << QByteArray("hello world") << "";
        QTest::newRow("gzip, 12 MB as a file packs") << gepackteAntwort(gepackt(text)) << text << "";
        QTest::newRow("deflate") << gepackteAntwort(gepackt("inhalt", 1, false), "deflate")
                                 << QByteArray("inhalt") << "";
        // Raw deflate, as some servers send it: the zlib stream without its two-byte head and checksum.
        QTest::newRow("deflate without its wrapper")
            << gepackteAntwort(gepackt("inhalt", 1, false).mid(2).chopped(4), "deflate")
            << QByteArray("inhalt") << "";
        // Two gzip members in a row must both be unpacked, one after the other.
        QTest::newRow("gzip of two members")
            << gepackteAntwort(gepackt("erst ") + gepackt("dann")) << QByteArray("erst dann") << "";
        const QString kaputteStuecke = "The answer is broken: its chunked encoding is malformed.";
        const QString abgeschnitten =
            "The answer is incomplete: the server closed the connection before its end.";
        const QString nichtEntpackbar = "The answer is broken: its compressed content can't be unpacked.";
        // The broken size is followed by 100000 more bytes, so the error has to be found
        // mid-stream, not only at the end.
        QTest::newRow("malformed chunk size")
            << gestueckelt("5\r\nhello\r\nZZZZ\r\n" + muster(100000) + "\r\n0\r\n\r\n") << QByteArray()
            << kaputteStuecke;
        // The chunk says 5 bytes, but "hello" is followed by " world" instead of CRLF.
        QTest::newRow("chunk longer than its size")
            << gestueckelt("5\r\nhello world\r\n0\r\n\r\n") << QByteArray() << kaputteStuecke;
        // A chunk of 0x400 = 1024 bytes arrives, then the connection closes before the size-0
        // chunk.
        QTest::newRow("chunked body cut before its last chunk")
            << gestueckelt("5\r\nhello\r\n400\r\n" + muster(1024) + "\r\n") << QByteArray() << abgeschnitten;
        QTest::newRow("shorter than its length")
            << Antwort{200, "hello", "Content-Length: 1000\r\n", true} << QByteArray() << abgeschnitten;
        // 200 MiB of zeros from a small body, far beyond 100 times its compressed size.
        QTest::newRow("gzip bomb")
            << gepackteAntwort(gepackt(QByteArray(1 << 20, 0), 200)) << QByteArray()
            << "The answer is refused: it unpacks to more than 100 times its compressed size.";
        QTest::newRow("not gzip at all") << gepackteAntwort(muster(5000)) << QByteArray() << nichtEntpackbar;
        // 1 MiB of text, compressed, with the byte in the middle flipped by XOR with 0x55.
        QByteArray beschaedigt = gepackt(text.left(1 << 20));
        beschaedigt[beschaedigt.size() / 2] = char(beschaedigt[beschaedigt.size() / 2] ^ 0x55);
        QTest::newRow("gzip damaged on the way")
            << gepackteAntwort(beschaedigt) << QByteArray() << nichtEntpackbar;
        // The last 100 bytes are cut off, so the stream breaks off before its end.
        QTest::newRow("gzip cut short")
            << gepackteAntwort(gepackt(text.left(1 << 20)).chopped(100)) << QByteArray()
            << "The answer is incomplete: its compressed content breaks off.";
        // An encoding the download does not unpack; the body bytes don't matter.
        QTest::newRow("packed in a way not asked for")
            << gepackteAntwort("\x1b\x00\x00", "br") << QByteArray()
            << "The answer is packed as \"br\", which can't be unpacked.";
        // Sends slowly enough to fall below the minimum rate the test sets on the download.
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
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        alt.close();
        Herunterladen h;
        // 64 bytes per 1000 ms, so the slow row fails within a second or two; the defaults,
        // checked at the end, are 1024 bytes per 30 s.
        h.setzeMindestrate(64, 1000);
        QSignalSpy spy(&h, &Herunterladen::beendet);
        QVERIFY(h.starten(QUrl(server.url("/a.zip")), ziel));
        QVERIFY(spy.wait(20000));
        QCOMPARE(h.fehler(), grund);
        QCOMPARE(spy.first().first().value<Herunterladen::Ende>(),
                 grund.isEmpty() ? Herunterladen::Ende::Fertig : Herunterladen::Ende::Fehler);
        QVERIFY(alt.open(QIODevice::ReadOnly));
        // After success the file holds the unpacked content; after failure it still holds "alt".
        if (grund.isEmpty())
            QTEST(alt.readAll(), "inhalt");
        else
            QCOMPARE(alt.readAll(), "alt");
        // In either case nothing else is left beside the target.
        QCOMPARE(dateien(env.pfad()), QStringList{"a.zip"});
        QCOMPARE(Herunterladen::StandardMindestBytes, 1024);
        QCOMPARE(Herunterladen::StandardMindestZeit, 30000);
    }

    // Through a small read buffer, which makes curl hold back what does not fit: every byte arrives once and
    // in order, in pieces no larger than the buffer, chunked and compressed alike.
    void ueberKleinenPuffer_data() {
        QTest::addColumn<QByteArray>("kodierung");
        QTest::addColumn<bool>("stueckweise");
        QTest::newRow("plain, chunked") << QByteArray() << true;
        QTest::newRow("gzip") << QByteArray("gzip") << false;
        QTest::newRow("gzip, chunked") << QByteArray("gzip") << true;
    }
    void ueberKleinenPuffer() {
        QFETCH(QByteArray, kodierung);
        QFETCH(bool, stueckweise);
        // 3 MiB of pseudo-random text, so the compressed form is still many times larger than the
        // buffer.
        const QByteArray text = zufallstext(3 << 20);
        QByteArray body = kodierung.isEmpty() ? text : gepackt(text);
        if (stueckweise) {
            QByteArray roh;
            // Splits the body into 1000-byte chunks with sizes in hexadecimal (1000 is "3e8"); the
            // last chunk takes what is left.
            for (qsizetype i = 0; i < body.size(); i += 1000)
                roh += QByteArray::number(std::min<qsizetype>(1000, body.size() - i), 16) + "\r\n" +
                       body.mid(i, 1000) + "\r\n";
            body = roh + "0\r\n\r\n";
        }
        // Content-Encoding is added only when the row compresses.
        Antwort antwort{200, body,
                        kodierung.isEmpty() ? QByteArray() : "Content-Encoding: " + kodierung + "\r\n"};
        if (stueckweise) {
            antwort.kopfzeilen += "Transfer-Encoding: chunked\r\n";
            antwort.ohneLaenge = true;
        }
        TestServer server;
        server.setze("/g", antwort);
        WebAbruf abruf;
        // A 16 KB buffer, far smaller than the body.
        abruf.setzeLesepuffer(16 * 1024);
        QByteArray gelesen;
        qsizetype groessterTeil = 0;
        // Reads on every daten signal and keeps the largest piece.
        connect(&abruf, &WebAbruf::daten, this, [&] {
            const QByteArray teil = abruf.lesen();
            groessterTeil = std::max(groessterTeil, teil.size());
            gelesen += teil;
        });
        QSignalSpy fertig(&abruf, &WebAbruf::fertig);
        abruf.starten(QUrl(server.url("/g")));
        QVERIFY(fertig.wait(20000));
        QCOMPARE(abruf.fehlerText(), QString());
        // Takes whatever was still buffered when fertig came.
        gelesen += abruf.lesen();
        QVERIFY(gelesen == text);
        // No piece larger than the buffer.
        QVERIFY2(groessterTeil <= 16 * 1024, qPrintable(QString::number(groessterTeil)));
        if (!kodierung.isEmpty())
            QCOMPARE(abruf.laenge(), -1); // the length on the wire is not the file's
    }

    void platteVoll() {
        TestEnv env;
        TestServer server;
        // 400 KB, far past the file size limit below.
        server.setze("/a.zip", Antwort{200, muster(400 * 1024)});
        Herunterladen h;
        QSignalSpy spy(&h, &Herunterladen::beendet);
        {
            // The limit holds only while the download starts and runs; it is set back before the
            // checks.
            Dateigrenze grenze(64 * 1024);
            QVERIFY(h.starten(QUrl(server.url("/a.zip")), env.pfad("a.zip")));
            QVERIFY(spy.wait(5000));
        }
        QCOMPARE(spy.first().first().value<Herunterladen::Ende>(), Herunterladen::Ende::Fehler);
        // The message starts the same whether creating or writing the file failed.
        QVERIFY2(h.fehler().startsWith("The file could not be "), qPrintable(h.fehler()));
        // The partial file is removed too.
        QCOMPARE(dateien(env.pfad()), QStringList());
    }
};

int main(int argc, char* argv[]) {
    // The child mode for nachAbschussNeuGeladen runs before any test, with QCoreApplication, so no
    // window system is needed.
    if (argc == 4 && qstrcmp(argv[1], "--herunterladen") == 0) {
        QCoreApplication app(argc, argv);
        return downloadBisZumAbbruch(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QApplication app(argc, argv);
    // A fixed 96 DPI keeps sizes in the windows the same on every machine.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestInternetText t;
    // Lets QFINDTESTDATA find files relative to this source file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "tst_internettext.moc"
