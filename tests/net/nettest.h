#pragma once

#include "adresspruefung.h"
#include "net/herunterladen.h"
#include "testserver.h"
#include "wartefrist.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStringList>
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

// What the tests of the web access and of the download window share: answers of a known content, the
// files a folder holds, the memory and processor time of the test, and a server that never ends its answer.

#ifdef MORV_ADRESSPRUEFUNG
// The sanitizer's own count; its header is not installed with every compiler.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

inline QByteArray muster(qsizetype n) {
    QByteArray b(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char('a' + i % 23);
    return b;
}

// Bytes that compress about as well as a real file does, not to a small fraction like a pattern.
inline QByteArray zufallstext(qsizetype n) {
    QByteArray b(n, Qt::Uninitialized);
    quint32 x = 12345;
    for (qsizetype i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        b[i] = char('a' + (x >> 16) % 26);
    }
    return b;
}

inline TestServer::Antwort gestueckelt(QByteArray roh) {
    return TestServer::Antwort{200, std::move(roh), "Transfer-Encoding: chunked\r\n", true};
}

// Downloads the address into `ziel`: "" when it is complete, else why it failed.
inline QString herunterladen(const QString& adresse, const QString& ziel,
                             int zeitlimit = Herunterladen::StandardZeitlimit) {
    Herunterladen h;
    h.setzeZeitlimit(zeitlimit);
    QSignalSpy spy(&h, &Herunterladen::beendet);
    if (!h.starten(QUrl(adresse), ziel))
        return h.fehler();
    if (!spy.wait(Wartefrist))
        return QStringLiteral("<no end>");
    return h.fehler();
}

// A port on the loopback address that nobody listens on.
inline quint16 freierPort() {
    QTcpServer frei;
    frei.listen(QHostAddress::LocalHost);
    return frei.serverPort();
}

inline QStringList dateien(const QString& ordner) {
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The memory the test process holds, in bytes: resident memory, or under the address sanitizer what is
// allocated, since freed memory waits in the sanitizer's quarantine (256 MB) and is resident too.
inline qint64 speicher() {
#ifdef MORV_ADRESSPRUEFUNG
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmRSS:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
#endif
}

// The processor time the calling thread has used in its own code, in ms. The kernel's share is left out:
// on a machine short of memory a write of one buffer can spend long reclaiming pages for others.
inline qint64 rechenzeit() {
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return qint64(r.ru_utime.tv_sec) * 1000 + r.ru_utime.tv_usec / 1000;
}

// The processor time the calling thread has used, the kernel's share included, in ms: what a call that
// works in the kernel, such as freeing a large file's space, costs the window's thread.
inline qint64 ganzeRechenzeit() {
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return (qint64(r.ru_utime.tv_sec) + r.ru_stime.tv_sec) * 1000 +
           (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000;
}

// An http server on the loopback address, on a thread of its own, that answers one request with a body
// that never ends, as fast as the client takes it.
class EndloserServer {
public:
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
        faden_ = std::thread([this] { bedienen(); });
    }
    ~EndloserServer() {
        ende_ = true;
        ::shutdown(lauscher_, SHUT_RDWR);
        if (const int v = verbindung_.load(); v >= 0)
            ::shutdown(v, SHUT_RDWR);
        if (faden_.joinable())
            faden_.join();
        ::close(lauscher_);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/endless.bin").arg(port_); }
    qint64 gesendet() const { return gesendet_; }

private:
    void bedienen() {
        const int v = ::accept4(lauscher_, nullptr, nullptr, SOCK_CLOEXEC);
        if (v < 0)
            return;
        verbindung_ = v;
        QByteArray anfrage;
        char puffer[4096];
        while (!anfrage.contains("\r\n\r\n")) {
            const ssize_t n = ::recv(v, puffer, sizeof puffer, 0);
            if (n <= 0)
                break;
            anfrage.append(puffer, n);
        }
        const QByteArray kopf =
            "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: application/octet-stream\r\n\r\n";
        ::send(v, kopf.constData(), size_t(kopf.size()), MSG_NOSIGNAL);
        const std::vector<char> block(64 * 1024, 'x');
        while (!ende_) {
            const ssize_t n = ::send(v, block.data(), block.size(), MSG_NOSIGNAL);
            if (n <= 0)
                break;
            gesendet_ += n;
        }
        verbindung_ = -1;
        ::close(v);
    }

    int lauscher_ = -1;
    quint16 port_ = 0;
    std::atomic<int> verbindung_{-1};
    std::atomic<bool> ende_{false};
    std::atomic<qint64> gesendet_{0};
    std::thread faden_;
};
