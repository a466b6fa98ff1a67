#include "net/webabruf.h"

#include "core/webadresse.h"
#include "net/curlbefund.h"
#include "net/curlschleife.h"
#include "net/entpacker.h"
#include "net/kopfzeile.h"
#include "net/proxywahl.h"

#include <QTimer>
#include <algorithm>
#include <utility>

namespace {

bool istUmleitung(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QString einrichtungsfehler() {
    return QStringLiteral("The connection could not be set up.");
}

// What curl 8.6 and later answer where curl 7 runs out of memory: a head line past its limit (curl has no
// name for it before 8.6).
constexpr auto CurlZuGross = CURLcode(100);

QString kopfZuGross() {
    return QStringLiteral("The answer is refused: its head is larger than %1 KB.")
        .arg(WebAbruf::HoechstKopf / 1024);
}

// Every length an answer announces must be a number, and the same.
QString laengenFehler(const QByteArrayList& laengen) {
    qint64 erste = -1;
    for (const QByteArray& wert : laengen) {
        bool zahl = !wert.isEmpty() &&
                    std::all_of(wert.begin(), wert.end(), [](char c) { return c >= '0' && c <= '9'; });
        const qint64 laenge = zahl ? wert.toLongLong(&zahl) : -1;
        if (!zahl)
            return QStringLiteral("The answer is broken: its length can't be read.");
        if (erste >= 0 && laenge != erste)
            return QStringLiteral("The answer is broken: it announces two different lengths.");
        erste = laenge;
    }
    return {};
}

// The entries of a header line that is a list, trimmed and in lower case; empty ones don't count.
QByteArrayList listeAus(const QByteArray& wert) {
    QByteArrayList liste;
    for (const QByteArray& teil : wert.toLower().split(','))
        if (!teil.trimmed().isEmpty())
            liste << teil.trimmed();
    return liste;
}

} // namespace

WebAbruf::WebAbruf(QObject* parent)
    : QObject(parent)
    , schleife_(new CurlSchleife(this)) {
    connect(schleife_, &CurlSchleife::gelaufen, this, &WebAbruf::gelaufen);
    connect(schleife_, &CurlSchleife::beendet, this, &WebAbruf::abgeschlossen);
}

WebAbruf::~WebAbruf() {
    verwerfen();
}

void WebAbruf::starten(const QUrl& adresse) {
    abbrechen();
    fehler_ = Fehler::Keiner;
    text_.clear();
    puffer_.clear();
    laenge_ = -1;
    umleitungen_ = 0;
    laeuft_ = true;
    if (const Fehler f = adressePruefen(adresse); f != Fehler::Keiner) {
        // Not even asked for: ends as a redirect to such an address would.
        spaeterScheitern(f);
        return;
    }
    anfragen(adresse);
}

// Ends this fetch after the current call, unless it is over by then: a caller that has just started it
// hears of its end only once the start has returned.
void WebAbruf::spaeterScheitern(Fehler f, const QString& text) {
    QMetaObject::invokeMethod(
        this,
        [this, f, text, lauf = lauf_] {
            if (lauf == lauf_ && laeuft_)
                scheitern(f, text);
        },
        Qt::QueuedConnection);
}

void WebAbruf::abbrechen() {
    verwerfen();
    laeuft_ = false;
    ++lauf_;
}

void WebAbruf::transferEntfernen() {
    if (transfer_) {
        schleife_->entfernen(transfer_);
        curl_easy_cleanup(transfer_);
        transfer_ = nullptr;
    }
    curl_slist_free_all(anfragekopf_);
    anfragekopf_ = nullptr;
}

void WebAbruf::verwerfen() {
    transferEntfernen();
    angekommen_ = false;
    curlFertig_ = false;
    umleiten_ = false;
    pausiert_ = false;
    abbruch_ = Fehler::Keiner;
    entpacker_.reset();
}

void WebAbruf::anfragen(const QUrl& adresse) {
    verwerfen();
    adresse_ = adresse;
    neuerKopf();
    kopfBytes_ = 0;

    CURL* t = curl_easy_init();
    if (!t) {
        spaeterScheitern(Fehler::Netz, einrichtungsfehler());
        return;
    }
    transfer_ = t;
    // A transfer dropped while its name is looked up leaves the lookup to end on its own thread, rather
    // than waiting for it on the window's; a curl too old to know it waits.
    curl_easy_setopt(t, CURLOPT_QUICK_EXIT, 1L);
    // Always from the server, never from a cache on the way; packed content is unpacked here, not by
    // curl, whose decoder takes a compressed stream that breaks off for a whole one.
    bool kopfGebaut = true;
    for (const char* zeile :
         {"Cache-Control: no-cache", "Pragma: no-cache", "Accept-Encoding: gzip, deflate"}) {
        curl_slist* mehr = curl_slist_append(anfragekopf_, zeile);
        kopfGebaut = kopfGebaut && mehr;
        anfragekopf_ = mehr ? mehr : anfragekopf_;
    }
    // The proxy is chosen here, never by curl: a failure names it then.
    const QByteArray proxy = ProxyFuer(adresse);
    ueberProxy_ = !proxy.isEmpty();
    CURLcode ergebnis = CURLE_OK;
    const auto setzen = [&](CURLoption option, auto wert) {
        if (ergebnis == CURLE_OK)
            ergebnis = curl_easy_setopt(t, option, wert);
    };
    setzen(CURLOPT_URL, adresse.toEncoded().constData());
    setzen(CURLOPT_PROTOCOLS_STR, "http,https");
    setzen(CURLOPT_NOSIGNAL, 1L);
    setzen(CURLOPT_USERAGENT, "Mq");
    setzen(CURLOPT_CONNECTTIMEOUT_MS, long(VerbindungsZeitlimit));
    setzen(CURLOPT_HTTPHEADER, anfragekopf_);
    setzen(CURLOPT_HTTP_CONTENT_DECODING, 0L);
    // The proxy's own answer to a tunnel is not the server's.
    setzen(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    setzen(CURLOPT_PROXY, proxy.constData());
    setzen(CURLOPT_NOPROXY, "");
    setzen(CURLOPT_HEADERFUNCTION, &WebAbruf::kopfRuf);
    setzen(CURLOPT_HEADERDATA, this);
    setzen(CURLOPT_WRITEFUNCTION, &WebAbruf::datenRuf);
    setzen(CURLOPT_WRITEDATA, this);
    if (ergebnis != CURLE_OK || !kopfGebaut || !schleife_->hinzufuegen(t)) {
        transferEntfernen();
        spaeterScheitern(Fehler::Netz, einrichtungsfehler());
    }
}

size_t WebAbruf::kopfRuf(char* zeichen, size_t groesse, size_t anzahl, void* selbst) {
    return static_cast<WebAbruf*>(selbst)->kopfzeile(zeichen, groesse * anzahl);
}

size_t WebAbruf::datenRuf(char* zeichen, size_t groesse, size_t anzahl, void* selbst) {
    return static_cast<WebAbruf*>(selbst)->datenstueck(zeichen, groesse * anzahl);
}

// One line of a head; at its end the next hop, the end, or the answer itself. Returning less than the line
// ends the hop; what then follows is decided outside curl (abgeschlossen).
size_t WebAbruf::kopfzeile(const char* zeichen, size_t n) {
    if (angekommen_)
        return n; // trailers after a chunked body, which curl checks
    kopfBytes_ += qint64(n);
    lebt_ = true;
    if (kopfBytes_ > HoechstKopf)
        return abbrechenMit(Fehler::Kaputt, kopfZuGross());
    const QByteArray zeile(zeichen, qsizetype(n));
    if (std::exchange(kopfBeginnt_, false)) {
        statuszeile_ = zeile.trimmed();
        return n;
    }
    const Kopfzeile k = Kopfzeile::lesen(zeile);
    if (k.art == Kopfzeile::Art::Ende)
        return kopfEnde() ? n : 0;
    if (k.art == Kopfzeile::Art::Ungueltig)
        return abbrechenMit(Fehler::Kaputt,
                            CurlBefund::keinHttp(CurlBefund::gegenueber(ueberProxy_, tunnel())));
    // Lines of one name count as one list; an address may hold commas of its own.
    if (k.name == "location") {
        orte_ << k.wert;
    } else if (k.name == "content-length") {
        for (const QByteArray& teil : k.wert.split(','))
            laengen_ << teil.trimmed();
    } else if (k.name == "transfer-encoding") {
        transferkodierungen_ << listeAus(k.wert);
    } else if (k.name == "content-encoding") {
        kodierungen_ << listeAus(k.wert);
    }
    return n;
}

// A head begins: of the hop, or after an interim answer, whose lines say nothing of the answer's.
void WebAbruf::neuerKopf() {
    kopfBeginnt_ = true;
    statuszeile_.clear();
    orte_.clear();
    laengen_.clear();
    kodierungen_.clear();
    transferkodierungen_.clear();
    stueckweise_ = false;
    status_ = 0;
}

// The end of a head: false when it ends the hop, for a redirect or a failure.
bool WebAbruf::kopfEnde() {
    if (curl_easy_getinfo(transfer_, CURLINFO_RESPONSE_CODE, &status_) != CURLE_OK)
        return abbrechenMit(Fehler::Netz, QStringLiteral("The answer could not be read."));
    // An interim answer: the real one follows. 101 switches to another protocol, which was not asked for.
    if (status_ < 200 && status_ != 101) {
        neuerKopf();
        return true;
    }
    if (istUmleitung(status_) && !orte_.isEmpty()) {
        if (orte_.count(orte_.first()) != orte_.size())
            return abbrechenMit(Fehler::Kaputt,
                                QStringLiteral("The answer is broken: it names two different addresses to go "
                                               "on to."));
        weiter_ = adresse_.resolved(QUrl::fromEncoded(orte_.first(), QUrl::StrictMode));
        umleiten_ = true;
        return false;
    }
    if (status_ < 200 || status_ > 299) {
        // A tunnel's login is asked for in the tunnel's own answer (CurlBefund): a 407 in it is the server's.
        const bool proxyAnmeldung = status_ == 407 && ueberProxy_ && adresse_.scheme() != u"https";
        return abbrechenMit(Fehler::Status,
                            proxyAnmeldung ? CurlBefund::proxyAnmeldung()
                                           : QStringLiteral("The server answered %1.").arg(statusText()));
    }
    if (!inhaltPruefen())
        return false;
    curl_off_t laenge = -1;
    if (curl_easy_getinfo(transfer_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &laenge) != CURLE_OK)
        laenge = -1;
    laenge_ = entpacker_ ? -1 : qint64(laenge);
    angekommen_ = true;
    return true;
}

// Whether the body the final head announces can be read: one length, chunked once and last as the only
// transfer coding, one gzip or deflate at most as the content's (identity aside). Sets up its unpacking.
bool WebAbruf::inhaltPruefen() {
    if (const QString fehler = laengenFehler(laengen_); !fehler.isEmpty())
        return abbrechenMit(Fehler::Kaputt, fehler);
    stueckweise_ = transferkodierungen_ == QByteArrayList{"chunked"};
    if (!transferkodierungen_.isEmpty() && !stueckweise_)
        return abbrechenMit(
            Fehler::Kaputt,
            QStringLiteral("The answer is sent in the transfer coding \"%1\", which can't be read.")
                .arg(QString::fromLatin1(transferkodierungen_.join(", "))));
    QByteArrayList packungen = kodierungen_;
    packungen.removeAll("identity");
    if (packungen == QByteArrayList{"gzip"} || packungen == QByteArrayList{"x-gzip"})
        entpacker_ = std::make_unique<Entpacker>(Entpacker::Art::Gzip);
    else if (packungen == QByteArrayList{"deflate"})
        entpacker_ = std::make_unique<Entpacker>(Entpacker::Art::Deflate);
    else if (!packungen.isEmpty())
        return abbrechenMit(Fehler::Kaputt,
                            QStringLiteral("The answer is packed as \"%1\", which can't be unpacked.")
                                .arg(QString::fromLatin1(kodierungen_.join(", "))));
    return true;
}

size_t WebAbruf::abbrechenMit(Fehler f, const QString& text) {
    abbruch_ = f;
    abbruchText_ = text;
    return 0;
}

QString WebAbruf::statusText() const {
    const QByteArray grund = statuszeile_.split(' ').mid(2).join(' ').trimmed();
    return grund.isEmpty() ? QString::number(status_)
                           : QStringLiteral("%1 %2").arg(status_).arg(QString::fromLatin1(grund));
}

// A piece of the answer as it came. Held back (curl keeps it and stops reading the server) while the buffer
// has no room, or compressed bytes still wait to be unpacked.
size_t WebAbruf::datenstueck(const char* zeichen, size_t n) {
    if (!angekommen_)
        return 0;
    const bool voll = entpacker_ ? !entpacker_->leer() || puffer_.size() >= lesepuffer_
                                 : !puffer_.isEmpty() && puffer_.size() + qint64(n) > lesepuffer_;
    if (voll) {
        pausiert_ = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    if (entpacker_) {
        entpacker_->geben(zeichen, qsizetype(n));
        return auspacken(lesepuffer_) ? n : 0;
    }
    puffer_.append(zeichen, qsizetype(n));
    neu_ = true;
    return n;
}

// Unpacks what waits into the buffer, up to `bis` bytes; false, with the reason kept, for a damaged stream
// or one that unpacks beyond all measure.
bool WebAbruf::auspacken(qint64 bis) {
    const qsizetype vorher = puffer_.size();
    const bool heil = entpacker_->entpacken(puffer_, bis);
    neu_ = neu_ || puffer_.size() > vorher;
    if (!heil) {
        abbruch_ = Fehler::Kaputt;
        abbruchText_ = QStringLiteral("The answer is broken: its compressed content can't be unpacked.");
        return false;
    }
    if (entpacker_->ausgang() > EntpackSchwelle &&
        entpacker_->ausgang() / HoechstEntpackung > entpacker_->eingang()) {
        abbruch_ = Fehler::Kaputt;
        abbruchText_ =
            QStringLiteral("The answer is refused: it unpacks to more than %1 times its compressed size.")
                .arg(HoechstEntpackung);
        return false;
    }
    return true;
}

void WebAbruf::gelaufen() {
    if (lebt_) {
        lebt_ = false;
        emit lebenszeichen();
    }
    if (neu_ && angekommen_) {
        neu_ = false;
        emit daten();
    }
}

void WebAbruf::abgeschlossen(CURL* transfer, CURLcode ergebnis) {
    if (transfer != transfer_)
        return;
    if (umleiten_) {
        const QUrl weiter = weiter_;
        verwerfen();
        if (const Fehler f = umleitungPruefen(adresse_, weiter); f != Fehler::Keiner) {
            scheitern(f);
        } else if (++umleitungen_ > HoechstUmleitungen) {
            scheitern(Fehler::ZuVieleUmleitungen);
        } else {
            anfragen(weiter);
            emit umgeleitet();
        }
        return;
    }
    if (abbruch_ != Fehler::Keiner) {
        scheitern(abbruch_, abbruchText_);
        return;
    }
    if ((ergebnis == CURLE_OUT_OF_MEMORY || ergebnis == CurlZuGross) && !angekommen_) {
        // curl refuses a head line past 100 KB so, the size of a whole head here.
        scheitern(Fehler::Kaputt, kopfZuGross());
        return;
    }
    if (ergebnis != CURLE_OK) {
        curlGescheitert(ergebnis);
        return;
    }
    if (!angekommen_) {
        scheitern(Fehler::Netz, QStringLiteral("The server sent no answer."));
        return;
    }
    transferEntfernen();
    curlFertig_ = true;
    auslaufen();
}

// The answer has come whole: what its last pieces still hold is unpacked as the reader makes room, never
// past the read buffer, and then the fetch ends.
void WebAbruf::auslaufen() {
    if (entpacker_ && !entpacker_->leer()) {
        if (!auspacken(lesepuffer_)) {
            scheitern(abbruch_, abbruchText_);
            return;
        }
        if (!entpacker_->leer()) {
            gelaufen(); // the reader's lesen() brings it back here
            return;
        }
    }
    // An empty body counts as empty content, though it holds no compressed stream.
    if (entpacker_ && entpacker_->eingang() > 0 && !entpacker_->vollstaendig()) {
        scheitern(Fehler::Kaputt,
                  QStringLiteral("The answer is incomplete: its compressed content breaks off."));
        return;
    }
    verwerfen();
    laeuft_ = false;
    emit fertig();
}

// Goes on once the reader has made room: unpacks what waits, then lets curl go on. From the event loop,
// never from inside the reader's call.
void WebAbruf::fortsetzen() {
    if (curlFertig_) {
        auslaufen();
        return;
    }
    if (!transfer_)
        return;
    if (entpacker_ && !entpacker_->leer()) {
        if (!auspacken(lesepuffer_)) {
            scheitern(abbruch_, abbruchText_);
            return;
        }
        if (!entpacker_->leer()) {
            gelaufen();
            return;
        }
    }
    if (pausiert_) {
        pausiert_ = false;
        // curl hands over what it held back at once, into the buffer the reader emptied.
        const CURLcode ergebnis = curl_easy_pause(transfer_, CURLPAUSE_CONT);
        if (abbruch_ != Fehler::Keiner) {
            scheitern(abbruch_, abbruchText_);
            return;
        }
        if (ergebnis != CURLE_OK) {
            curlGescheitert(ergebnis);
            return;
        }
    }
    gelaufen();
}

void WebAbruf::curlGescheitert(CURLcode ergebnis) {
    const CurlBefund befund(transfer_, ergebnis, {ueberProxy_, angekommen_, stueckweise_});
    scheitern(befund.kaputt() ? Fehler::Kaputt : Fehler::Netz, befund.text());
}

void WebAbruf::scheitern(Fehler f, const QString& text) {
    verwerfen();
    puffer_.clear();
    laeuft_ = false;
    fehler_ = f;
    text_ = text;
    emit fertig();
}

QByteArray WebAbruf::lesen() {
    QByteArray teil = std::exchange(puffer_, {});
    const bool wartet = pausiert_ || (entpacker_ && !entpacker_->leer());
    if (wartet && !fortsetzenGeplant_) {
        fortsetzenGeplant_ = true;
        QTimer::singleShot(0, this, [this, lauf = lauf_] {
            fortsetzenGeplant_ = false;
            if (lauf == lauf_)
                fortsetzen();
        });
    }
    return teil;
}

WebAbruf::Fehler WebAbruf::adressePruefen(const QUrl& adresse) {
    if (IstWebAdresse(adresse))
        return Fehler::Keiner;
    return adresse.scheme() == u"http" || adresse.scheme() == u"https" ? Fehler::UmleitungUngueltig
                                                                       : Fehler::UmleitungNichtWeb;
}

QString WebAbruf::adressfehler(const QUrl& adresse, const QString& nichtWeb) {
    switch (adressePruefen(adresse)) {
    case Fehler::Keiner:
        return {};
    case Fehler::UmleitungUngueltig:
        return QStringLiteral("The address is not valid.");
    default:
        return nichtWeb;
    }
}

WebAbruf::Fehler WebAbruf::umleitungPruefen(const QUrl& von, const QUrl& nach) {
    // A relative address that can't be read resolves to an http or https one that is not valid.
    if (const Fehler f = adressePruefen(nach); f != Fehler::Keiner)
        return f;
    if (von.scheme() == u"https" && nach.scheme() != u"https")
        return Fehler::UmleitungUnsicher;
    return Fehler::Keiner;
}

QString WebAbruf::umleitungsText(Fehler f, const QString& gegenstand) {
    switch (f) {
    case Fehler::UmleitungNichtWeb:
        return QStringLiteral("The server sent the %1 on to an address that is not http or https.")
            .arg(gegenstand);
    case Fehler::UmleitungUngueltig:
        return QStringLiteral("The server sent the %1 on to an address that is not valid.").arg(gegenstand);
    case Fehler::UmleitungUnsicher:
        return QStringLiteral("The server sent the %1 on from https to an http address, which is not secure.")
            .arg(gegenstand);
    case Fehler::ZuVieleUmleitungen:
        return QStringLiteral("Too many redirects: the server sent the %1 on more than %2 times.")
            .arg(gegenstand)
            .arg(HoechstUmleitungen);
    default:
        return {};
    }
}

long WebAbruf::tunnel() const {
    long antwort = 0;
    if (!transfer_ || curl_easy_getinfo(transfer_, CURLINFO_HTTP_CONNECTCODE, &antwort) != CURLE_OK)
        return 0;
    return antwort;
}

QString WebAbruf::gegenueber() const {
    const long t = tunnel();
    // The proxy has answered once it let the tunnel through, or passed on a head of the server's.
    const bool proxyHatGeantwortet = kopfBytes_ > 0 || (t >= 200 && t <= 299);
    return ueberProxy_ && !proxyHatGeantwortet ? QStringLiteral("proxy") : QStringLiteral("server");
}

QString WebAbruf::fehlerText(const QString& gegenstand) const {
    switch (fehler_) {
    case Fehler::Keiner:
        return {};
    case Fehler::Netz:
    case Fehler::Status:
    case Fehler::Kaputt:
        return text_;
    case Fehler::UmleitungNichtWeb:
    case Fehler::UmleitungUngueltig:
    case Fehler::UmleitungUnsicher:
    case Fehler::ZuVieleUmleitungen:
        return umleitungsText(fehler_, gegenstand);
    }
    return {};
}
