#pragma once

#include "net/herunterladen.h"

#include <QDialog>
#include <functional>

class AppState;
class QLabel;
class QProgressBar;
class QPushButton;

// Shows a running download: the file, the bytes received and a Cancel button. Closes when it ends.
class FrmDownload : public QDialog {
    Q_OBJECT
public:
    FrmDownload(Herunterladen& download, const QString& dateiname, QWidget* parent);

    Herunterladen::Ende ende() const { return ende_; }

    // "1,234 of 5,678 bytes", or without the total while it is unknown.
    static QString BytesText(qint64 empfangen, qint64 gesamt);

protected:
    void reject() override;

private:
    void fortschritt(qint64 empfangen, qint64 gesamt);

    Herunterladen& download_;
    QLabel* lblBytes_ = nullptr;
    QProgressBar* balken_ = nullptr;
    Herunterladen::Ende ende_ = Herunterladen::Ende::Abgebrochen;
};

// Asks where to save the address's file, then downloads it with a progress window. An address that is not
// http(s), or a target that can't be written, gets "Download couldn't be started." and the reason; a
// download that fails on the way gets the reason. zielWaehlen answers the chosen path for a suggested one (""
// cancels); empty: the save-file dialog.
void DownloadStarten(AppState& app, const QString& adresse, QWidget* parent,
                     const std::function<QString(const QString& vorschlag)>& zielWaehlen = {});
