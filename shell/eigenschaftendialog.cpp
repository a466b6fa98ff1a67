/*
 * Supplies the shared frame of the properties dialogs. The constructor builds the header band and
 * an empty grid. A subclass then adds rows with zeile and textZeile and calls abschliessen, which
 * adds the check box, the folder button and Exit below them. Rows and buttons attach in call
 * order, so abschliessen has to come last, and schutz() returns null until it has run. done sends
 * every way of closing through Form_Unload once.
 */
#include "shell/eigenschaftendialog.h"

#include "core/appstate.h"
#include "widgets/desktop.h"
#include "widgets/dialograhmen.h"
#include "widgets/kopfband.h"
#include "widgets/masse.h"
#include "widgets/symbole.h"
#include "widgets/zugangsname.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Every row shows this text until the subclass fills it.
const QString nichtVerfuegbar = QStringLiteral("<N/A>");

} // namespace

EigenschaftenDialog::EigenschaftenDialog(AppState& app, const QString& titel, const char* nameFeld,
                                         const QString& design, const QString& nameTipp, QWidget* parent)
    : QDialog(parent)
    , app_(app) {
    setWindowTitle(titel);
    setWindowFlags(FesterDialogRahmen);

    auto* band = new QFrame(this);
    band->setObjectName(QStringLiteral("frmInfo"));
    hintergrundSetzen(band, Qt::white);
    name_ = new QLineEdit(design, band);
    // The object name comes from the caller, so each dialog names its own header box.
    name_->setObjectName(QLatin1String(nameFeld));
    name_->setReadOnly(true);
    name_->setFrame(false);
    name_->setToolTip(nameTipp);
    NachTippBenennen(name_);
    // Click focus keeps the read-only header out of the Tab order, while its text can still be
    // selected with the mouse.
    name_->setFocusPolicy(Qt::ClickFocus);
    // A white base matches the band, so the box shows no background of its own.
    QPalette pal = name_->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, vbFarbe(0x800000));
    name_->setPalette(pal);
    fettVergroessern(name_, 1.3);
    auto* bild = new QLabel(band);
    bild->setObjectName(QStringLiteral("imgAktuell"));
    bild->setPixmap(SymbolBild(QStringLiteral("eigenschaften"), 32));
    auto* bandZeile = new QHBoxLayout(band);
    bandZeile->setContentsMargins(12, 6, 12, 6);
    // The name takes all spare width, which pushes the picture to the right edge.
    bandZeile->addWidget(name_, 1);
    bandZeile->addWidget(bild);

    zeilen_ = new QGridLayout;
    zeilen_->setHorizontalSpacing(12);
    // Column 1 holds the values and takes whatever width the labels leave.
    zeilen_->setColumnStretch(1, 1);

    // DialogMitBand places the band in the dialog and returns the layout below it; the grid is the
    // first thing added there.
    inhalt_ = DialogMitBand(this, band);
    inhalt_->addLayout(zeilen_);
}

QLabel* EigenschaftenDialog::zeile(const char* labelName, const QString& label, const char* name,
                                   const QString& tipp) {
    auto* l = new QLabel(label, this);
    l->setObjectName(QLatin1String(labelName));
    auto* wert = new QLabel(nichtVerfuegbar, this);
    wert->setObjectName(QLatin1String(name));
    // Plain text shows a value exactly as it is, even when it contains markup characters.
    wert->setTextFormat(Qt::PlainText);
    wert->setToolTip(tipp);
    // Values can be selected and copied but not changed.
    wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Each call appends one row, with the label in column 0 and the value in column 1.
    const int r = zeilen_->rowCount();
    zeilen_->addWidget(l, r, 0);
    zeilen_->addWidget(wert, r, 1);
    return wert;
}

QLineEdit* EigenschaftenDialog::textZeile(const char* labelName, const QString& label, const char* name,
                                          const QString& tipp) {
    auto* l = new QLabel(label, this);
    l->setObjectName(QLatin1String(labelName));
    auto* wert = new QLineEdit(nichtVerfuegbar, this);
    wert->setObjectName(QLatin1String(name));
    wert->setReadOnly(true);
    wert->setToolTip(tipp);
    // The box never shrinks below 4500 twips.
    wert->setMinimumWidth(twipsZuPixelX(4500));
    wert->setFocusPolicy(Qt::ClickFocus);
    // The box takes its accessible name from its label.
    NachBeschriftungBenennen(wert, l);
    const int r = zeilen_->rowCount();
    zeilen_->addWidget(l, r, 0);
    zeilen_->addWidget(wert, r, 1);
    return wert;
}

void EigenschaftenDialog::abschliessen(const QString& schutzName, const QString& schutzText,
                                       const QString& schutzTipp, const QString& ordnerTipp,
                                       const char* exitName) {
    schutz_ = new QCheckBox(schutzText, this);
    schutz_->setObjectName(schutzName);
    schutz_->setToolTip(schutzTipp);
    // The check box spans both columns in a new row after the last one.
    zeilen_->addWidget(schutz_, zeilen_->rowCount(), 0, 1, 2);

    auto* ordner = new QToolButton(this);
    ordner->setObjectName(QStringLiteral("OrdnerOeffnen"));
    ordner->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    ordner->setIconSize(QSize(24, 24));
    ordner->setToolTip(ordnerTipp);
    NachTippBenennen(ordner);
    ordner->setAutoRaise(true);
    connect(ordner, &QToolButton::clicked, this, &EigenschaftenDialog::OrdnerOeffnen_Click);

    auto* exit = new QPushButton(QStringLiteral("&Exit"), this);
    exit->setObjectName(QLatin1String(exitName));
    // As the default button, Exit answers Enter; it gets the focus once the dialog is complete.
    exit->setDefault(true);
    // Exit accepts and Escape rejects; both end in done, where Form_Unload applies the check box.
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ordner);
    knoepfe->addStretch(1);
    knoepfe->addWidget(exit);
    inhalt_->addLayout(knoepfe);
    exit->setFocus();
}

void EigenschaftenDialog::ordnerZeigen(const QString& ordner) {
    // The desktop may answer after the dialog closed.
    OrdnerOeffnen(ordner, [&app = app_, ordner, titel = windowTitle()] {
        app.ui().meldung(QStringLiteral("The directory '") + ordner + QStringLiteral("' couldn't be opened."),
                         UserInterface::Exclamation, titel);
    });
}

void EigenschaftenDialog::done(int r) {
    // entladen_ limits Form_Unload to one run, even when done is called more than once.
    if (!entladen_) {
        entladen_ = true;
        Form_Unload();
    }
    // Form_Unload has already run by the time QDialog::done hides the dialog and ends exec.
    QDialog::done(r);
}

void EigenschaftenDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centring happens once the dialog is shown and its size is known. On a 1920 by 1040 area at
    // the origin with a 400 by 300 dialog, the centres 959,519 and 199,149 put the corner at
    // 760,370.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}
