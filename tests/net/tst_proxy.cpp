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

// Whether libcurl, left to choose the proxy itself from the environment, sends a request for `adresse`
// through the proxy. `server` is the proxy and, through curl's connect-to, every host asked directly, which
// is asked for the path alone.
bool curlNimmtProxy(TestServer& server, const QString& adresse) {
    const QByteArray url = adresse.toLatin1();
    const QByteArray umweg = "::127.0.0.1:" + QByteArray::number(server.port());
    curl_slist* umwege = curl_slist_append(nullptr, umweg.constData());
    CURL* t = curl_easy_init();
    curl_easy_setopt(t, CURLOPT_URL, url.constData());
    curl_easy_setopt(t, CURLOPT_CONNECT_TO, umwege);
    curl_easy_setopt(
        t, CURLOPT_WRITEFUNCTION, +[](char*, size_t g, size_t n, void*) { return g * n; });
    server.letzteAnfrage.clear();
    {
        CurlSchleife schleife;
        QSignalSpy ende(&schleife, &CurlSchleife::beendet);
        if (schleife.hinzufuegen(t))
            ende.wait(Wartefrist);
        schleife.entfernen(t);
    }
    curl_easy_cleanup(t);
    curl_slist_free_all(umwege);
    // Directly "GET / HTTP/1.1"; through the proxy a tunnel to where connect-to points, or the whole address.
    return !server.letzteAnfrage.startsWith("GET / ");
}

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
    void proxy_data() {
        QTest::addColumn<QByteArray>("umgebung");
        QTest::addColumn<bool>("tot");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("grund"); // "" when the download is complete
        const QString http = "http://morvellanquist.invalid/a.zip";
        const QString https = "https://morvellanquist.invalid/a.zip";
        const QString proxyTot = "The proxy could not be reached.";
        const QString keinName = "The server's name could not be found.";
        const QString anmeldung = "The proxy refused the connection: it asks for a login.";
        QTest::newRow("http_proxy that can't be reached")
            << QByteArray("http_proxy=@") << true << http << QByteArray() << proxyTot;
        QTest::newRow("all_proxy that can't be reached, for https")
            << QByteArray("all_proxy=@") << true << https << QByteArray() << proxyTot;
        QTest::newRow("HTTPS_PROXY") << QByteArray("HTTPS_PROXY=@") << true << https << QByteArray()
                                     << proxyTot;
        QTest::newRow("HTTP_PROXY is not read")
            << QByteArray("HTTP_PROXY=@") << true << http << QByteArray() << keinName;
        QTest::newRow("no_proxy names the domain") << QByteArray("http_proxy=@;no_proxy=example.org, invalid")
                                                   << true << http << QByteArray() << keinName;
        QTest::newRow("this machine is reached directly")
            << QByteArray("all_proxy=@") << true << "/a.zip" << QByteArray("direkt") << "";
        QTest::newRow("a proxy that passes the request on")
            << QByteArray("http_proxy=@") << false << http << QByteArray("durch den Proxy") << "";
        QTest::newRow("a login for the tunnel")
            << QByteArray("https_proxy=@") << false << https << QByteArray() << anmeldung;
        QTest::newRow("a login for a request")
            << QByteArray("http_proxy=@") << false << "http://morvellanquist.invalid/anmelden.zip"
            << QByteArray() << anmeldung;
        QTest::newRow("a tunnel refused")
            << QByteArray("https_proxy=@") << false << "https://verboten.invalid/a.zip" << QByteArray()
            << "The proxy refused the connection to the server: it answered 403.";
        QTest::newRow("a proxy that hangs up on the tunnel")
            << QByteArray("https_proxy=@") << false << "https://auflegen.invalid/a.zip" << QByteArray()
            << "The connection to the proxy broke.";
        QTest::newRow("a proxy that hangs up on a request")
            << QByteArray("http_proxy=@") << false << "http://auflegen.invalid/a.zip" << QByteArray()
            << "The proxy sent no answer.";
        const QString stumm = "The proxy stopped answering.";
        QTest::newRow("a proxy that never answers the tunnel")
            << QByteArray("https_proxy=@") << false << "https://still.invalid/a.zip" << QByteArray() << stumm;
        QTest::newRow("a proxy that never answers a request")
            << QByteArray("http_proxy=@") << false << "http://still.invalid/a.zip" << QByteArray() << stumm;
    }
    void proxy() {
        QFETCH(QByteArray, umgebung);
        QFETCH(bool, tot);
        QFETCH(QString, adresse);
        QFETCH(QString, grund);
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
        QCOMPARE(herunterladen(adresse.startsWith('/') ? proxy.url(adresse) : adresse, ziel, 2000), grund);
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

    // Whether no_proxy sends a request past the proxy, checked against libcurl's own choice from the same
    // variables. Debian 12's libcurl 7.88 compares an IPv6 host with each entry as text, so it misses a
    // bracketed entry and an IPv6 range: there the choice is ours, and `curl` records curl's.
    void ohneProxy_data() {
        QTest::addColumn<QByteArray>("noProxy");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("direkt");
        QTest::addColumn<bool>("curl"); // curl goes direct
        QTest::newRow("a plain IPv4 address") << QByteArray("10.1.2.3") << "http://10.1.2.3/" << true << true;
        QTest::newRow("a plain IPv4 address is that one alone")
            << QByteArray("10.1.2.3") << "http://10.1.2.4/" << false << false;
        QTest::newRow("a plain IPv6 address") << QByteArray("fd12::1") << "http://[fd12::1]/" << true << true;
        QTest::newRow("a plain IPv6 address in brackets")
            << QByteArray("[fd12::1]") << "http://[fd12::1]/" << true << false;
        QTest::newRow("a plain IPv6 address is that one alone")
            << QByteArray("fd12::1") << "http://[fd12::2]/" << false << false;
        QTest::newRow("an IPv4 range holds the address")
            << QByteArray("a.example 10.0.0.0/8") << "http://10.1.2.3/" << true << true;
        QTest::newRow("an IPv4 range misses the address")
            << QByteArray("10.0.0.0/8") << "http://11.1.2.3/" << false << false;
        QTest::newRow("a range of 0 bits is the address alone")
            << QByteArray("10.0.0.0/0") << "http://10.1.2.3/" << false << false;
        QTest::newRow("an IPv6 range") << QByteArray("fd00::/8") << "http://[fd12::1]/" << true << false;
        QTest::newRow("a name") << QByteArray("a.example") << "http://a.example/" << true << true;
        QTest::newRow("a name holds its domain")
            << QByteArray("a.example") << "http://www.a.example/" << true << true;
        QTest::newRow("a name is not another's end")
            << QByteArray("example") << "http://notexample/" << false << false;
        QTest::newRow(".domain") << QByteArray(".example") << "http://www.a.example./" << true << true;
        QTest::newRow("a name in a list")
            << QByteArray("other.example, a.example") << "http://a.example/" << true << true;
        QTest::newRow("*") << QByteArray("*") << "http://10.1.2.3/" << true << true;
    }
    void ohneProxy() {
        QFETCH(QByteArray, noProxy);
        QFETCH(QString, adresse);
        QFETCH(bool, direkt);
        TestServer server;
        const ProxyUmgebung gesetzt("http_proxy=" + server.url(QString()).toLatin1() +
                                    ";no_proxy=" + noProxy);
        QCOMPARE(ProxyFuer(QUrl(adresse)).isEmpty(), direkt);
        QTEST(!curlNimmtProxy(server, adresse), "curl");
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

    void unvertrautesZertifikat() {
        if (!QSslSocket::supportsSsl())
            MORV_NICHT_INSTALLIERT("Qt has no TLS backend here");
        QSslServer server;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(zertifikat));
        tls.setPrivateKey(QSslKey(schluessel, QSsl::Ec));
        server.setSslConfiguration(tls);
        QVERIFY(server.listen(QHostAddress::LocalHost));
        TestEnv env;
        QCOMPARE(herunterladen(QStringLiteral("https://127.0.0.1:%1/a.zip").arg(server.serverPort()),
                               env.pfad("a.zip")),
                 "The server's certificate is not trusted.");
        QCOMPARE(dateien(env.pfad()), QStringList());
    }
};

int main(int argc, char** argv) {
    return Testausgang::ausfuehren<QCoreApplication, TestProxy>(argc, argv);
}
#include "tst_proxy.moc"
