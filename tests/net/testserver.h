#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <utility>

// A small HTTP server on the loopback address, started by the test: each path answers as set, any other
// path with 404. One request per connection.
class TestServer : public QObject {
public:
    struct Antwort {
        Antwort(int s = 200, QByteArray b = {}, QByteArray k = {}, bool ohneL = false)
            : status(s)
            , body(std::move(b))
            , kopfzeilen(std::move(k))
            , ohneLaenge(ohneL) {}
        int status = 200;
        QByteArray body;
        QByteArray kopfzeilen;   // further header lines, each ending in CR LF
        bool stumm = false;      // reads the request and never answers
        bool auflegen = false;   // reads the request and closes the connection without a word
        qint64 anhalten = -1;    // sends only this many bytes of the body, then waits for ever
        bool ohneLaenge = false; // no Content-Length: the body ends with the connection
        int verzoegerung = 0;    // ms before the answer
        bool halten = false;     // the answer waits until the test lets it go (freigeben)
        int tropfen = 0;         // ms between the bytes of the body, sent one by one
        QByteArray vorab;        // sent before the head: interim answers
        QByteArray roh;          // sent as it is in place of the whole answer, when set

        static Antwort schweigend() {
            Antwort a;
            a.stumm = true;
            return a;
        }
        static Antwort aufgelegt() {
            Antwort a;
            a.auflegen = true;
            return a;
        }
        // The headers announce the whole body; only the first bytes of it come.
        static Antwort stockend(QByteArray body, qint64 gesendet) {
            Antwort a(200, std::move(body));
            a.anhalten = gesendet;
            return a;
        }
        // Late by as long as the test wants: on a busy machine no fixed delay is sure to come after what the
        // test does meanwhile.
        static Antwort zurueckgehalten(QByteArray body) {
            Antwort a(200, std::move(body));
            a.halten = true;
            return a;
        }
        static Antwort tropfend(QByteArray body, int ms) {
            Antwort a(200, std::move(body));
            a.tropfen = ms;
            return a;
        }
        static Antwort alsRoh(QByteArray bytes) {
            Antwort a;
            a.roh = std::move(bytes);
            return a;
        }
    };

    TestServer() {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { lesen(s); });
            }
        });
    }

    void setze(const QByteArray& pfad, const Antwort& a) { antworten_[pfad] = a; }
    QString url(const QString& pfad) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(pfad);
    }
    quint16 port() const { return server_.serverPort(); }
    // Sends the answers held so far.
    void freigeben() {
        for (const auto& [s, a] : std::exchange(gehalten_, {}))
            if (s)
                antworten(s, a);
    }
    int anfragen(const QByteArray& pfad) const { return anfragen_.value(pfad); }
    QByteArray letzteAnfrage; // request line and headers of the last request

private:
    void lesen(QTcpSocket* s) {
        QByteArray& puffer = puffer_[s];
        puffer += s->readAll();
        const qsizetype ende = puffer.indexOf("\r\n\r\n");
        if (ende < 0)
            return;
        letzteAnfrage = puffer.left(ende);
        const QByteArray pfad = puffer.split(' ').value(1);
        puffer_.remove(s);
        disconnect(s, &QTcpSocket::readyRead, this, nullptr);
        ++anfragen_[pfad];
        const Antwort a = antworten_.value(pfad, Antwort{404, "Not Found"});
        if (a.stumm)
            return;
        if (a.auflegen) {
            s->disconnectFromHost();
            return;
        }
        if (a.halten)
            gehalten_.append({s, a});
        else if (a.verzoegerung > 0)
            QTimer::singleShot(a.verzoegerung, s, [this, s, a] { antworten(s, a); });
        else
            antworten(s, a);
    }

    static QByteArray grund(int status) {
        switch (status) {
        case 101:
            return "Switching Protocols";
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 206:
            return "Partial Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 407:
            return "Proxy Authentication Required";
        case 500:
            return "Internal Server Error";
        }
        return "Status";
    }

    void antworten(QTcpSocket* s, const Antwort& a) {
        if (!a.roh.isEmpty()) {
            s->write(a.roh);
            s->disconnectFromHost();
            return;
        }
        QByteArray kopf = a.vorab + "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + grund(a.status) +
                          "\r\n" + "Connection: close\r\nContent-Type: text/plain\r\n" + a.kopfzeilen;
        if (!a.ohneLaenge)
            kopf += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
        s->write(kopf + "\r\n");
        if (a.tropfen > 0) {
            auto* takt = new QTimer(s);
            connect(s, &QTcpSocket::disconnected, takt, &QTimer::stop);
            connect(takt, &QTimer::timeout, s, [s, takt, body = a.body, i = qsizetype(0)]() mutable {
                if (i < body.size())
                    s->write(body.mid(i++, 1));
                else {
                    takt->stop();
                    s->disconnectFromHost();
                }
            });
            takt->start(a.tropfen);
            return;
        }
        if (a.anhalten >= 0) {
            s->write(a.body.left(a.anhalten));
            return;
        }
        s->write(a.body);
        s->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QByteArray, Antwort> antworten_;
    QHash<QByteArray, int> anfragen_;
    QHash<QTcpSocket*, QByteArray> puffer_;
    QList<std::pair<QPointer<QTcpSocket>, Antwort>> gehalten_;
};
