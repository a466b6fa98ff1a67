#include "widgets/internettext.h"

#include "base/textkodierung.h"
#include "core/webadresse.h"
#include "widgets/webzugang.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

InternetText::InternetText(QObject* parent)
    : QObject(parent)
    , netz_(WebZugang(this))
    , uhr_(new QTimer(this)) {
    uhr_->setSingleShot(true);
    // Also answers at once, but after the call, for an address that is never fetched.
    connect(uhr_, &QTimer::timeout, this, [this] { beenden(QString()); });
}

InternetText::~InternetText() {
    AntwortVerwerfen(antwort_, this);
}

void InternetText::InternetTextLaden(const QString& adresse) {
    abbrechen();
    laeuft_ = true;
    const QUrl url(adresse.trimmed(), QUrl::StrictMode);
    if (!IstWebAdresse(url)) {
        uhr_->start(0);
        return;
    }
    antwort_ = netz_->get(WebAnfrage(url));
    connect(antwort_, &QNetworkReply::readyRead, this, &InternetText::empfangen);
    connect(antwort_, &QNetworkReply::finished, this, &InternetText::abgeschlossen);
    connect(antwort_, &QNetworkReply::redirected, this, [this](const QUrl& ziel) {
        if (IstWebAdresse(ziel))
            emit antwort_->redirectAllowed();
        else
            beenden(QString());
    });
    uhr_->start(zeitlimit_);
}

void InternetText::abbrechen() {
    AntwortVerwerfen(antwort_, this);
    uhr_->stop();
    daten_.clear();
    laeuft_ = false;
}

void InternetText::beenden(const QString& text) {
    abbrechen();
    emit geladen(text);
}

void InternetText::empfangen() {
    daten_ += antwort_->readAll();
    if (daten_.size() > Hoechstgroesse)
        beenden(QString());
}

void InternetText::abgeschlossen() {
    const int status = antwort_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (antwort_->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        beenden(QString());
        return;
    }
    daten_ += antwort_->readAll();
    beenden(daten_.size() > Hoechstgroesse ? QString() : Windows1252Dekodieren(daten_));
}
