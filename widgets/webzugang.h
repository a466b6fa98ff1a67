#pragma once

#include <QNetworkRequest>

#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;
class QObject;

// A network manager that goes through the proxy the desktop is set up with.
QNetworkAccessManager* WebZugang(QObject* parent);

// A GET that always asks the server, never a cache, and follows no redirect by itself (WebAbruf does).
QNetworkRequest WebAnfrage(const QUrl& adresse);

// Ends the reply without another signal to the receiver, and forgets it: at once, or (not `sofort`, from
// inside one of the reply's own signals) as soon as the event loop runs.
void AntwortVerwerfen(QPointer<QNetworkReply>& antwort, QObject* empfaenger, bool sofort = true);
