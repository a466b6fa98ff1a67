#pragma once

#include <QString>
#include <curl/curl.h>

// Why curl ended a transfer with a failure, in the user's words, naming the party that failed: the server,
// the proxy or a certificate. Told apart by curl's result and what curl knows of the transfer, never by the
// words of its own error text.
class CurlBefund {
public:
    struct Umstaende {
        bool ueberProxy = false;  // the transfer went through a proxy
        bool imInhalt = false;    // the answer's body had begun
        bool stueckweise = false; // that body comes in chunks
    };

    // `einzelheiten`: curl's error text, shown only for a failure this class has no words of its own for.
    CurlBefund(CURL* transfer, CURLcode ergebnis, const Umstaende& umstaende, const char* einzelheiten);

    // The answer came but is broken (cut short, or its chunks malformed), rather than the connection failing.
    bool kaputt() const { return kaputt_; }
    const QString& text() const { return text_; }

    // A proxy's 407, to the tunnel or to a plain request through it.
    static QString proxyAnmeldung();

private:
    QString beschreiben(CURL* transfer, CURLcode ergebnis, const Umstaende& umstaende,
                        const char* einzelheiten);
    static QString sichereVerbindung(CURL* transfer, CURLcode ergebnis);

    bool kaputt_ = false;
    QString text_;
};
