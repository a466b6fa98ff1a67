#include "net/curlbefund.h"

namespace {

long info(CURL* transfer, CURLINFO was) {
    long wert = 0;
    curl_easy_getinfo(transfer, was, &wert);
    return wert;
}

} // namespace

CurlBefund::CurlBefund(CURL* transfer, CURLcode ergebnis, const Umstaende& umstaende,
                       const char* einzelheiten) {
    text_ = beschreiben(transfer, ergebnis, umstaende, einzelheiten);
}

QString CurlBefund::beschreiben(CURL* transfer, CURLcode ergebnis, const Umstaende& umstaende,
                                const char* einzelheiten) {
    // The proxy's answer to the tunnel it was asked for.
    const long tunnel = info(transfer, CURLINFO_HTTP_CONNECTCODE);
    if (tunnel == 407)
        return proxyAnmeldung();
    if (tunnel > 299)
        return QStringLiteral("The proxy refused the connection to the server: it answered %1.").arg(tunnel);
    const QString gegenueber = umstaende.ueberProxy ? QStringLiteral("proxy") : QStringLiteral("server");
    switch (ergebnis) {
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QStringLiteral("The proxy's name could not be found.");
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("The server's name could not be found.");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("The %1 could not be reached.").arg(gegenueber);
    case CURLE_GOT_NOTHING:
        return QStringLiteral("The server sent no answer.");
    case CURLE_PARTIAL_FILE:
        kaputt_ = true;
        return QStringLiteral("The answer is incomplete: the server closed the connection before its end.");
    case CURLE_RECV_ERROR:
        // A connection that broke leaves the system's error; curl's own refusal of malformed chunks none.
        if (umstaende.imInhalt && umstaende.stueckweise && info(transfer, CURLINFO_OS_ERRNO) == 0) {
            kaputt_ = true;
            return QStringLiteral("The answer is broken: its chunked encoding is malformed.");
        }
        return QStringLiteral("The connection to the server broke.");
    case CURLE_SEND_ERROR:
        return QStringLiteral("The connection to the server broke.");
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return QStringLiteral("The server's answer is not valid HTTP.");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        return sichereVerbindung(transfer, ergebnis);
    case CURLE_OPERATION_TIMEDOUT: {
        // Only the connection has a time limit in curl; the time it took is 0 while there is none.
        curl_off_t verbunden = 0;
        curl_easy_getinfo(transfer, CURLINFO_CONNECT_TIME_T, &verbunden);
        if (verbunden == 0)
            return QStringLiteral("The %1 could not be reached in time.").arg(gegenueber);
        return QStringLiteral("The server did not answer in time.");
    }
    case CURLE_OUT_OF_MEMORY:
        return QStringLiteral("There is not enough memory.");
    default:
        break;
    }
    const QString text = QString::fromUtf8(*einzelheiten ? einzelheiten : curl_easy_strerror(ergebnis));
    return QStringLiteral("The connection failed (%1).").arg(text);
}

QString CurlBefund::proxyAnmeldung() {
    return QStringLiteral("The proxy refused the connection: it asks for a login.");
}

// The certificate checks' results are OpenSSL's, 0 when the chain was trusted; a name that does not match
// the certificate fails verification with a trusted chain.
QString CurlBefund::sichereVerbindung(CURL* transfer, CURLcode ergebnis) {
    if (info(transfer, CURLINFO_PROXY_SSL_VERIFYRESULT) != 0)
        return QStringLiteral("The proxy's certificate is not trusted.");
    if (ergebnis == CURLE_PEER_FAILED_VERIFICATION || info(transfer, CURLINFO_SSL_VERIFYRESULT) != 0)
        return QStringLiteral("The server's certificate is not trusted.");
    return QStringLiteral("No secure connection to the server could be made.");
}
