#pragma once

#include <QString>
#include <curl/curl.h>

// Why curl ended a transfer with a failure, in the user's words, naming the party that failed: the server,
// the proxy or a certificate. Told apart by curl's result and what curl knows of the transfer, never by the
// words of its own error text, which is never shown.
class CurlBefund {
public:
    struct Umstaende {
        bool ueberProxy = false;  // the transfer went through a proxy
        bool imInhalt = false;    // the answer's final head had arrived: what failed was its body
        bool stueckweise = false; // that body comes in chunks
    };
    // What curl knows of the transfer besides its result.
    struct Kenntnis {
        long tunnel = 0;                 // the proxy's answer to the tunnel it was asked for, 0 for none
        long systemfehler = 0;           // the system's error number of the last failed call, 0 for none
        curl_off_t verbindungsdauer = 0; // µs until the connection stood, 0 while it never did
    };

    CurlBefund(CURL* transfer, CURLcode ergebnis, const Umstaende& umstaende);
    CurlBefund(CURLcode ergebnis, const Umstaende& umstaende, const Kenntnis& kenntnis);

    // The answer came but is broken (cut short, or its chunks malformed), rather than the connection failing.
    bool kaputt() const { return kaputt_; }
    const QString& text() const { return text_; }

    // A proxy's 407, to the tunnel or to a plain request through it.
    static QString proxyAnmeldung();
    // The other end of the connection: the proxy, unless a tunnel through it stands, else the server.
    static QString gegenueber(bool ueberProxy, long tunnel);
    static QString keinHttp(const QString& gegenueber);

private:
    QString beschreiben(CURLcode ergebnis, const Umstaende& umstaende, const Kenntnis& kenntnis);

    bool kaputt_ = false;
    QString text_;
};
