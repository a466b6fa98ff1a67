/*
 * Fetches a short text through WebAbruf and turns every way it can end into one geladen report,
 * sent through beenden. Bytes collect in daten_ on each daten signal and once more at fertig; the
 * single-shot timer bounds the whole fetch and also carries the report for an address never
 * fetched.
 */
#include "net/internettext.h"

#include "base/textkodierung.h"
#include "net/webabruf.h"

#include <QTimer>

InternetText::InternetText(QObject* parent)
    : QObject(parent)
    , abruf_(new WebAbruf(this))
    , uhr_(new QTimer(this)) {
    uhr_->setSingleShot(true);
    // Also answers at once, but after the call, for an address that is never fetched.
    connect(uhr_, &QTimer::timeout, this, [this] {
        beenden(QString(), !adressfehler_.isEmpty()
                               ? adressfehler_
                               : QStringLiteral("The %1 did not answer within %2 seconds.")
                                     .arg(abruf_->gegenueber(), QString::number(zeitlimit_ / 1000.0)));
    });
    connect(abruf_, &WebAbruf::daten, this, &InternetText::empfangen);
    connect(abruf_, &WebAbruf::fertig, this, &InternetText::abgeschlossen);
}

InternetText::~InternetText() = default;

void InternetText::InternetTextLaden(const QString& adresse) {
    abbrechen();
    laeuft_ = true;
    fehler_.clear();
    const QUrl url(adresse.trimmed(), QUrl::StrictMode);
    adressfehler_ =
        WebAbruf::adressfehler(url, QStringLiteral("The address is not an http or https address."));
    if (!adressfehler_.isEmpty()) {
        // A zero delay still reports through the timer, so geladen comes from the event loop after
        // InternetTextLaden has returned.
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

void InternetText::beenden(const QString& text, const QString& fehler) {
    // The fetch ends before the signal, so a receiver sees laeuft() false and may start the next
    // fetch from its slot.
    abbrechen();
    fehler_ = fehler;
    emit geladen(text);
}

QString InternetText::zuGrossText() {
    return QStringLiteral("The answer is larger than %1 KB.").arg(Hoechstgroesse / 1024);
}

void InternetText::empfangen() {
    daten_ += abruf_->lesen();
    // The cap is checked as pieces come: the piece that brings daten_ past 65536 bytes ends the
    // fetch at once.
    if (daten_.size() > Hoechstgroesse)
        beenden(QString(), zuGrossText());
}

void InternetText::abgeschlossen() {
    if (abruf_->fehler() != WebAbruf::Fehler::Keiner) {
        beenden(QString(), abruf_->fehlerText());
        return;
    }
    // The last bytes still in WebAbruf's buffer arrive only through this read, so the cap is
    // checked again.
    daten_ += abruf_->lesen();
    if (daten_.size() > Hoechstgroesse)
        beenden(QString(), zuGrossText());
    else
        beenden(Windows1252Dekodieren(daten_));
}
