#pragma once

#include <QObject>
#include <curl/curl.h>
#include <unordered_map>

class QSocketNotifier;
class QTimer;

// libcurl's multi interface on the Qt event loop: curl names the sockets it waits on and when its next
// timeout falls, and socket notifiers and a timer hand each event back to it. No call into curl waits for
// the network, so the window goes on while a transfer runs. It knows nothing of its users: it reports
// through its signals.
class CurlSchleife : public QObject {
    Q_OBJECT
public:
    explicit CurlSchleife(QObject* parent = nullptr);
    ~CurlSchleife() override;

    // Starts a transfer; the first step runs from the event loop. False when curl refuses it.
    bool hinzufuegen(CURL* transfer);
    // Ends a transfer at once; never from inside one of curl's callbacks.
    void entfernen(CURL* transfer);

signals:
    // After each turn of curl, outside its callbacks, so that a receiver may start and end transfers:
    // first gelaufen(), then beendet() for each transfer that ended, with its result.
    void gelaufen();
    void beendet(CURL* transfer, CURLcode ergebnis);

private:
    struct Sockel {
        QSocketNotifier* lesen = nullptr;
        QSocketNotifier* schreiben = nullptr;
    };

    static int sockelRuf(CURL*, curl_socket_t s, int was, void* selbst, void*);
    static int uhrRuf(CURLM*, long ms, void* selbst);
    void beobachten(curl_socket_t s, int was);
    void handeln(curl_socket_t s, int ereignisse);

    CURLM* multi_ = nullptr;
    QTimer* uhr_ = nullptr;
    std::unordered_map<curl_socket_t, Sockel> sockel_;
};
