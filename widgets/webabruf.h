#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One GET of an http or https address, the way every web access of the program goes: redirects are
// followed here, one request per hop, only to http and https addresses and at most HoechstUmleitungen
// times. At most `lesepuffer` bytes of the answer wait in memory: the server is read only as fast as the
// reader takes the bytes (lesen()).
class WebAbruf : public QObject {
    Q_OBJECT
public:
    static constexpr int HoechstUmleitungen = 10;
    static constexpr qint64 StandardLesepuffer = 256 * 1024;

    enum class Fehler {
        Keiner,
        Netz,               // no connection, a broken one, or no answer
        Status,             // the answer was not 2xx
        UmleitungNichtWeb,  // a redirect to an address that is not http or https
        ZuVieleUmleitungen, // more than HoechstUmleitungen redirects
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
    // The length the answer announced, -1 while unknown.
    qint64 laenge() const { return laenge_; }

    Fehler fehler() const { return fehler_; }
    // Why the fetch failed, in the user's words ("" without a failure).
    QString fehlerText() const;

    void setzeLesepuffer(qint64 bytes) { lesepuffer_ = bytes; }

signals:
    // Bytes of the answer are ready for lesen().
    void daten();
    // The fetch has ended, complete or failed (fehler()); what is left of the answer is still for lesen().
    void fertig();

private:
    void anfragen(const QUrl& adresse);
    void kopf();
    void abgeschlossen();
    void scheitern(Fehler f, const QString& text = {});
    void verwerfen(bool sofort = true);

    QNetworkAccessManager* netz_ = nullptr;
    QPointer<QNetworkReply> antwort_;
    QByteArray rest_;
    QString text_;
    Fehler fehler_ = Fehler::Keiner;
    qint64 laenge_ = -1;
    qint64 lesepuffer_ = StandardLesepuffer;
    int umleitungen_ = 0;
    quint64 lauf_ = 0;        // counts the fetches started
    bool angekommen_ = false; // the answer itself, not a redirect, is arriving
    bool laeuft_ = false;
};
