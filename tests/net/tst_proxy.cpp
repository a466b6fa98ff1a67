#include "net/curlschleife.h"
#include "net/herunterladen.h"
#include "net/internettext.h"
#include "net/proxywahl.h"
#include "nettest.h"
#include "testausgang.h"
#include "testenv.h"
#include "wartefrist.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTest>
#include <optional>

namespace {

using Antwort = TestServer::Antwort;

// The proxy variables of the environment as a case sets them ("name=value;name=value"), every other one
// unset; as they were again at the end.
class ProxyUmgebung {
public:
    explicit ProxyUmgebung(const QByteArray& werte) {
        for (const char* name : namen) {
            if (qEnvironmentVariableIsSet(name))
                alt_[name] = qgetenv(name);
            qunsetenv(name);
        }
        for (const QByteArray& paar : werte.split(';')) {
            const qsizetype gleich = paar.indexOf('=');
            if (gleich > 0)
                qputenv(paar.left(gleich).constData(), paar.mid(gleich + 1));
        }
    }
    ~ProxyUmgebung() {
        for (const char* name : namen) {
            if (alt_.contains(name))
                qputenv(name, alt_[name]);
            else
                qunsetenv(name);
        }
    }

private:
    static constexpr const char* namen[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                            "all_proxy",  "ALL_PROXY",  "no_proxy",    "NO_PROXY"};
    QHash<QByteArray, QByteArray> alt_;
};

// Where libcurl, left to choose the proxy itself from the environment, sends a request for `adresse`: true
// through the proxy the environment names, `proxy`, false directly to the host, nothing when neither of them
// saw it. Through curl's connect-to every host is reached at `direkt` on the loopback address, and through
// the proxy by a tunnel to it; no request leaves this machine.
std::optional<bool> curlNimmtProxy(TestServer& proxy, TestServer& direkt, const QString& adresse) {
    const QByteArray url = adresse.toLatin1();
    const QByteArray umweg = "::127.0.0.1:" + QByteArray::number(direkt.port());
    curl_slist* umwege = curl_slist_append(nullptr, umweg.constData());
    CURL* t = curl_easy_init();
    curl_easy_setopt(t, CURLOPT_URL, url.constData());
    curl_easy_setopt(t, CURLOPT_CONNECT_TO, umwege);
    curl_easy_setopt(
        t, CURLOPT_WRITEFUNCTION, +[](char*, size_t g, size_t n, void*) { return g * n; });
    proxy.letzteAnfrage.clear();
    direkt.letzteAnfrage.clear();
    {
        CurlSchleife schleife;
        QSignalSpy ende(&schleife, &CurlSchleife::beendet);
        if (schleife.hinzufuegen(t))
            ende.wait(Wartefrist);
        schleife.entfernen(t);
    }
    curl_easy_cleanup(t);
    curl_slist_free_all(umwege);
    if (proxy.letzteAnfrage.isEmpty() == direkt.letzteAnfrage.isEmpty())
        return std::nullopt;
    return !proxy.letzteAnfrage.isEmpty();
}

// A server on the loopback address that answers whatever comes first with `antwort` and closes the
// connection: a TLS handshake meets an HTTP answer, an alert or nothing at all, a tunnel a proxy's yes.
class RohServer : public QObject {
public:
    explicit RohServer(QByteArray antwort)
        : antwort_(std::move(antwort)) {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] {
                    disconnect(s, &QTcpSocket::readyRead, this, nullptr);
                    s->readAll();
                    s->write(antwort_);
                    s->disconnectFromHost();
                });
            }
        });
    }
    quint16 port() const { return server_.serverPort(); }

private:
    QByteArray antwort_;
    QTcpServer server_;
};

// Made for this test with openssl, valid for a hundred years, for 127.0.0.1: trusted by nobody.
constexpr char zertifikat[] = R"(-----BEGIN CERTIFICATE-----
MIIBmzCCAUGgAwIBAgIUO/umWWT3/dueHno14V6z4PCteOIwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxMzA4NTA0MVoYDzIxMjYxMTE5
MDg1MDQxWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAATL8JZE6x5q4CDer2enHpgpX3Bq+F8zLSphBeqhIc0BvVPq0ASdXGNa
0M9d8EAQ2n4E/LxwWmj2LCBCEgNfyPSZo28wbTAdBgNVHQ4EFgQUYCy9zxPov3Pv
atkdDbveYZccGnwwHwYDVR0jBBgwFoAUYCy9zxPov3PvatkdDbveYZccGnwwDwYD
VR0TAQH/BAUwAwEB/zAaBgNVHREEEzARhwR/AAABgglsb2NhbGhvc3QwCgYIKoZI
zj0EAwIDSAAwRQIhAIHpFlMcglgPP9S0CBtRbxl0zQVci4qwjVp6t84+4wzZAiB0
wC2QIMs6c1PMonpUW80fkBunBpglnPmLTfAoR6qFcg==
-----END CERTIFICATE-----
)";
constexpr char schluessel[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgJY/vd9ONe6ApBzDs
ZHie5E2WUp/tevupu0Whg+8Ra5ShRANCAATL8JZE6x5q4CDer2enHpgpX3Bq+F8z
LSphBeqhIc0BvVPq0ASdXGNa0M9d8EAQ2n4E/LxwWmj2LCBCEgNfyPSZ
-----END PRIVATE KEY-----
)";

} // namespace

// A failure names the party that failed: the server, the proxy, the certificate.
class TestProxy : public QObject {
    Q_OBJECT

private slots:
    // The proxy the environment names, through a proxy of the test's own on the loopback address or a port
    // nobody listens on ("@" in the variables). An address "/..." is the test proxy's own, asked directly.
    // Only a case of a proxy that keeps silent has a short limit on silence: where a name is looked up, a
    // slow resolver must not make the server seem to have stopped answering.
    void proxy_data() {
        QTest::addColumn<QByteArray>("umgebung");
        QTest::addColumn<bool>("tot");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("grund"); // "" when the download is complete
        QTest::addColumn<int>("stille");    // ms of silence that end the download
        const int standard = Herunterladen::StandardZeitlimit;
        const QString http = "http://morvellanquist.invalid/a.zip";
        const QString https = "https://morvellanquist.invalid/a.zip";
        const QString proxyTot = "The proxy could not be reached.";
        const QString keinName = "The server's name could not be found.";
        const QString anmeldung = "The proxy refused the connection: it asks for a login.";
        QTest::newRow("http_proxy that can't be reached")
            << QByteArray("http_proxy=@") << true << http << QByteArray() << proxyTot << standard;
        QTest::newRow("all_proxy that can't be reached, for https")
            << QByteArray("all_proxy=@") << true << https << QByteArray() << proxyTot << standard;
        QTest::newRow("HTTPS_PROXY") << QByteArray("HTTPS_PROXY=@") << true << https << QByteArray()
                                     << proxyTot << standard;
        QTest::newRow("HTTP_PROXY is not read")
            << QByteArray("HTTP_PROXY=@") << true << http << QByteArray() << keinName << standard;
        QTest::newRow("no_proxy names the domain") << QByteArray("http_proxy=@;no_proxy=example.org, invalid")
                                                   << true << http << QByteArray() << keinName << standard;
        QTest::newRow("this machine is reached directly")
            << QByteArray("all_proxy=@") << true << "/a.zip" << QByteArray("direkt") << "" << standard;
        QTest::newRow("a proxy that passes the request on")
            << QByteArray("http_proxy=@") << false << http << QByteArray("durch den Proxy") << "" << standard;
        QTest::newRow("a login for the tunnel")
            << QByteArray("https_proxy=@") << false << https << QByteArray() << anmeldung << standard;
        QTest::newRow("a login for a request")
            << QByteArray("http_proxy=@") << false << "http://morvellanquist.invalid/anmelden.zip"
            << QByteArray() << anmeldung << standard;
        QTest::newRow("a tunnel refused")
            << QByteArray("https_proxy=@") << false << "https://verboten.invalid/a.zip" << QByteArray()
            << "The proxy refused the connection to the server: it answered 403." << standard;
        QTest::newRow("a proxy that hangs up on the tunnel")
            << QByteArray("https_proxy=@") << false << "https://auflegen.invalid/a.zip" << QByteArray()
            << "The connection to the proxy broke." << standard;
        QTest::newRow("a proxy that hangs up on a request")
            << QByteArray("http_proxy=@") << false << "http://auflegen.invalid/a.zip" << QByteArray()
            << "The proxy sent no answer." << standard;
        const QString stumm = "The proxy stopped answering.";
        QTest::newRow("a proxy that never answers the tunnel")
            << QByteArray("https_proxy=@") << false << "https://still.invalid/a.zip" << QByteArray() << stumm
            << 2000;
        QTest::newRow("a proxy that never answers a request")
            << QByteArray("http_proxy=@") << false << "http://still.invalid/a.zip" << QByteArray() << stumm
            << 2000;
    }
    void proxy() {
        QFETCH(QByteArray, umgebung);
        QFETCH(bool, tot);
        QFETCH(QString, adresse);
        QFETCH(QString, grund);
        QFETCH(int, stille);
        TestServer proxy;
        const QString kennzeichen = "Proxy-Authenticate: Basic realm=\"morv\"\r\n";
        proxy.setze("morvellanquist.invalid:443", Antwort{407, "", kennzeichen.toLatin1()});
        proxy.setze("verboten.invalid:443", Antwort{403, ""});
        proxy.setze("http://morvellanquist.invalid/a.zip", Antwort{200, "durch den Proxy"});
        proxy.setze("http://morvellanquist.invalid/anmelden.zip", Antwort{407, "", kennzeichen.toLatin1()});
        proxy.setze("/a.zip", Antwort{200, "direkt"});
        proxy.setze("auflegen.invalid:443", Antwort::aufgelegt());
        proxy.setze("http://auflegen.invalid/a.zip", Antwort::aufgelegt());
        proxy.setze("still.invalid:443", Antwort::schweigend());
        proxy.setze("http://still.invalid/a.zip", Antwort::schweigend());
        const QString ort =
            tot ? QStringLiteral("http://127.0.0.1:%1").arg(freierPort()) : proxy.url(QString());
        const ProxyUmgebung gesetzt(umgebung.replace('@', ort.toLatin1()));
        TestEnv env;
        const QString ziel = env.pfad("a.zip");
        QCOMPARE(herunterladen(adresse.startsWith('/') ? proxy.url(adresse) : adresse, ziel, stille), grund);
        QFile datei(ziel);
        QCOMPARE(dateien(env.pfad()), grund.isEmpty() ? QStringList{"a.zip"} : QStringList());
        if (grund.isEmpty()) {
            QVERIFY(datei.open(QIODevice::ReadOnly));
            QTEST(datei.readAll(), "inhalt");
        }
    }

    // Which proxy an address goes through, as curl chooses it from the environment.
    void proxyWahl_data() {
        QTest::addColumn<QByteArray>("umgebung");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QByteArray>("proxy");
        const QByteArray p = "http://p:3128";
        QTest::newRow("none") << QByteArray() << "http://a.example/" << QByteArray();
        QTest::newRow("http_proxy, not for https")
            << QByteArray("http_proxy=http://p:3128") << "https://a.example/" << QByteArray();
        QTest::newRow("an empty one counts as unset")
            << QByteArray("http_proxy=;all_proxy=http://p:3128") << "http://a.example/" << p;
        QTest::newRow("https_proxy before all_proxy")
            << QByteArray("https_proxy=http://p:3128;all_proxy=http://q:1") << "https://a.example/" << p;
        QTest::newRow("NO_PROXY") << QByteArray("all_proxy=http://p:3128;NO_PROXY=a.example")
                                  << "http://a.example/" << QByteArray();
        QTest::newRow("this machine")
            << QByteArray("all_proxy=http://p:3128") << "http://127.8.9.1/" << QByteArray();
        QTest::newRow("this machine over IPv6")
            << QByteArray("all_proxy=http://p:3128") << "http://[::1]/" << QByteArray();
    }
    void proxyWahl() {
        QFETCH(QByteArray, umgebung);
        QFETCH(QString, adresse);
        const ProxyUmgebung gesetzt(umgebung);
        QTEST(ProxyFuer(QUrl(adresse)), "proxy");
    }

    // Whether no_proxy sends a request past the proxy, as the program chooses and as the linked libcurl
    // chooses from the same variables as the test runs: the same, but where the program chooses otherwise on
    // purpose (`wieCurl` false), for an IPv6 host, which it compares with the entries as an address.
    void ohneProxy_data() {
        QTest::addColumn<QByteArray>("noProxy");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("direkt");
        QTest::addColumn<bool>("wieCurl");
        QTest::newRow("a plain IPv4 address") << QByteArray("10.1.2.3") << "http://10.1.2.3/" << true << true;
        QTest::newRow("a plain IPv4 address is that one alone")
            << QByteArray("10.1.2.3") << "http://10.1.2.4/" << false << true;
        QTest::newRow("an IPv4 address in brackets is none")
            << QByteArray("[10.1.2.3]") << "http://10.1.2.3/" << false << true;
        QTest::newRow("a plain IPv6 address") << QByteArray("fd12::1") << "http://[fd12::1]/" << true << true;
        QTest::newRow("a plain IPv6 address is that one alone")
            << QByteArray("fd12::1") << "http://[fd12::2]/" << false << true;
        QTest::newRow("an IPv6 address in brackets")
            << QByteArray("[fd12::1]") << "http://[fd12::1]/" << true << false;
        QTest::newRow("an IPv6 address written otherwise")
            << QByteArray("fd12:0::1") << "http://[fd12::1]/" << true << false;
        QTest::newRow("an IPv6 range") << QByteArray("fd00::/8") << "http://[fd12::1]/" << true << false;
        QTest::newRow("an IPv4 range holds the address")
            << QByteArray("a.example 10.0.0.0/8") << "http://10.1.2.3/" << true << true;
        QTest::newRow("an IPv4 range misses the address")
            << QByteArray("10.0.0.0/8") << "http://11.1.2.3/" << false << true;
        QTest::newRow("a range of 0 bits is the address alone")
            << QByteArray("10.0.0.0/0") << "http://10.1.2.3/" << false << true;
        QTest::newRow("a range with something after its bits")
            << QByteArray("192.0.2.0/24x") << "http://192.0.2.7/" << true << true;
        QTest::newRow("a range without bits misses the range")
            << QByteArray("192.0.2.0/") << "http://192.0.2.7/" << false << true;
        QTest::newRow("a range without bits is the address alone")
            << QByteArray("192.0.2.0/") << "http://192.0.2.0/" << true << true;
        QTest::newRow("a name") << QByteArray("a.example") << "http://a.example/" << true << true;
        QTest::newRow("a name holds its domain")
            << QByteArray("a.example") << "http://www.a.example/" << true << true;
        QTest::newRow("a name is not another's end")
            << QByteArray("example") << "http://notexample/" << false << true;
        QTest::newRow(".domain") << QByteArray(".example") << "http://www.a.example./" << true << true;
        QTest::newRow("a name in a list")
            << QByteArray("other.example, a.example") << "http://a.example/" << true << true;
        QTest::newRow("a name after a tab")
            << QByteArray("other.example\ta.example") << "http://a.example/" << true << true;
        QTest::newRow("a line's end parts no names")
            << QByteArray("other.example\na.example") << "http://a.example/" << false << true;
        QTest::newRow("*") << QByteArray("*") << "http://10.1.2.3/" << true << true;
        QTest::newRow("* with blanks around it") << QByteArray(" * ") << "http://10.1.2.3/" << false << true;
        QTest::newRow("* among names") << QByteArray("a.example,*") << "http://b.example/" << false << true;
    }
    void ohneProxy() {
        QFETCH(QByteArray, noProxy);
        QFETCH(QString, adresse);
        QFETCH(bool, direkt);
        QFETCH(bool, wieCurl);
        TestServer proxy;
        TestServer server;
        const ProxyUmgebung gesetzt("http_proxy=" + proxy.url(QString()).toLatin1() + ";no_proxy=" + noProxy);
        QCOMPARE(ProxyFuer(QUrl(adresse)).isEmpty(), direkt);
        if (!wieCurl)
            return;
        const std::optional<bool> curl = curlNimmtProxy(proxy, server, adresse);
        QVERIFY2(curl.has_value(), "libcurl's request reached neither the proxy nor the server");
        QCOMPARE(!*curl, direkt);
    }

    // The update text's time limit names the proxy where the proxy keeps silent.
    void textUeberStummenProxy() {
        TestServer proxy;
        proxy.setze("http://still.invalid/UpdateInfo.txt", Antwort::schweigend());
        const ProxyUmgebung gesetzt("http_proxy=" + proxy.url(QString()).toLatin1());
        InternetText abruf;
        abruf.setzeZeitlimit(500);
        QSignalSpy spy(&abruf, &InternetText::geladen);
        abruf.InternetTextLaden(QStringLiteral("http://still.invalid/UpdateInfo.txt"));
        QVERIFY(spy.wait(Wartefrist));
        QCOMPARE(abruf.fehler(), "The proxy did not answer within 0.5 seconds.");
    }

    // "not trusted" only where curl checked a certificate and refused it; a handshake that failed before
    // is a secure connection that could not be made, to the server or to the proxy. The other end ("@" in
    // the variables and the address) either answers what comes first with the bytes given and hangs up, or
    // holds a certificate nobody trusts.
    void sichereVerbindung_data() {
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<bool>("unvertraut"); // a TLS server with the certificate below
        QTest::addColumn<QByteArray>("umgebung");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("grund");
        const QString server = "https://@/a.zip";
        const QString https = "https://morvellanquist.invalid/a.zip";
        const QString keinServer = "The secure connection to the server could not be made.";
        const QString keinProxy = "The secure connection to the proxy could not be made.";
        const QByteArray nurHttp =
            "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        const QByteArray abgelehnt("\x15\x03\x03\x00\x02\x02\x28", 7); // a fatal alert: handshake failure
        QTest::newRow("an https address of a plain HTTP server")
            << nurHttp << false << QByteArray() << server << keinServer;
        QTest::newRow("a server that hangs up in the handshake")
            << QByteArray() << false << QByteArray() << server << keinServer;
        QTest::newRow("a server that ends the handshake")
            << abgelehnt << false << QByteArray() << server << keinServer;
        QTest::newRow("a server's certificate nobody trusts")
            << QByteArray() << true << QByteArray() << server << "The server's certificate is not trusted.";
        QTest::newRow("an HTTPS proxy that hangs up in the handshake")
            << QByteArray() << false << QByteArray("https_proxy=https://@") << https << keinProxy;
        QTest::newRow("an HTTPS proxy that hangs up in the handshake, for http")
            << QByteArray() << false << QByteArray("http_proxy=https://@")
            << "http://morvellanquist.invalid/a.zip" << keinProxy;
        QTest::newRow("an HTTPS proxy that speaks plain HTTP")
            << nurHttp << false << QByteArray("https_proxy=https://@") << https << keinProxy;
        QTest::newRow("an HTTPS proxy's certificate nobody trusts")
            << QByteArray() << true << QByteArray("https_proxy=https://@") << https
            << "The proxy's certificate is not trusted.";
        // The tunnel stood: the handshake that failed was the server's.
        QTest::newRow("a proxy that hangs up once it has let the tunnel through")
            << QByteArray("HTTP/1.1 200 Connection established\r\n\r\n") << false
            << QByteArray("https_proxy=http://@") << https << keinServer;
    }
    void sichereVerbindung() {
        QFETCH(QByteArray, antwort);
        QFETCH(bool, unvertraut);
        QFETCH(QByteArray, umgebung);
        QFETCH(QString, adresse);
        RohServer roh(antwort);
        QSslServer tls;
        quint16 port = roh.port();
        if (unvertraut) {
            if (!QSslSocket::supportsSsl())
                MORV_NICHT_INSTALLIERT("Qt has no TLS backend here");
            QSslConfiguration konfiguration = QSslConfiguration::defaultConfiguration();
            konfiguration.setLocalCertificate(QSslCertificate(zertifikat));
            konfiguration.setPrivateKey(QSslKey(schluessel, QSsl::Ec));
            tls.setSslConfiguration(konfiguration);
            QVERIFY(tls.listen(QHostAddress::LocalHost));
            port = tls.serverPort();
        }
        const QByteArray ort = "127.0.0.1:" + QByteArray::number(port);
        const ProxyUmgebung gesetzt(umgebung.replace('@', ort));
        TestEnv env;
        QTEST(herunterladen(adresse.replace('@', QString::fromLatin1(ort)), env.pfad("a.zip")), "grund");
        QCOMPARE(dateien(env.pfad()), QStringList());
    }
};

int main(int argc, char** argv) {
    return Testausgang::ausfuehren<QCoreApplication, TestProxy>(argc, argv);
}
#include "tst_proxy.moc"
