/*
 * Lists the font families the user may pick and runs the dialog that picks the program font.
 * WaehlbareSchriften filters and sorts the families. The constructor builds the form, ties the
 * combo box's index changes to SetFont so the preview follows the selection, and ends with
 * GetAllFonts, which fills the list and preselects the current program font through TakeFont.
 * Reset reselects the default font through the same TakeFont path. OK hands the chosen family to
 * SchriftartSetzen and saves the settings, while Cancel stores nothing.
 */
#include "shell/frmfont.h"

#include "basegui/schriften.h"
#include "core/appstate.h"
#include "core/einstellungen.h"
#include "core/schriftart.h"
#include "widgets/desktop.h"
#include "widgets/dialogknoepfe.h"
#include "widgets/dialograhmen.h"
#include "widgets/feldfuellen.h"
#include "widgets/kopfband.h"
#include "widgets/zugangsname.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

QStringList WaehlbareSchriften() {
    QStringList liste;
    // Asked once, before the loop. Without a printer every non-private family is offered; with
    // one, only families that SchriftartVorhanden accepts with false as its second argument.
    const bool drucker = DruckerVorhanden();
    for (const QString& familie : Schriftfamilien()) {
        // Fonts the application brought along itself are not the user's to choose.
        if (QFontDatabase::isPrivateFamily(familie))
            continue;
        if (!drucker || SchriftartVorhanden(familie, false))
            liste.append(familie);
    }
    // The order ignores case, and stable_sort keeps families that differ only in case in the order
    // Schriftfamilien gave them, so "abc" and "ABC" keep their incoming order.
    std::stable_sort(liste.begin(), liste.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return liste;
}

// The dialog is made without a Qt parent; its tie to hauptfenster is left to
// HauptfensterDialogRahmen.
FrmFont::FrmFont(AppState& app, QWidget* hauptfenster)
    : QDialog(nullptr)
    , app_(app) {
    setObjectName(QStringLiteral("frmFont"));
    setWindowTitle(QStringLiteral("Choose font"));
    HauptfensterDialogRahmen(this, hauptfenster);

    auto* kopf = new KopfBand(QStringLiteral("Select a suitable font"), this);
    auto* fontLabel = new QLabel(QStringLiteral("Font:"), this);
    FontsList_ = new QComboBox(this);
    FontsList_->setObjectName(QStringLiteral("FontsList"));
    NachBeschriftungBenennen(FontsList_, fontLabel);
    auto* vorschauLabel = new QLabel(QStringLiteral("Preview:"), this);
    TextFeld_ = new QLineEdit(this);
    FeldFuellen(TextFeld_, QStringLiteral("Please enter a text."));
    TextFeld_->setObjectName(QStringLiteral("TextFeld"));
    TextFeld_->setMinimumWidth(320);
    vorschauLabel->setBuddy(TextFeld_);
    auto* imgAchtung = new QLabel(this);
    imgAchtung->setObjectName(QStringLiteral("imgAchtung"));
    imgAchtung->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
    auto* lblAchtung =
        new QLabel(QStringLiteral("If you choose a unsuitable font texts may be shown faultily."), this);
    lblAchtung->setObjectName(QStringLiteral("lblAchtung"));
    lblAchtung->setWordWrap(true);

    auto* ok = DialogKnopf(QStringLiteral("&OK"), QStringLiteral("cmdOK"), this);
    auto* reset = DialogKnopf(QStringLiteral("Reset"), QStringLiteral("cmdReset"), this);
    auto* abbrechen = DialogKnopf(QStringLiteral("C&ancel"), QStringLiteral("cmdCancel"), this);

    auto* raster = new QGridLayout;
    raster->addWidget(fontLabel, 0, 0);
    raster->addWidget(FontsList_, 0, 1);
    raster->addWidget(vorschauLabel, 1, 0);
    raster->addWidget(TextFeld_, 1, 1);
    raster->setColumnStretch(1, 1);
    auto* warnung = new QHBoxLayout;
    warnung->addWidget(imgAchtung, 0, Qt::AlignTop);
    warnung->addWidget(lblAchtung, 1);
    QVBoxLayout* innen = DialogMitBandEng(this, kopf);
    innen->addLayout(raster);
    innen->addLayout(warnung);
    innen->addLayout(DialogKnopfreihe({ok, reset, abbrechen}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The drop-down's height follows the primary screen's height; with no primary screen the combo
    // box keeps its default height.
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        ComboHoeheSetzen(FontsList_, ListenHoehe(schirm->geometry().height()));

    // Every index change refreshes the preview, including those caused by clear, addItems and
    // TakeFont inside GetAllFonts.
    connect(FontsList_, &QComboBox::currentIndexChanged, this, &FrmFont::SetFont);
    connect(ok, &QPushButton::clicked, this, &FrmFont::cmdOK_Click);
    // Reset only moves the selection; nothing is stored until OK is pressed.
    connect(reset, &QPushButton::clicked, this, [this] { TakeFont(app_.DefaultFont); });
    connect(abbrechen, &QPushButton::clicked, this, &FrmFont::reject);

    GetAllFonts();
}

void FrmFont::GetAllFonts() {
    // The override cursor must be restored exactly once; otherwise the wait cursor stays on the
    // stack after the list is filled.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FontsList_->clear();
    FontsList_->addItems(WaehlbareSchriften());
    // The first family is selected first, so the preview still shows a font when the program font
    // is not in the list and TakeFont finds nothing.
    if (FontsList_->count() > 0)
        FontsList_->setCurrentIndex(0);
    TakeFont(app_.ProgrammFont);
    QApplication::restoreOverrideCursor();
}

void FrmFont::TakeFont(const QString& name) {
    // The match is exact and case-sensitive. A stored name that differs in case, or one that is no
    // longer offered, leaves the selection unchanged.
    const int i = FontsList_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        FontsList_->setCurrentIndex(i);
}

void FrmFont::SetFont() {
    if (FontsList_->count() == 0)
        return;
    // The preview always uses 14 points, whatever size the text is shown in elsewhere, so that
    // only the families are compared.
    QFont f(FontsList_->currentText());
    f.setPointSize(14);
    TextFeld_->setFont(f);
}

void FrmFont::cmdOK_Click() {
    // With an empty list, OK still accepts the dialog but changes and saves nothing.
    if (FontsList_->count() > 0) {
        SchriftartSetzen(app_, FontsList_->currentText());
        // The settings are saved at once, so the choice lasts even if the program ends without
        // saving them again.
        EinstellungenSpeichern(app_);
    }
    accept();
}
