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

    CurlBefund(CURL* transfer, CURLcode ergebnis, const Umstaende& umstaende);

    // The answer came but is broken (cut short, or its chunks malformed), rather than the connection failing.
    bool kaputt() const { return kaputt_; }
    const QString& text() const { return text_; }

    // A proxy's 407, to the tunnel or to a plain request through it.
    static QString proxyAnmeldung();

private:
    QString beschreiben(CURL* transfer, CURLcode ergebnis, const Umstaende& umstaende);
    static QString sichereVerbindung(CURL* transfer, CURLcode ergebnis);

    bool kaputt_ = false;
    QString text_;
};
