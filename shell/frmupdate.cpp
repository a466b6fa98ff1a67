/*
 * Shows the running program's version beside the newest one on the update server, and starts its
 * download. The constructor builds the window and resets it to the searching state, then starts a
 * single-shot 500 ms timer. When the timer fires, the fetch starts; the fetcher's geladen signal
 * later hands the answer to ergebnisZeigen, which fills the fields and colours them through
 * felderFaerben. F5 runs the same reset and timer again. done stops the timer and cancels the
 * fetch, so nothing reaches a closed window. After every text change the header band's height is
 * measured again and the window's fixed height follows it.
 */
#include "shell/frmupdate.h"

#include "core/appstate.h"
#include "core/updateinfo.h"
#include "net/internettext.h"
#include "widgets/feldfuellen.h"
#include "widgets/frmdownload.h"
#include "widgets/masse.h"
#include "widgets/tastenregel.h"
#include "widgets/zugangsname.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

// Placeholder shown in every server field while nothing is known, and after a failed check.
const QString unbekannt = QStringLiteral("<Unknown>");

constexpr qint32 dunkelblau = 0x800000;
constexpr qint32 dunkelrot = 0x80;
constexpr qint32 dunkelgruen = 0x4000;
constexpr qint32 grau = 0x808080;
constexpr qint32 schwarz = 0;

// Every caption and field is a plain-text label with an object name, so it can be found by that
// name.
QLabel* beschriftung(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText); // texts from the server are never markup
    return l;
}

// One line of server text: however long it is, it never widens the window.
QLabel* feld(QWidget* parent, const char* name, const QString& text, const QString& tipp = {}) {
    QLabel* l = beschriftung(parent, name, text);
    // The Ignored horizontal policy lets the layout shrink the label below its text width. The
    // height is fixed at one font line, so a tall or multi-line text cannot grow its row either.
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    l->setFixedHeight(l->fontMetrics().height());
    l->setToolTip(tipp);
    return l;
}

// For example, version "2.1" and build "345" give "2.1 (Build 345)".
QString versionText(const QString& version, const QString& build) {
    return version + QStringLiteral(" (Build ") + build + QStringLiteral(")");
}

} // namespace

// aufbauen must run before CheckForUpdate(true), because the reset writes into the widgets that
// aufbauen creates.
FrmUpdate::FrmUpdate(AppState& app, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , abruf_(new InternetText(this))
    , timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(QStringLiteral("Check for updates"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    aufbauen();
    EscapeOhneWirkung(this); // OK is no cancel button

    timer_->setObjectName(QStringLiteral("Timer"));
    timer_->setInterval(500);
    timer_->setSingleShot(true);
    // Because the timer is single-shot, each start gives exactly one fetch, 500 ms later.
    // Restarting it before it fires only delays that one fetch.
    connect(timer_, &QTimer::timeout, this, [this] { CheckForUpdate(false); });
    connect(abruf_, &InternetText::geladen, this, &FrmUpdate::ergebnisZeigen);

    // Resets first, so every field shows the placeholder and any earlier fetch is dropped before
    // the first real fetch begins.
    CheckForUpdate(true);
    timer_->start();
}

FrmUpdate::~FrmUpdate() = default;

void FrmUpdate::aufbauen() {
    auto* kopf = new QFrame(this);
    // Kept so that hoeheAnpassen can measure the band again after each text change.
    kopf_ = kopf;
    kopf->setObjectName(QStringLiteral("frmInfo"));
    hintergrundSetzen(kopf, Qt::white);
    // A failure's reason wraps: the band then grows, and the window with it (hoeheAnpassen).
    kopf->setMinimumHeight(twipsZuPixelY(880 - 240));
    lblInfoText_ = beschriftung(kopf, "lblInfoText", QStringLiteral("Checking..."));
    fettVergroessern(lblInfoText_, 1.2);
    lblInfoText_->setWordWrap(true);
    auto* kopfReihe = new QHBoxLayout(kopf);
    kopfReihe->setContentsMargins(twipsZuPixelX(480), twipsZuPixelY(120), twipsZuPixelX(480),
                                  twipsZuPixelY(120));
    kopfReihe->addWidget(lblInfoText_);

    auto* hinweis =
        beschriftung(this, "lblHinweis", QStringLiteral("You must be online to search for updates."));

    auto* raster = new QGridLayout;
    // Only the field column stretches; the captions keep their natural width.
    raster->setColumnStretch(1, 1);
    raster->addWidget(beschriftung(this, "lbl1", QStringLiteral("Your Version:")), 0, 0);
    lblAktVersion_ = feld(this, "lblAktVersion", QStringLiteral("Your version"));
    raster->addWidget(lblAktVersion_, 0, 1);
    auto* linie = new QFrame(this);
    linie->setObjectName(QStringLiteral("TrennLinie"));
    linie->setFixedHeight(1);
    hintergrundSetzen(linie, vbFarbe(grau));
    trennLinie_ = linie;
    raster->addWidget(linie, 1, 0, 1, 2);

    // These five captions fill grid rows 2 to 6, in this order. beschriftungen_.at(2) and .at(4)
    // below depend on it: they are lbl4 and lbl6, the captions of the URL row and the Improvements
    // row.
    const std::array<std::pair<const char*, const char*>, 5> titel{{{"lbl2", "Current Version:"},
                                                                    {"lbl3", "Upload-Date:"},
                                                                    {"lbl4", "Download-URL:"},
                                                                    {"lbl5", "File size:"},
                                                                    {"lbl6", "Improvements:"}}};
    for (int i = 0; i < int(titel.size()); ++i) {
        QLabel* l = beschriftung(this, titel[i].first, QString::fromLatin1(titel[i].second));
        // Beside the one-line fields a caption stands level with their text, beside the box at its top.
        l->setAlignment(Qt::AlignLeft | (i == 4 ? Qt::AlignTop : Qt::AlignVCenter));
        // All five captions are recoloured together in felderFaerben.
        beschriftungen_.append(l);
        raster->addWidget(l, i + 2, 0);
    }
    lblUVersion_ = feld(this, "lblUVersion", QStringLiteral("Current version"));
    lblUDate_ = feld(this, "lblUDate", QStringLiteral("Date"),
                     QStringLiteral("Date of the upload of the current version"));
    txtUUrl_ = new QLineEdit(QStringLiteral("URL"), this);
    txtUUrl_->setObjectName(QStringLiteral("txtUUrl"));
    txtUUrl_->setToolTip(QStringLiteral("Download-URL of the current version"));
    lblUSize_ = feld(this, "lblUSize", QStringLiteral("FileSize"),
                     QStringLiteral("File size of the download (of the current version)"));
    txtUVerbesserungen_ = new QPlainTextEdit(QStringLiteral("Changes"), this);
    txtUVerbesserungen_->setObjectName(QStringLiteral("txtUVerbesserungen"));
    txtUVerbesserungen_->setToolTip(QStringLiteral("Improvements of the current version"));
    txtUVerbesserungen_->setReadOnly(true);
    txtUVerbesserungen_->setTabChangesFocus(true);
    NachBeschriftungBenennen(txtUUrl_, beschriftungen_.at(2));
    NachBeschriftungBenennen(txtUVerbesserungen_, beschriftungen_.at(4));
    // The box is six text lines tall plus 12 px; for example, a line spacing of 16 px gives 108
    // px.
    txtUVerbesserungen_->setFixedHeight(txtUVerbesserungen_->fontMetrics().lineSpacing() * 6 + 12);
    raster->addWidget(lblUVersion_, 2, 1);
    raster->addWidget(lblUDate_, 3, 1);
    raster->addWidget(txtUUrl_, 4, 1);
    raster->addWidget(lblUSize_, 5, 1);
    raster->addWidget(txtUVerbesserungen_, 6, 1);

    cmdUpdate_ = new QPushButton(QStringLiteral("&Update"), this);
    cmdUpdate_->setObjectName(QStringLiteral("cmdUpdate"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // Enter activates OK, which closes the dialog through accept.
    ok->setDefault(true);
    connect(cmdUpdate_, &QPushButton::clicked, this, &FrmUpdate::cmdUpdate_Click);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(cmdUpdate_);
    knoepfe->addWidget(ok);

    auto* inhalt = new QVBoxLayout;
    inhalt->setContentsMargins(twipsZuPixelX(240), 0, twipsZuPixelX(240), twipsZuPixelY(240));
    inhalt->addWidget(hinweis);
    inhalt->addSpacing(twipsZuPixelY(120));
    inhalt->addLayout(raster);
    inhalt->addSpacing(twipsZuPixelY(120));
    inhalt->addLayout(knoepfe);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->addWidget(kopf);
    haupt->addLayout(inhalt);
    // The width is fixed at 7200 twips; hoeheAnpassen measures the band's wrapped height at this
    // same width.
    setFixedWidth(twipsZuPixelX(7200));
    // Measured while the band holds only the short "Checking..." text. hoeheAnpassen adds to this
    // base whatever the band needs beyond its minimum height.
    grundHoehe_ = sizeHint().height();
    hoeheAnpassen();
    ok->setFocus();
}

void FrmUpdate::hoeheAnpassen() {
    // The band's wrapped height is never taken as less than its minimum. For example, with a
    // minimum of 43 px and a wrapped text needing 60 px, the window grows by 17 px; a one-line
    // text leaves it at grundHoehe_.
    const int band = std::max(kopf_->minimumHeight(), kopf_->heightForWidth(twipsZuPixelX(7200)));
    setFixedHeight(grundHoehe_ + band - kopf_->minimumHeight());
}

void FrmUpdate::CheckForUpdate(bool nurZuruecksetzen) {
    if (!nurZuruecksetzen) {
        // The answer comes later; the window stays usable meanwhile.
        setCursor(Qt::BusyCursor);
        // The result does not come back here: the geladen signal, connected in the constructor,
        // delivers it to ergebnisZeigen.
        abruf_->InternetTextLaden(app_.UpdateFileURL);
        return;
    }
    abruf_->abbrechen(); // a late answer must not fill the fields reset here
    unsetCursor();
    lblInfoText_->setText(QStringLiteral("Searching for updates..."));
    // The shorter text may need less room than a failure reason did, so the height is recomputed.
    hoeheAnpassen();
    textfarbeSetzen(lblInfoText_, vbFarbe(dunkelblau));
    for (QLabel* l : {lblUVersion_, lblUDate_, lblUSize_})
        l->setText(unbekannt);
    FeldFuellen(txtUUrl_, unbekannt);
    txtUVerbesserungen_->setPlainText(unbekannt);
    // Greys every field and disables Update, so no download can start from a reset window.
    felderFaerben(false);
}

// The answer is parsed first, and its status is then judged from both the raw text and the parsed
// fields. A status other than NichtMoeglich or UpdateVorhanden is shown as "No updates available",
// with the server's data still filled in.
void FrmUpdate::ergebnisZeigen(const QString& text) {
    const UpdateInfo info = UpdateInfoZerlegen(text);
    const UpdateStand stand = UpdateStandBestimmen(text, info);
    const bool gefunden = stand == UpdateStand::UpdateVorhanden;
    if (stand == UpdateStand::NichtMoeglich) {
        // The reason follows, as in the download's messages.
        QString grund = abruf_->fehler();
        if (grund.isEmpty())
            grund = QStringLiteral("The answer holds no complete update information.");
        lblInfoText_->setText(QStringLiteral("Update-Search not possible: ") + grund);
        for (QLabel* l : {lblUVersion_, lblUDate_, lblUSize_})
            l->setText(unbekannt);
        FeldFuellen(txtUUrl_, unbekannt);
        txtUVerbesserungen_->setPlainText(unbekannt);
    } else {
        lblInfoText_->setText(gefunden ? QStringLiteral("Update available")
                                       : QStringLiteral("No updates available"));
        lblUVersion_->setText(versionText(info.version, info.build));
        lblUDate_->setText(info.datum);
        FeldFuellen(txtUUrl_, info.adresse);
        // The size is shown as the server sent it, with " MB" appended.
        lblUSize_->setText(info.groesse + QStringLiteral(" MB"));
        txtUVerbesserungen_->setPlainText(
            QString(info.verbesserungen).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    // A failure reason can wrap onto several lines, so the window's height follows the band's new
    // size.
    hoeheAnpassen();
    // Only an available update gets the dunkelgruen colour; a failure and "no updates" share
    // dunkelrot.
    textfarbeSetzen(lblInfoText_, vbFarbe(gefunden ? dunkelgruen : dunkelrot));
    felderFaerben(gefunden);
    unsetCursor();
}

// Runs after every reset and every result. Besides colouring the fields, it redraws the separator
// line and rewrites this program's own version from the AppState statics.
void FrmUpdate::felderFaerben(bool gefunden) {
    hintergrundSetzen(trennLinie_, vbFarbe(grau));
    const QColor farbe = vbFarbe(gefunden ? schwarz : grau);
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblUVersion_, lblUDate_, txtUUrl_, lblUSize_, txtUVerbesserungen_})
        textfarbeSetzen(w, farbe);
    for (QLabel* l : beschriftungen_)
        textfarbeSetzen(l, farbe);
    // Update is only enabled when a newer version was reported.
    cmdUpdate_->setEnabled(gefunden);
    lblAktVersion_->setText(versionText(AppState::Version, QString::number(AppState::Build)));
}

void FrmUpdate::cmdUpdate_Click() {
    // Takes the URL as the field holds it at the moment of the click. zielWaehlen is passed
    // through; the header says an empty one means the save-file dialog.
    DownloadStarten(app_, txtUUrl_->text(), this, zielWaehlen);
}

void FrmUpdate::keyPressEvent(QKeyEvent* e) {
    // F5 resets the window, which cancels a fetch in flight, then schedules a new fetch 500 ms
    // later; the key is not passed on to the dialog.
    if (e->key() == Qt::Key_F5) {
        CheckForUpdate(true);
        timer_->start();
        return;
    }
    QDialog::keyPressEvent(e);
}

// accept and reject both end here, so the timer stops and a pending fetch is dropped however the
// dialog is closed.
void FrmUpdate::done(int r) {
    timer_->stop();
    abruf_->abbrechen();
    QDialog::done(r);
}
