#include "widgets/desktop.h"

#include "core/appstate.h"
#include "core/einstellungstabelle.h"
#include "core/rundung.h"
#include "core/webadresse.h"
#include "widgets/masse.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStyleOptionViewItem>
#include <QUrl>
#include <algorithm>

namespace {

std::function<bool(const QUrl&)>& oeffner() {
    static std::function<bool(const QUrl&)> o;
    return o;
}

// xdg-open finds the program only after it has started, and says by its exit status whether one opened the
// address; a browser it waits for may keep it running for long, so the answer is awaited, never waited for.
void oeffnen(const QUrl& url, std::function<void()> gescheitert) {
    if (oeffner()) {
        if (!oeffner()(url))
            gescheitert();
        return;
    }
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (programm.isEmpty()) {
        if (!QDesktopServices::openUrl(url))
            gescheitert();
        return;
    }
    // No owner: a program xdg-open waits for must not be ended with this one.
    auto* prozess = new QProcess;
    prozess->setProgram(programm);
    prozess->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    prozess->setProcessChannelMode(QProcess::ForwardedChannels);
    prozess->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(prozess, &QProcess::finished, prozess,
                     [prozess, gescheitert](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0)
                             gescheitert();
                         prozess->deleteLater();
                     });
    QObject::connect(prozess, &QProcess::errorOccurred, prozess,
                     [prozess, gescheitert](QProcess::ProcessError e) {
                         if (e != QProcess::FailedToStart)
                             return;
                         gescheitert();
                         prozess->deleteLater();
                     });
    prozess->start();
}

std::function<QString(const QString&, const QString&)>& auswahl() {
    static std::function<QString(const QString&, const QString&)> a;
    return a;
}

} // namespace

void setzeDesktopOeffner(std::function<bool(const QUrl&)> o) {
    oeffner() = std::move(o);
}

void setzeDateiAuswahl(std::function<QString(const QString&, const QString&)> a) {
    auswahl() = std::move(a);
}

namespace {

QUrl webAdresse(const QString& ziel) {
    const QUrl url(ziel.trimmed(), QUrl::StrictMode);
    return IstWebAdresse(url) ? url : QUrl();
}

QUrl mailAdresse(const QString& adresse) {
    // The address alone: whatever follows a "?" would add headers, a body or an attachment to the mail.
    // Set as the link's path, anything else in it stays part of the address.
    const QString text = adresse.section(u'?', 0, 0).trimmed();
    if (text.isEmpty())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(text, QUrl::DecodedMode);
    return url;
}

void nichtGeoeffnet(AppState& app, const QString& adresse) {
    if (!adresse.trimmed().isEmpty())
        app.ui().meldung(QStringLiteral("This address could not be opened on this computer:\n\n") +
                             adresse.trimmed(),
                         UserInterface::Exclamation, AppState::Titel);
}

bool oderMelden(AppState& app, const QUrl& url, const QString& adresse) {
    if (url.isEmpty()) {
        nichtGeoeffnet(app, adresse);
        return false;
    }
    oeffnen(url, [&app, adresse] { nichtGeoeffnet(app, adresse); });
    return true;
}

} // namespace

bool WebseiteOeffnen(AppState& app, const QString& ziel) {
    return oderMelden(app, webAdresse(ziel), ziel);
}

bool EmailSenden(AppState& app, const QString& adresse) {
    return oderMelden(app, mailAdresse(adresse), adresse);
}

QString OrdnerAuswahlDialog(const QString& titel) {
    if (auswahl())
        return auswahl()(titel, QString());
    // Owned by the window that asks, so that it stays in front of it.
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), titel, QString(),
                                             QFileDialog::ShowDirsOnly);
}

QString SpeicherDateiDialog(AppState& app, QWidget* parent, const QString& titel, const QString& vorschlag,
                            const QString& filter) {
    QString start = vorschlag;
    for (;;) {
        const QString name =
            auswahl() ? auswahl()(titel, start) : QFileDialog::getSaveFileName(parent, titel, start, filter);
        if (name.isEmpty())
            return name;
        // Qt's dialog takes a name in a folder that isn't there; the file could never be written.
        const QString ordner = QFileInfo(name).absolutePath();
        if (QFileInfo(ordner).isDir())
            return name;
        app.ui().meldung(QStringLiteral("The folder '") + QDir::toNativeSeparators(ordner) +
                             QStringLiteral("' does not exist. Choose an existing folder."),
                         UserInterface::Exclamation, titel);
        // The name typed stays, in the folder first proposed.
        start = QFileInfo(vorschlag).absolutePath() + u'/' + QFileInfo(name).fileName();
    }
}

void OrdnerOeffnen(const QString& ordner, std::function<void()> gescheitert) {
    oeffnen(QUrl::fromLocalFile(ordner), std::move(gescheitert));
}

void ComboHoeheSetzen(QComboBox* liste, int hoehe) {
    if (!liste)
        return;
    // Fusion opens a list that can't be edited over the whole screen and ignores its item limit; the plain
    // drop-down list keeps it.
    liste->setStyleSheet(QStringLiteral("combobox-popup: 0;"));
    QAbstractItemView* ansicht = liste->view();
    // A view made while the style still opened it over the screen had its scroll bar switched off for
    // good; a list that hides entries must show that there are more.
    ansicht->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A row as the open list draws it, measured on an item of its own: the list may still be empty.
    QStandardItemModel muster;
    muster.appendRow(new QStandardItem(QStringLiteral("Xg")));
    QStyleOptionViewItem option;
    option.initFrom(ansicht);
    option.font = ansicht->font();
    const int zeile = std::max(1, ansicht->itemDelegate()->sizeHint(option, muster.index(0, 0)).height());
    // The list's frame and margins take their share of the height.
    const int rahmen = 2 * (ansicht->frameWidth() + 1);
    liste->setMaxVisibleItems(std::max(1, (hoehe - rahmen) / zeile));
}

int ListenHoehe(int bildschirmHoehe) {
    return int(std::min<qint64>(256, QuotientGerade(bildschirmHoehe, 4)));
}

bool HintergrundfarbeSetzen(AppState& app, QWidget* parent, bool speichern) {
    const qint32 start = speichern ? app.Hintergrundfarbe : app.HintergrundfarbeAlt;
    const QColor farbe = QColorDialog::getColor(vbFarbe(start), parent);
    if (!farbe.isValid())
        return false;
    const qint32 wert = farbe.red() | (farbe.green() << 8) | (farbe.blue() << 16);
    app.HintergrundfarbeAlt = wert;
    if (speichern) {
        app.Hintergrundfarbe = wert;
        Einstellungsspeicher().schreibe(Einstellung::Hintergrundfarbe, wert);
    }
    return true;
}
