#pragma once

#include <QObject>
#include <QUrl>
#include <memory>

class Ersetzungsdatei;
class QTimer;
class WebAbruf;

// Downloads an http or https address into a file. The bytes go straight to the hidden temporary file beside
// the target that every save uses (Ersetzungsdatei), as they arrive and never more than WebAbruf's read
// buffer at a time, so that a fast endless answer neither fills the memory nor holds up the window. The
// file is synced on a worker thread and takes the target's name only when the download is complete; a
// cancelled or failed download leaves the target as it was and nothing beside it, and the next download to
// the target removes what a killed one left.
class Herunterladen : public QObject {
    Q_OBJECT
public:
    static constexpr int StandardZeitlimit = 10000; // ms without a byte from the server
    // A server that sends fewer than this many bytes in every such span never pauses long enough for the
    // time limit, yet would keep the download open for ever.
    static constexpr qint64 StandardMindestBytes = 1024;
    static constexpr int StandardMindestZeit = 30000; // ms

    enum class Ende { Fertig, Abgebrochen, Fehler };

    explicit Herunterladen(QObject* parent = nullptr);
    ~Herunterladen() override;

    // False, with nothing started, when the address is not http(s), or not valid, or the target can't be
    // written.
    bool starten(const QUrl& adresse, const QString& ziel);
    // Why an address can't be downloaded at all (not http(s), or not valid), in the user's words; empty
    // where it can. Checked before the user is asked for a target.
    static QString adressfehler(const QUrl& adresse);
    // Ends a running download as Abgebrochen at once: the answer is dropped and the temporary file removed.
    void abbrechen();

    // Why the download could not start or failed, in the user's words.
    QString fehler() const { return fehler_; }

    void setzeZeitlimit(int ms) { zeitlimit_ = ms; }
    void setzeMindestrate(qint64 bytes, int ms) {
        mindestBytes_ = bytes;
        mindestZeit_ = ms;
    }

signals:
    void fortschritt(qint64 empfangen, qint64 gesamt); // gesamt -1 while unknown
    void beendet(Herunterladen::Ende ende);

private:
    void empfangen();
    bool dieDatei();
    void rateMessen();
    void abgeschlossen();
    void abgelegt();
    void scheitern(const QString& grund);
    void ende(Ende e);
    void dateiVerwerfen();

    WebAbruf* abruf_ = nullptr;
    QTimer* stille_ = nullptr;
    QTimer* rate_ = nullptr;
    // Shared with the sync on the worker thread, which may outlive a cancelled download.
    std::shared_ptr<Ersetzungsdatei> datei_;
    QString fehler_;
    quint64 lauf_ = 0; // counts the downloads ended: a sync of one ended since has nothing to finish
    qint64 empfangen_ = 0;
    qint64 empfangenBeiMessung_ = 0;
    int zeitlimit_ = StandardZeitlimit;
    qint64 mindestBytes_ = StandardMindestBytes;
    int mindestZeit_ = StandardMindestZeit;
};
