#include "net/curlschleife.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <climits>

namespace {

// curl_global_init is not thread-safe: the first loop, made on the window's thread, does it once.
void curlEinrichten() {
    static const bool eingerichtet = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)eingerichtet;
}

} // namespace

CurlSchleife::CurlSchleife(QObject* parent)
    : QObject(parent)
    , uhr_(new QTimer(this)) {
    curlEinrichten();
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &CurlSchleife::sockelRuf);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &CurlSchleife::uhrRuf);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    uhr_->setSingleShot(true);
    connect(uhr_, &QTimer::timeout, this, [this] { handeln(CURL_SOCKET_TIMEOUT, 0); });
}

CurlSchleife::~CurlSchleife() {
    // The notifiers go with this object; curl need not tell about the sockets it closes now.
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, nullptr);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, nullptr);
    curl_multi_cleanup(multi_);
}

bool CurlSchleife::hinzufuegen(CURL* transfer) {
    return multi_ && curl_multi_add_handle(multi_, transfer) == CURLM_OK;
}

void CurlSchleife::entfernen(CURL* transfer) {
    curl_multi_remove_handle(multi_, transfer);
}

int CurlSchleife::sockelRuf(CURL*, curl_socket_t s, int was, void* selbst, void*) {
    static_cast<CurlSchleife*>(selbst)->beobachten(s, was);
    return 0;
}

int CurlSchleife::uhrRuf(CURLM*, long ms, void* selbst) {
    QTimer* uhr = static_cast<CurlSchleife*>(selbst)->uhr_;
    if (ms < 0)
        uhr->stop();
    else
        uhr->start(int(std::min<long>(ms, INT_MAX)));
    return 0;
}

void CurlSchleife::beobachten(curl_socket_t s, int was) {
    // Called inside curl, possibly from a notifier's own signal: a notifier is switched off and deleted
    // later.
    const auto weg = [](QSocketNotifier* n) {
        if (n) {
            n->setEnabled(false);
            n->deleteLater();
        }
    };
    if (was == CURL_POLL_REMOVE) {
        if (const auto it = sockel_.find(s); it != sockel_.end()) {
            weg(it->second.lesen);
            weg(it->second.schreiben);
            sockel_.erase(it);
        }
        return;
    }
    Sockel& sockel = sockel_[s];
    const auto setzen = [this, s](QSocketNotifier*& n, QSocketNotifier::Type typ, bool an, int ereignis) {
        if (!n) {
            if (!an)
                return;
            n = new QSocketNotifier(qintptr(s), typ, this);
            connect(n, &QSocketNotifier::activated, this, [this, s, ereignis] { handeln(s, ereignis); });
        }
        n->setEnabled(an);
    };
    setzen(sockel.lesen, QSocketNotifier::Read, (was & CURL_POLL_IN) != 0, CURL_CSELECT_IN);
    setzen(sockel.schreiben, QSocketNotifier::Write, (was & CURL_POLL_OUT) != 0, CURL_CSELECT_OUT);
}

void CurlSchleife::handeln(curl_socket_t s, int ereignisse) {
    int laufend = 0;
    curl_multi_socket_action(multi_, s, ereignisse, &laufend);
    // A receiver may end or start transfers, or delete this loop, in what it is told. A transfer ended
    // here takes its message out of the queue with it.
    const QPointer<CurlSchleife> selbst(this);
    emit gelaufen();
    int rest = 0;
    while (selbst) {
        CURLMsg* m = curl_multi_info_read(multi_, &rest);
        if (!m)
            return;
        if (m->msg == CURLMSG_DONE) {
            CURL* const transfer = m->easy_handle;
            const CURLcode ergebnis = m->data.result;
            emit beendet(transfer, ergebnis);
        }
    }
}
