#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QTimer;
class WebAbruf;

// Fetches a short text over http or https without blocking (WebAbruf): always from the server, never from
// a cache, within a time limit and a size cap. The text is read as Windows-1252.
class InternetText : public QObject {
    Q_OBJECT
public:
    static constexpr int StandardZeitlimit = 10000; // ms, for the whole fetch
    static constexpr qint64 Hoechstgroesse = 64 * 1024;

    explicit InternetText(QObject* parent = nullptr);
    ~InternetText() override;

    // Starts fetching; a fetch still pending is dropped first and never reports. Answers through geladen,
    // always after this call has returned.
    void InternetTextLaden(const QString& adresse);
    // A pending fetch ends without a report.
    void abbrechen();
    bool laeuft() const { return laeuft_; }
    // Why the last fetch answered "", in the user's words ("" after a text).
    QString fehler() const { return fehler_; }

    void setzeZeitlimit(int ms) { zeitlimit_ = ms; }

signals:
    // The text found at the address, or "" when it couldn't be fetched: no connection, no answer in time,
    // a status other than 2xx, a redirect away from http(s), too many redirects, a broken answer, or more
    // than Hoechstgroesse bytes; fehler() then says which.
    void geladen(const QString& text);

private:
    void beenden(const QString& text, const QString& fehler = {});
    static QString zuGrossText();
    void empfangen();
    void abgeschlossen();

    WebAbruf* abruf_ = nullptr;
    QTimer* uhr_ = nullptr;
    QByteArray daten_;
    QString fehler_;
    int zeitlimit_ = StandardZeitlimit;
    bool laeuft_ = false;
    QString adressfehler_; // why the address is never fetched
};
