#include "net/herunterladen.h"

#include "core/ersetzungsdatei.h"
#include "net/webabruf.h"

#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <cerrno>
#include <unistd.h>

namespace {

QString dateifehler(const char* was, int fehlernummer) {
    return QStringLiteral("The file could not be %1: %2.")
        .arg(QLatin1String(was), qt_error_string(fehlernummer));
}

} // namespace

Herunterladen::Herunterladen(QObject* parent)
    : QObject(parent)
    , abruf_(new WebAbruf(this))
    , stille_(new QTimer(this))
    , rate_(new QTimer(this)) {
    stille_->setSingleShot(true);
    connect(stille_, &QTimer::timeout, this,
            [this] { scheitern(QStringLiteral("The %1 stopped answering.").arg(abruf_->gegenueber())); });
    connect(rate_, &QTimer::timeout, this, &Herunterladen::rateMessen);
    // The time limit is on silence: a redirect's head ends it as well as the answer's bytes do.
    connect(abruf_, &WebAbruf::lebenszeichen, this, [this] {
        if (datei_)
            stille_->start(zeitlimit_);
    });
    // The least rate is measured per hop, as the silence is.
    connect(abruf_, &WebAbruf::umgeleitet, this, [this] {
        empfangenBeiMessung_ = empfangen_;
        rate_->start(mindestZeit_);
    });
    connect(abruf_, &WebAbruf::daten, this, &Herunterladen::empfangen);
    connect(abruf_, &WebAbruf::fertig, this, &Herunterladen::abgeschlossen);
}

Herunterladen::~Herunterladen() {
    dateiVerwerfen();
}

QString Herunterladen::adressfehler(const QUrl& adresse) {
    return WebAbruf::adressfehler(adresse,
                                  QStringLiteral("Only http and https addresses can be downloaded."));
}

bool Herunterladen::starten(const QUrl& adresse, const QString& ziel) {
    fehler_.clear();
    if (abruf_->laeuft() || datei_) {
        fehler_ = QStringLiteral("A download is already running.");
        return false;
    }
    fehler_ = adressfehler(adresse);
    if (!fehler_.isEmpty())
        return false;
    empfangen_ = 0;
    empfangenBeiMessung_ = 0;
    // Neither a folder nor a file the user may not write is replaced, though the rename could; the system
    // says why it may not be written (no right, a disk that can't be written).
    const QFileInfo info(ziel);
    if (info.isDir()) {
        fehler_ = dateifehler("written", EISDIR);
        return false;
    }
    if (info.exists() && ::access(QFile::encodeName(ziel).constData(), W_OK) != 0) {
        fehler_ = dateifehler("written", errno);
        return false;
    }
    auto datei = std::make_shared<Ersetzungsdatei>(ziel);
    if (!datei->ok()) {
        fehler_ = dateifehler("created", datei->fehlernummer());
        return false;
    }
    datei_ = std::move(datei);
    abruf_->starten(adresse);
    stille_->start(zeitlimit_);
    rate_->start(mindestZeit_);
    return true;
}

void Herunterladen::abbrechen() {
    if (abruf_->laeuft() || datei_)
        ende(Ende::Abgebrochen);
}

void Herunterladen::empfangen() {
    if (!datei_ || !dieDatei())
        return;
    stille_->start(zeitlimit_);
    const QByteArray teil = abruf_->lesen(); // at most the read buffer
    if (!datei_->schreiben(teil)) {
        scheitern(dateifehler("written", datei_->fehlernummer()));
        return;
    }
    empfangen_ += teil.size();
    emit fortschritt(empfangen_, abruf_->laenge());
}

// Only a 200 answer holds the file; any other, though a success, holds none of it or a part. False, with the
// download ended, for such an answer.
bool Herunterladen::dieDatei() {
    if (abruf_->status() == 200)
        return true;
    scheitern(
        QStringLiteral("The server answered %1 instead of sending the file.").arg(abruf_->statusText()));
    return false;
}

void Herunterladen::rateMessen() {
    if (empfangen_ - empfangenBeiMessung_ < mindestBytes_) {
        scheitern(QStringLiteral("The server sent less than %1 bytes in %2 seconds.")
                      .arg(mindestBytes_)
                      .arg(QString::number(mindestZeit_ / 1000.0)));
        return;
    }
    empfangenBeiMessung_ = empfangen_;
}

void Herunterladen::abgeschlossen() {
    if (!datei_)
        return;
    if (abruf_->fehler() != WebAbruf::Fehler::Keiner) {
        scheitern(abruf_->fehlerText(QStringLiteral("download")));
        return;
    }
    empfangen();
    if (!datei_)
        return; // the last write failed, or the answer holds no file
    if (empfangen_ == 0) {
        scheitern(QStringLiteral("The server sent no file: its answer is empty."));
        return;
    }
    stille_->stop();
    rate_->stop();
    // The sync may take long on a slow disk: the window goes on meanwhile, and Cancel still counts, also
    // when a new download has started since.
    auto* warten = new QFutureWatcher<bool>(this);
    connect(warten, &QFutureWatcher<bool>::finished, this, [this, warten, lauf = lauf_] {
        warten->deleteLater();
        if (lauf == lauf_)
            abgelegt();
    });
    warten->setFuture(QtConcurrent::run([datei = datei_] { return datei->syncen(); }));
}

void Herunterladen::abgelegt() {
    if (!datei_->umbenennen()) {
        fehler_ = dateifehler("saved", datei_->fehlernummer());
        dateiVerwerfen();
        emit beendet(Ende::Fehler);
        return;
    }
    datei_.reset();
    emit beendet(Ende::Fertig);
}

void Herunterladen::scheitern(const QString& grund) {
    fehler_ = grund;
    ende(Ende::Fehler);
}

void Herunterladen::ende(Ende e) {
    ++lauf_;
    abruf_->abbrechen();
    stille_->stop();
    rate_->stop();
    dateiVerwerfen();
    emit beendet(e);
}

// The unfinished file's name goes at once; its space, which for a file of gigabytes takes the kernel long
// to free, goes with the file on a worker thread, or when a sync still running there returns.
void Herunterladen::dateiVerwerfen() {
    if (!datei_)
        return;
    datei_->verwerfen();
    (void)QtConcurrent::run([datei = std::move(datei_)]() mutable { datei.reset(); });
}
