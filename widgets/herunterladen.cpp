/*
 * Downloads one http(s) address at a time into an Ersetzungsdatei. starten checks the target,
 * opens the file and sends the request. readyRead feeds empfangen, which writes each chunk and
 * reports progress, and finished feeds abgeschlossen, which checks status and redirect, writes the
 * rest and completes the file. A single-shot timer, restarted on every chunk, fails the download
 * once the server falls silent. Cancel and failure go through ende, success through abgeschlossen,
 * and both report the outcome with beendet.
 */
#include "widgets/herunterladen.h"

#include "core/ersetzungsdatei.h"
#include "core/webadresse.h"
#include "widgets/webzugang.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <cerrno>

namespace {

int httpStatus(const QNetworkReply* a) {
    return a->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool erfolgreich(int status) {
    return status >= 200 && status <= 299;
}

const QString umleitungNichtWeb =
    QStringLiteral("The server sent the download on to an address that is not http or https.");

} // namespace

Herunterladen::Herunterladen(QObject* parent)
    : QObject(parent)
    , netz_(WebZugang(this))
    , stille_(new QTimer(this)) {
    // It fires only after zeitlimit_ passes with no data, because each chunk restarts it.
    stille_->setSingleShot(true);
    connect(stille_, &QTimer::timeout, this,
            [this] { scheitern(QStringLiteral("The server stopped answering.")); });
}

Herunterladen::~Herunterladen() {
    AntwortVerwerfen(antwort_, this);
}

bool Herunterladen::starten(const QUrl& adresse, const QString& ziel) {
    fehler_.clear();
    // Both are set while a download runs, so either one marks a download as running.
    if (antwort_ || datei_) {
        fehler_ = QStringLiteral("A download is already running.");
        return false;
    }
    if (!IstWebAdresse(adresse)) {
        fehler_ = QStringLiteral("Only http and https addresses can be downloaded.");
        return false;
    }
    empfangen_ = 0;
    // Neither a folder nor a file the user may not write is replaced, though the rename could.
    const QFileInfo info(ziel);
    if (info.isDir() || (info.exists() && !info.isWritable())) {
        fehler_ = qt_error_string(info.isDir() ? EISDIR : EACCES);
        return false;
    }
    auto datei = std::make_unique<Ersetzungsdatei>(ziel);
    if (!datei->ok()) {
        fehler_ = qt_error_string(datei->fehlernummer());
        return false;
    }
    datei_ = std::move(datei);
    antwort_ = netz_->get(WebAnfrage(adresse));
    connect(antwort_, &QNetworkReply::readyRead, this, &Herunterladen::empfangen);
    connect(antwort_, &QNetworkReply::finished, this, &Herunterladen::abgeschlossen);
    // A redirect goes on only to an http or https address; any other target fails the download
    // instead.
    connect(antwort_, &QNetworkReply::redirected, this, [this](const QUrl& weiter) {
        if (IstWebAdresse(weiter))
            emit antwort_->redirectAllowed();
        else
            scheitern(umleitungNichtWeb);
    });
    stille_->start(zeitlimit_);
    return true;
}

void Herunterladen::abbrechen() {
    if (antwort_ || datei_)
        ende(Ende::Abgebrochen);
}

void Herunterladen::empfangen() {
    // The timer restarts before the status check, so an error page that is still arriving counts
    // as an answer too.
    stille_->start(zeitlimit_);
    const QByteArray teil = antwort_->readAll();
    if (!erfolgreich(httpStatus(antwort_)))
        return; // an error page is not the download
    if (!datei_->schreiben(teil)) {
        scheitern(QStringLiteral("The file could not be written: ") +
                  qt_error_string(datei_->fehlernummer()));
        return;
    }
    // Counted here: the reply's own progress signal is throttled and may miss the bytes before a stall.
    empfangen_ += teil.size();
    const QVariant laenge = antwort_->header(QNetworkRequest::ContentLengthHeader);
    // -1 tells the listener that the total is unknown because the server sent no Content-Length.
    emit fortschritt(empfangen_, laenge.isValid() ? laenge.toLongLong() : -1);
}

void Herunterladen::abgeschlossen() {
    const int status = httpStatus(antwort_);
    const QUrl weiter = antwort_->url().resolved(antwort_->header(QNetworkRequest::LocationHeader).toUrl());
    if (status >= 300 && status <= 399 && !IstWebAdresse(weiter)) {
        scheitern(umleitungNichtWeb); // not followed
        return;
    }
    // Status 0 means the reply carries no HTTP status, as with a connection error, which the error
    // check below handles.
    if (status != 0 && !erfolgreich(status)) {
        const QString grund = antwort_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        scheitern(grund.isEmpty() ? QStringLiteral("The server answered %1.").arg(status)
                                  : QStringLiteral("The server answered %1 %2.").arg(status).arg(grund));
        return;
    }
    if (antwort_->error() != QNetworkReply::NoError) {
        scheitern(antwort_->errorString());
        return;
    }
    // This reads whatever came after the last readyRead; a write failure there goes through
    // scheitern, which empties datei_.
    empfangen();
    if (!datei_)
        return; // the last write failed
    AntwortVerwerfen(antwort_, this);
    // The timer stops before datei_ is moved out, so no timeout can reach scheitern while the file
    // is being completed.
    stille_->stop();
    // After the move, datei_ is empty, and the local pointer destroys the file object when the
    // method returns.
    const auto datei = std::move(datei_);
    if (datei->abschliessen() != Schreibfehler::Keiner) {
        fehler_ = QStringLiteral("The file could not be saved: ") + qt_error_string(datei->fehlernummer());
        emit beendet(Ende::Fehler);
        return;
    }
    emit beendet(Ende::Fertig);
}

void Herunterladen::scheitern(const QString& grund) {
    fehler_ = grund;
    ende(Ende::Fehler);
}

// This is the shared end of cancel and failure: reply, timer and unfinished file are dropped
// before the listener hears beendet.
void Herunterladen::ende(Ende e) {
    AntwortVerwerfen(antwort_, this);
    stille_->stop();
    datei_.reset(); // drops the unfinished file
    emit beendet(e);
}
