/*
 * Fetches the text at a web address and answers once through geladen. Invalid addresses, timeouts,
 * fetch errors and data over Hoechstgroesse all answer with an empty string. Incoming chunks
 * collect in daten_, and the single-shot timer uhr_ both bounds the wait and delivers the
 * immediate answer for a rejected address.
 */
#include "widgets/internettext.h"

#include "base/textkodierung.h"
#include "core/webadresse.h"
#include "widgets/webabruf.h"

#include <QTimer>

InternetText::InternetText(QObject* parent)
    : QObject(parent)
    , abruf_(new WebAbruf(this))
    , uhr_(new QTimer(this)) {
    uhr_->setSingleShot(true);
    // Also answers at once, but after the call, for an address that is never fetched.
    connect(uhr_, &QTimer::timeout, this, [this] { beenden(QString()); });
    connect(abruf_, &WebAbruf::daten, this, &InternetText::empfangen);
    connect(abruf_, &WebAbruf::fertig, this, &InternetText::abgeschlossen);
}

InternetText::~InternetText() = default;

void InternetText::InternetTextLaden(const QString& adresse) {
    // A new request first drops the one still running, along with its collected bytes and its
    // timer.
    abbrechen();
    laeuft_ = true;
    const QUrl url(adresse.trimmed(), QUrl::StrictMode);
    if (!IstWebAdresse(url)) {
        uhr_->start(0);
        return;
    }
    abruf_->starten(url);
    uhr_->start(zeitlimit_);
}

void InternetText::abbrechen() {
    abruf_->abbrechen();
    uhr_->stop();
    daten_.clear();
    laeuft_ = false;
}

void InternetText::beenden(const QString& text) {
    // Stopping before the emit lets a slot on geladen start the next load at once; emitting first
    // would let this cancel that new load.
    abbrechen();
    emit geladen(text);
}

void InternetText::empfangen() {
    // The size is checked on every chunk, so an oversized response ends early with an empty answer
    // instead of waiting for completion.
    daten_ += abruf_->lesen();
    if (daten_.size() > Hoechstgroesse)
        beenden(QString());
}

void InternetText::abgeschlossen() {
    if (abruf_->fehler() != WebAbruf::Fehler::Keiner) {
        beenden(QString());
        return;
    }
    // Bytes still unread when the fetch completes are taken here, before the final size check.
    daten_ += abruf_->lesen();
    beenden(daten_.size() > Hoechstgroesse ? QString() : Windows1252Dekodieren(daten_));
}
