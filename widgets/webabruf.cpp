/*
 * Runs one GET at a time and follows its redirects hop by hop. starten() resets the state and
 * sends the first request through anfragen(). On each hop's metaDataChanged, kopf() either
 * requests the next hop, ends the fetch with a failure, or accepts the answer and sets
 * angekommen_. From then on readyRead becomes daten(). On finished, abgeschlossen() moves the last
 * bytes into rest_ and emits fertig(). lauf_ lets a queued failure tell whether its fetch is still
 * the current one.
 */
#include "widgets/webabruf.h"

#include "core/webadresse.h"
#include "widgets/webzugang.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <utility>

namespace {

// Only these five count as redirects; 300 or 304, and a redirect without a Location header, end as
// a Status failure in kopf().
bool istUmleitung(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

WebAbruf::WebAbruf(QObject* parent)
    : QObject(parent)
    , netz_(WebZugang(this)) {}

WebAbruf::~WebAbruf() {
    verwerfen();
}

void WebAbruf::starten(const QUrl& adresse) {
    abbrechen();
    fehler_ = Fehler::Keiner;
    text_.clear();
    rest_.clear();
    laenge_ = -1;
    umleitungen_ = 0;
    laeuft_ = true;
    if (!IstWebAdresse(adresse)) {
        // Not even asked for: ends as a redirect to such an address would, after this call, unless this
        // fetch is over by then.
        QMetaObject::invokeMethod(
            this,
            [this, lauf = lauf_] {
                // lauf was taken after abbrechen() had counted up, so an abbrechen() or a new
                // starten() before this runs makes it differ and drops the failure.
                if (lauf == lauf_ && laeuft_)
                    scheitern(Fehler::UmleitungNichtWeb);
            },
            Qt::QueuedConnection);
        return;
    }
    anfragen(adresse);
}

void WebAbruf::abbrechen() {
    verwerfen();
    laeuft_ = false;
    ++lauf_;
}

void WebAbruf::verwerfen(bool sofort) {
    AntwortVerwerfen(antwort_, this, sofort);
    angekommen_ = false;
}

void WebAbruf::anfragen(const QUrl& adresse) {
    angekommen_ = false;
    antwort_ = netz_->get(WebAnfrage(adresse));
    // Caps the bytes the reply holds unread, so the server is read only as lesen() drains them.
    antwort_->setReadBufferSize(lesepuffer_);
    connect(antwort_, &QNetworkReply::metaDataChanged, this, &WebAbruf::kopf);
    connect(antwort_, &QNetworkReply::readyRead, this, [this] {
        // A redirect hop's body, or bytes before the head is accepted, never signal daten().
        if (angekommen_)
            emit daten();
    });
    connect(antwort_, &QNetworkReply::finished, this, &WebAbruf::abgeschlossen);
}

// The status line and headers of one hop: the next hop, the end, or the answer itself.
void WebAbruf::kopf() {
    if (angekommen_ || !antwort_)
        return;
    const int status = antwort_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // No status yet: the head waits for a later metaDataChanged or for finished.
    if (status == 0)
        return;
    if (istUmleitung(status) && antwort_->hasRawHeader("Location")) {
        const QUrl weiter =
            antwort_->url().resolved(QUrl::fromEncoded(antwort_->rawHeader("Location"), QUrl::StrictMode));
        // Not at once, since this runs inside the reply's own signal; the reply is deleted once
        // the event loop runs.
        verwerfen(false);
        if (!IstWebAdresse(weiter))
            scheitern(Fehler::UmleitungNichtWeb);
        else if (++umleitungen_ > HoechstUmleitungen)
            scheitern(Fehler::ZuVieleUmleitungen);
        else
            anfragen(weiter);
        return;
    }
    if (status < 200 || status > 299) {
        // Read before verwerfen() drops the reply.
        const QString grund = antwort_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        verwerfen(false);
        scheitern(Fehler::Status, grund.isEmpty()
                                      ? QStringLiteral("The server answered %1.").arg(status)
                                      : QStringLiteral("The server answered %1 %2.").arg(status).arg(grund));
        return;
    }
    const QVariant laenge = antwort_->header(QNetworkRequest::ContentLengthHeader);
    // Without Content-Length, laenge() stays -1.
    laenge_ = laenge.isValid() ? laenge.toLongLong() : -1;
    angekommen_ = true;
}

void WebAbruf::abgeschlossen() {
    // kopf() may replace or drop antwort_; the QPointer shows whether this reply is still the
    // current one.
    QPointer<QNetworkReply> diese = antwort_;
    kopf();
    if (antwort_ != diese || !laeuft_)
        return; // on to the next hop, or failed
    if (antwort_->error() != QNetworkReply::NoError) {
        scheitern(Fehler::Netz, antwort_->errorString());
        return;
    }
    if (!angekommen_) {
        scheitern(Fehler::Netz, QStringLiteral("The server sent no answer."));
        return;
    }
    // Kept in rest_, so lesen() still returns the last bytes after fertig().
    rest_ += antwort_->readAll();
    verwerfen();
    laeuft_ = false;
    emit fertig();
}

void WebAbruf::scheitern(Fehler f, const QString& text) {
    verwerfen();
    // A failure discards the unread bytes.
    rest_.clear();
    laeuft_ = false;
    fehler_ = f;
    text_ = text;
    emit fertig();
}

QByteArray WebAbruf::lesen() {
    // The older bytes from rest_ come first, and the reply's newer ones after them.
    QByteArray teil = std::exchange(rest_, {});
    if (antwort_ && angekommen_)
        teil += antwort_->readAll();
    return teil;
}

QString WebAbruf::fehlerText() const {
    switch (fehler_) {
    case Fehler::Keiner:
        return {};
    case Fehler::Netz:
    case Fehler::Status:
        return text_;
    case Fehler::UmleitungNichtWeb:
        return QStringLiteral("The server sent the request on to an address that is not http or https.");
    case Fehler::ZuVieleUmleitungen:
        return QStringLiteral("Too many redirects: the server sent the request on more than %1 times.")
            .arg(HoechstUmleitungen);
    }
    // Reached only by a value outside the enumerators.
    return {};
}
