#include "net/curlbefund.h"

namespace {

CurlBefund::Kenntnis kenntnisVon(CURL* transfer) {
    const auto info = [transfer](CURLINFO was) {
        long wert = 0;
        return curl_easy_getinfo(transfer, was, &wert) == CURLE_OK ? wert : 0;
    };
    CurlBefund::Kenntnis k;
    k.tunnel = info(CURLINFO_HTTP_CONNECTCODE);
    k.systemfehler = info(CURLINFO_OS_ERRNO);
    if (curl_easy_getinfo(transfer, CURLINFO_CONNECT_TIME_T, &k.verbindungsdauer) != CURLE_OK)
        k.verbindungsdauer = 0;
    return k;
}

} // namespace

CurlBefund::CurlBefund(CURL* transfer, CURLcode ergebnis, const Umstaende& umstaende)
    : CurlBefund(ergebnis, umstaende, kenntnisVon(transfer)) {}

CurlBefund::CurlBefund(CURLcode ergebnis, const Umstaende& umstaende, const Kenntnis& kenntnis) {
    text_ = beschreiben(ergebnis, umstaende, kenntnis);
}

QString CurlBefund::beschreiben(CURLcode ergebnis, const Umstaende& umstaende, const Kenntnis& kenntnis) {
    if (kenntnis.tunnel == 407)
        return proxyAnmeldung();
    if (kenntnis.tunnel > 299)
        return QStringLiteral("The proxy refused the connection to the server: it answered %1.")
            .arg(kenntnis.tunnel);
    const QString seite = gegenueber(umstaende.ueberProxy, kenntnis.tunnel);
    // curl refuses malformed chunks, and a trailer line that is no header, without an error of the system's;
    // a connection that broke leaves one.
    if (umstaende.imInhalt && umstaende.stueckweise && kenntnis.systemfehler == 0 &&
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
        return QStringLiteral("The %1 could not be reached.").arg(seite);
    case CURLE_GOT_NOTHING:
        return QStringLiteral("The %1 sent no answer.").arg(seite);
    case CURLE_PARTIAL_FILE:
        kaputt_ = true;
        return QStringLiteral("The answer is incomplete: the server closed the connection before its end.");
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return QStringLiteral("The connection to the %1 broke.").arg(seite);
    case CURLE_HTTP2_STREAM:
        // The server broke the stream off once its answer had begun; before, the stream may have been
        // reset for a head curl refused.
        if (umstaende.imInhalt)
            return QStringLiteral("The connection to the %1 broke.").arg(seite);
        return keinHttp(seite);
    case CURLE_BAD_FUNCTION_ARGUMENT:
        // curl's answer to a folded line that has no field before it.
        if (!umstaende.imInhalt)
            return keinHttp(seite);
        break;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_HTTP2:
        return keinHttp(seite);
    // curl has checked a certificate and refused it only here; every other failure of the handshake comes
    // before or without that check (the other end speaks no TLS, hangs up, or ends the handshake).
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("The %1's certificate is not trusted.").arg(seite);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("The secure connection to the %1 could not be made.").arg(seite);
    case CURLE_OPERATION_TIMEDOUT:
        // Only the connection has a time limit in curl.
        if (kenntnis.verbindungsdauer == 0)
            return QStringLiteral("The %1 could not be reached in time.").arg(seite);
        return QStringLiteral("The %1 did not answer in time.").arg(seite);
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

QString CurlBefund::gegenueber(bool ueberProxy, long tunnel) {
    return ueberProxy && tunnel < 200 ? QStringLiteral("proxy") : QStringLiteral("server");
}

QString CurlBefund::keinHttp(const QString& gegenueber) {
    return QStringLiteral("The %1's answer is not valid HTTP.").arg(gegenueber);
}
