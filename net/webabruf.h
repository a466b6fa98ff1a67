#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <curl/curl.h>
#include <memory>

class CurlSchleife;
class Entpacker;

// One GET of an http or https address, the way every web access of the program goes, through libcurl on the
// event loop (CurlSchleife), which checks the HTTP and alone frames the body, its chunks and its length; gzip
// and deflate content is unpacked here (Entpacker), where a cut or damaged stream shows. Redirects are
// followed here, one request per hop, only to valid http and https addresses, never from https to http, and
// at most HoechstUmleitungen times. At most `lesepuffer` bytes of the answer wait in memory: the server is
// read only as fast as the reader takes the bytes (lesen()), up to the last bytes unpacked after the end. A
// broken answer (bad chunking, a transfer coding other than chunked once, a body that can't be unpacked or
// unpacks beyond all measure, one cut short, lengths or redirect addresses that differ, a length that can't
// be read, a head past HoechstKopf) is a failure, never an end; so is a head line that curl might read
// otherwise (Kopfzeile). Header lines of one name count as one list, and only the first line of a head is its
// status line. A failure names the party that failed: the server, the proxy (ProxyFuer) or a certificate
// (CurlBefund).
class WebAbruf : public QObject {
    Q_OBJECT
public:
    static constexpr int HoechstUmleitungen = 10;
    static constexpr qint64 StandardLesepuffer = 256 * 1024;
    // The most a hop's heads may hold, interim answers included: as much as curl takes in one line.
    static constexpr qint64 HoechstKopf = 100 * 1024;
    static constexpr int VerbindungsZeitlimit = 10000; // ms for each hop's connection, TLS included
    // A compressed answer that has unpacked to more than EntpackSchwelle bytes may be at most
    // HoechstEntpackung times as large as what came over the wire.
    static constexpr qint64 EntpackSchwelle = 10 << 20;
    static constexpr int HoechstEntpackung = 100;

    enum class Fehler {
        Keiner,
        Netz,               // no connection, a broken one, or no answer
        Status,             // the answer was not 2xx
        UmleitungNichtWeb,  // a redirect to an address that is not http or https
        UmleitungUngueltig, // a redirect to an http or https address that is not valid
        UmleitungUnsicher,  // a redirect from https to http
        ZuVieleUmleitungen, // more than HoechstUmleitungen redirects
        Kaputt,             // the answer came but is broken: bad chunking or compression, cut short
    };

    explicit WebAbruf(QObject* parent = nullptr);
    ~WebAbruf() override;

    // Starts fetching an http or https address; a fetch still running is dropped first without a signal.
    void starten(const QUrl& adresse);
    // Ends a running fetch without a signal.
    void abbrechen();
    bool laeuft() const { return laeuft_; }

    // The bytes of the answer that have arrived and not been read yet.
    QByteArray lesen();
    // The length the answer announced, -1 while unknown (and for a compressed answer).
    qint64 laenge() const { return laenge_; }
    // The answer's status once its head has come (0 before), and with its reason ("204 No Content").
    long status() const { return status_; }
    QString statusText() const;

    Fehler fehler() const { return fehler_; }
    // Why the fetch failed, in the user's words ("" without a failure); `gegenstand` is what the server sent
    // on, in a redirect's failure.
    QString fehlerText(const QString& gegenstand = QStringLiteral("request")) const;

    // Whether a hop from `von` may lead to `nach`: only to a valid http or https address, and from https
    // only to https, whose protection the fetch would lose on the way.
    static Fehler umleitungPruefen(const QUrl& von, const QUrl& nach);
    // Whether an address can be fetched at all: Keiner for a valid http or https address, UmleitungUngueltig
    // for an http or https one that is not (without a host, with a host label past 63 characters or a broken
    // IPv6 address, with a port past 65535), else UmleitungNichtWeb.
    static Fehler adressePruefen(const QUrl& adresse);
    // Why an address can't be fetched at all, in the user's words, `nichtWeb` where it is not http or https;
    // empty where it can.
    static QString adressfehler(const QUrl& adresse, const QString& nichtWeb);
    static QString umleitungsText(Fehler f, const QString& gegenstand);

    // The party the fetch waits for, in words: "proxy" while the proxy of this hop has not answered yet,
    // else "server".
    QString gegenueber() const;

    void setzeLesepuffer(qint64 bytes) { lesepuffer_ = bytes; }

signals:
    // The server sent a head, of a redirect, an interim answer or the answer itself: it is still there.
    void lebenszeichen();
    // A redirect's next hop has begun: what is measured per hop starts anew.
    void umgeleitet();
    // Bytes of the answer are ready for lesen().
    void daten();
    // The fetch has ended, complete or failed (fehler()); what is left of the answer is still for lesen().
    void fertig();

private:
    static size_t kopfRuf(char* zeichen, size_t groesse, size_t anzahl, void* selbst);
    static size_t datenRuf(char* zeichen, size_t groesse, size_t anzahl, void* selbst);
    size_t kopfzeile(const char* zeichen, size_t n);
    void neuerKopf();
    bool kopfEnde();
    bool inhaltPruefen();
    size_t abbrechenMit(Fehler f, const QString& text);
    size_t datenstueck(const char* zeichen, size_t n);
    void anfragen(const QUrl& adresse);
    void gelaufen();
    void abgeschlossen(CURL* transfer, CURLcode ergebnis);
    void auslaufen();
    void fortsetzen();
    bool auspacken(qint64 bis);
    void curlGescheitert(CURLcode ergebnis);
    void scheitern(Fehler f, const QString& text = {});
    void spaeterScheitern(Fehler f, const QString& text = {});
    void transferEntfernen();
    void verwerfen();
    long tunnel() const;

    CurlSchleife* schleife_ = nullptr;
    CURL* transfer_ = nullptr;
    curl_slist* anfragekopf_ = nullptr;
    QUrl adresse_; // of this hop
    QUrl weiter_;  // where this hop sends the request on, once it is a redirect
    // What the head that is arriving says; an interim answer's head is forgotten at its end.
    bool kopfBeginnt_ = true; // the next line is a status line
    QByteArray statuszeile_;
    QByteArrayList orte_;                // every Location of the head
    QByteArrayList laengen_;             // every Content-Length
    QByteArrayList kodierungen_;         // every Content-Encoding, in order
    QByteArrayList transferkodierungen_; // every Transfer-Encoding, in order
    qint64 kopfBytes_ = 0;               // of this hop's heads
    bool stueckweise_ = false;           // the answer comes in chunks
    bool ueberProxy_ = false;            // this hop goes through a proxy
    std::unique_ptr<Entpacker> entpacker_;
    Fehler abbruch_ = Fehler::Keiner; // why a callback ended this hop
    QString abbruchText_;
    QByteArray puffer_;
    QString text_;
    Fehler fehler_ = Fehler::Keiner;
    qint64 laenge_ = -1;
    long status_ = 0;
    qint64 lesepuffer_ = StandardLesepuffer;
    int umleitungen_ = 0;
    quint64 lauf_ = 0;        // counts the fetches started
    bool umleiten_ = false;   // this hop is a redirect to weiter_
    bool angekommen_ = false; // the answer itself, not a redirect, is arriving
    bool curlFertig_ = false; // curl has delivered the whole answer; some of it may wait to be unpacked
    bool pausiert_ = false;   // curl holds the answer back until the reader has taken the buffer
    bool fortsetzenGeplant_ = false;
    bool neu_ = false;  // bytes arrived since the last daten()
    bool lebt_ = false; // head lines arrived since the last lebenszeichen()
    bool laeuft_ = false;
};
