/*
 * Runs a download in a modal progress dialog. DownloadStarten checks the address, asks for a
 * target file, starts a Herunterladen object on its stack and shows FrmDownload over it with exec.
 * The dialog mirrors the fortschritt signals in its label and bar and closes only when beendet
 * arrives, recording how the download ended so the caller can report an error.
 */
#include "widgets/frmdownload.h"

#include "core/appstate.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

QString zielVorschlag(const QUrl& adresse) {
    QString name = adresse.fileName();
    if (name.isEmpty())
        name = QStringLiteral("download");
    // The proposal lies in the user's download folder, under the URL's file name, or "download"
    // when the URL has none.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).filePath(name);
}

void nichtGestartet(AppState& app, const QString& grund) {
    app.ui().meldung(QStringLiteral("Download couldn't be started. ") + grund, 16, QStringLiteral("Error"));
}

} // namespace

FrmDownload::FrmDownload(Herunterladen& download, const QString& dateiname, QWidget* parent)
    : QDialog(parent)
    , download_(download) {
    setObjectName(QStringLiteral("frmDownload"));
    setWindowTitle(QStringLiteral("Download"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* datei = new QLabel(QStringLiteral("Downloading ") + dateiname, this);
    datei->setObjectName(QStringLiteral("lblDatei"));
    datei->setTextFormat(Qt::PlainText);
    lblBytes_ = new QLabel(BytesText(0, -1), this);
    lblBytes_->setObjectName(QStringLiteral("lblBytes"));
    balken_ = new QProgressBar(this);
    balken_->setObjectName(QStringLiteral("Fortschritt"));
    // A range of 0 to 0 shows a busy bar until a total size is known.
    balken_->setRange(0, 0);
    balken_->setTextVisible(false);
    auto* abbrechen = new QPushButton(QStringLiteral("Cancel"), this);
    abbrechen->setObjectName(QStringLiteral("cmdCancel"));
    abbrechen->setDefault(true);

    auto* reihe = new QHBoxLayout;
    reihe->addStretch();
    reihe->addWidget(abbrechen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(datei);
    spalte->addWidget(balken_);
    spalte->addWidget(lblBytes_);
    spalte->addLayout(reihe);
    setMinimumWidth(380);

    // Cancel, Esc and the close box all end the download (reject); the window closes when it has ended.
    connect(abbrechen, &QPushButton::clicked, &download_, &Herunterladen::abbrechen);
    connect(&download_, &Herunterladen::fortschritt, this, &FrmDownload::fortschritt);
    connect(&download_, &Herunterladen::beendet, this, [this](Herunterladen::Ende e) {
        ende_ = e;
        // Only a finished download accepts; any other end rejects.
        done(e == Herunterladen::Ende::Fertig ? Accepted : Rejected);
    });
}

void FrmDownload::reject() {
    // Reject does not close the window; it only asks the download to stop, and the window closes
    // once beendet arrives.
    download_.abbrechen();
}

QString FrmDownload::BytesText(qint64 empfangen, qint64 gesamt) {
    const QLocale ort;
    // A negative total means the size is unknown, giving e.g. "1,234 bytes"; otherwise "1,234 of
    // 5,000 bytes", with the locale's digit grouping.
    if (gesamt < 0)
        return QStringLiteral("%1 bytes").arg(ort.toString(empfangen));
    return QStringLiteral("%1 of %2 bytes").arg(ort.toString(empfangen), ort.toString(gesamt));
}

void FrmDownload::fortschritt(qint64 empfangen, qint64 gesamt) {
    lblBytes_->setText(BytesText(empfangen, gesamt));
    // Example: 250 of 1000 bytes gives 250 on the 0 to 1000 scale; min keeps a count beyond the
    // total at 1000.
    if (gesamt > 0) {
        balken_->setRange(0, 1000);
        balken_->setValue(int(std::min<qint64>(1000, empfangen * 1000 / gesamt)));
    }
}

void DownloadStarten(AppState& app, const QString& adresse, QWidget* parent,
                     const std::function<QString(const QString& vorschlag)>& zielWaehlen) {
    // StrictMode makes QUrl reject malformed addresses instead of correcting them.
    const QUrl url(adresse.trimmed(), QUrl::StrictMode);
    if (const QString grund = Herunterladen::adressfehler(url); !grund.isEmpty()) {
        nichtGestartet(app, grund);
        return;
    }
    const QString vorschlag = zielVorschlag(url);
    // A given zielWaehlen replaces the save dialog; an empty result from either ends here without
    // a message.
    const QString ziel =
        zielWaehlen ? zielWaehlen(vorschlag)
                    : QFileDialog::getSaveFileName(parent, QStringLiteral("Save download as"), vorschlag);
    if (ziel.isEmpty())
        return;
    Herunterladen download;
    if (!download.starten(url, ziel)) {
        nichtGestartet(app, download.fehler());
        return;
    }
    // The dialog holds a reference to the download on this stack, so both must end within this
    // function.
    FrmDownload fenster(download, QFileInfo(ziel).fileName(), parent);
    fenster.exec();
    // Only the Fehler end gets a message; any other end returns silently.
    if (fenster.ende() == Herunterladen::Ende::Fehler)
        app.ui().meldung(QStringLiteral("Download couldn't be finished: ") + download.fehler(), 16,
                         QStringLiteral("Error"));
}
