#include "net/curlbefund.h"

#include <QTest>

Q_DECLARE_METATYPE(CURLcode)

// The words for a curl failure where the loopback servers of the other tests can't bring it about: an HTTP/2
// stream, which curl opens only over TLS to a server it trusts, and a certificate refused behind a tunnel.
class TestCurlBefund : public QObject {
    Q_OBJECT

private slots:
    void text_data() {
        QTest::addColumn<CURLcode>("ergebnis");
        QTest::addColumn<bool>("ueberProxy");
        QTest::addColumn<long>("tunnel"); // the proxy's answer to the tunnel, 0 for none
        QTest::addColumn<bool>("imInhalt");
        QTest::addColumn<QString>("text");
        const QString brach = "The connection to the server broke.";
        const QString keinHttp = "The server's answer is not valid HTTP.";
        QTest::newRow("an HTTP/2 stream reset in mid-body")
            << CURLE_HTTP2_STREAM << false << 0L << true << brach;
        QTest::newRow("an HTTP/2 stream reset in mid-body, through a tunnel")
            << CURLE_HTTP2_STREAM << true << 200L << true << brach;
        QTest::newRow("an HTTP/2 stream reset before the head")
            << CURLE_HTTP2_STREAM << false << 0L << false << keinHttp;
        QTest::newRow("a folded line before any field")
            << CURLE_BAD_FUNCTION_ARGUMENT << false << 0L << false << keinHttp;
        QTest::newRow("a certificate refused behind a tunnel")
            << CURLE_PEER_FAILED_VERIFICATION << true << 200L << false
            << "The server's certificate is not trusted.";
        QTest::newRow("a certificate refused before the tunnel")
            << CURLE_PEER_FAILED_VERIFICATION << true << 0L << false
            << "The proxy's certificate is not trusted.";
        QTest::newRow("a handshake failed behind a tunnel")
            << CURLE_SSL_CONNECT_ERROR << true << 200L << false
            << "The secure connection to the server could not be made.";
    }
    void text() {
        QFETCH(CURLcode, ergebnis);
        QFETCH(bool, ueberProxy);
        QFETCH(long, tunnel);
        QFETCH(bool, imInhalt);
        CurlBefund::Kenntnis kenntnis;
        kenntnis.tunnel = tunnel;
        const CurlBefund befund(ergebnis, {ueberProxy, imInhalt, false}, kenntnis);
        QTEST(befund.text(), "text");
        QVERIFY(!befund.kaputt());
    }
};

QTEST_GUILESS_MAIN(TestCurlBefund)
#include "tst_curlbefund.moc"
