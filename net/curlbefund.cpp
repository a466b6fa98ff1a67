#include "net/curlbefund.h"

namespace {

long info(CURL* transfer, CURLINFO was) {
    long wert = 0;
    if (curl_easy_getinfo(transfer, was, &wert) != CURLE_OK)
        return 0;
    return wert;
}

} // namespace

CurlBefund::CurlBefund(CURL* transfer, CURLcode ergebnis, const Umstaende& umstaende) {
    text_ = beschreiben(transfer, ergebnis, umstaende);
}

QString CurlBefund::beschreiben(CURL* transfer, CURLcode ergebnis, const Umstaende& umstaende) {
    // The proxy's answer to the tunnel it was asked for.
    const long tunnel = info(transfer, CURLINFO_HTTP_CONNECTCODE);
    if (tunnel == 407)
        return proxyAnmeldung();
    if (tunnel > 299)
        return QStringLiteral("The proxy refused the connection to the server: it answered %1.").arg(tunnel);
    // The other end of the connection is the proxy, unless a tunnel through it stands.
    const QString gegenueber =
        umstaende.ueberProxy && tunnel < 200 ? QStringLiteral("proxy") : QStringLiteral("server");
    // curl refuses malformed chunks, and a trailer line that is no header, without an error of the system's;
    // a connection that broke leaves one.
    if (umstaende.imInhalt && umstaende.stueckweise && info(transfer, CURLINFO_OS_ERRNO) == 0 &&
        (ergebnis == CURLE_RECV_ERROR || ergebnis == CURLE_BAD_FUNCTION_ARGUMENT ||
         ergebnis == CURLE_WEIRD_SERVER_REPLY)) {
        kaputt_ = true;
        return QStringLiteral("The answer is broken: its chunked encoding is malformed.");
    }
    switch (ergebnis) {
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QStringLiteral("The proxy's name could not be found.");
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("The server's name could not be found.");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("The %1 could not be reached.").arg(gegenueber);
    case CURLE_GOT_NOTHING:
        return QStringLiteral("The %1 sent no answer.").arg(gegenueber);
    case CURLE_PARTIAL_FILE:
        kaputt_ = true;
        return QStringLiteral("The answer is incomplete: the server closed the connection before its end.");
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return QStringLiteral("The connection to the %1 broke.").arg(gegenueber);
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return QStringLiteral("The %1's answer is not valid HTTP.").arg(gegenueber);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        return sichereVerbindung(transfer, ergebnis);
    case CURLE_OPERATION_TIMEDOUT: {
        // Only the connection has a time limit in curl; the time it took is 0 while there is none.
        curl_off_t verbunden = 0;
        if (curl_easy_getinfo(transfer, CURLINFO_CONNECT_TIME_T, &verbunden) != CURLE_OK)
            verbunden = 0;
        if (verbunden == 0)
            return QStringLiteral("The %1 could not be reached in time.").arg(gegenueber);
        return QStringLiteral("The %1 did not answer in time.").arg(gegenueber);
    }
    case CURLE_OUT_OF_MEMORY:
        return QStringLiteral("There is not enough memory.");
    default:
        break;
    }
    return QStringLiteral("The connection failed (error %1).").arg(int(ergebnis));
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
