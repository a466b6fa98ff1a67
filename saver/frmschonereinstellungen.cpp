/*
 * Builds the settings dialog in code: a white header, a group with two check boxes and a
 * three-step speed list, a group of three display-order buttons, and a footer with version text,
 * OK and Cancel. The constructor loads the settings into einstellungen_ and sets the controls from
 * them. OK_Click copies the controls back and saves; Cancel only closes. Fields the dialog does
 * not show keep their loaded values, because the same einstellungen_ object is written back.
 */
#include "saver/frmschonereinstellungen.h"

#include "basegui/programmsymbol.h"
#include "saver/schonertitel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#ifndef MORV_BUILD
// The build number appears only in the info text; it is 0 when the build does not define it.
#define MORV_BUILD 0
#endif

FrmSchonerEinstellungen::FrmSchonerEinstellungen(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmSchonerEinstellungen"));
    setWindowTitle(SchonerTitel);
    setWindowIcon(ProgrammSymbol());
    // close() in OK and Cancel only hides the dialog and does not delete it, so its owner decides
    // how long it lives.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* inhalt = new QVBoxLayout;
    inhalt->setContentsMargins(12, 8, 12, 12);
    // The section builders must run before the settings are loaded, because they set the control
    // pointers that the loading code fills.
    inhalt->addWidget(erweiterteEinstellungen());
    inhalt->addWidget(anzeigereihenfolge());

    auto* lblInfo = new QLabel(
        QStringLiteral("Version %1 (Build %2)\n%3").arg(SchonerVersion).arg(MORV_BUILD).arg(SchonerHinweis));
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setTextFormat(Qt::PlainText);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* abbrechen = new QPushButton(QStringLiteral("&Cancel"));
    abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    connect(ok, &QPushButton::clicked, this, &FrmSchonerEinstellungen::OK_Click);
    connect(abbrechen, &QPushButton::clicked, this, &FrmSchonerEinstellungen::Abbrechen_Click);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    auto* fuss = new QHBoxLayout;
    fuss->addWidget(lblInfo, 1);
    fuss->addLayout(knoepfe);
    inhalt->addLayout(fuss);

    auto* gesamt = new QVBoxLayout(this);
    gesamt->setContentsMargins(0, 0, 0, 0);
    gesamt->addWidget(kopfzeile());
    gesamt->addLayout(inhalt);
    // The width is at least what TitelBreite gives for the window title; the height follows the
    // layout.
    setFixedSize(std::max(sizeHint().width(), TitelBreite(windowTitle())), sizeHint().height());

    SchonerEinstellungenLaden(einstellungen_);
    // Indexes 0 to 2 are Fast, Medium and Slow. A stored value outside them, such as 5 or -1,
    // selects nothing.
    Geschwindigkeit_->setCurrentIndex(einstellungen_.AnzeigeGeschwindigkeit >= 0 &&
                                              einstellungen_.AnzeigeGeschwindigkeit <
                                                  Geschwindigkeit_->count()
                                          ? einstellungen_.AnzeigeGeschwindigkeit
                                          : -1);
    AnmerkungenAnz_->setChecked(einstellungen_.AnmerkungenAnzeigen);
    LNutzerAnzeigen_->setChecked(einstellungen_.LetztenNutzerAnzeigen);
    // A stored order of 1 to 3 checks the matching button; any other value leaves all three
    // unchecked.
    for (int i = 0; i < 3; ++i)
        Anzeigereihenfolge_[i]->setChecked(einstellungen_.Anzeigereihenfolge == i + 1);
}

QWidget* FrmSchonerEinstellungen::kopfzeile() {
    auto* frmInfo = new QFrame;
    frmInfo->setObjectName(QStringLiteral("frmInfo"));
    frmInfo->setAutoFillBackground(true);
    QPalette weiss = frmInfo->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    frmInfo->setPalette(weiss);
    frmInfo->setFixedHeight(58);

    auto* imgIcon = new QLabel;
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setPixmap(ProgrammSymbol().pixmap(40, 40));
    auto* lblTopInfo = new QLabel(QStringLiteral("Settings of the screensaver"));
    lblTopInfo->setObjectName(QStringLiteral("lblTopInfo"));
    QPalette blau = lblTopInfo->palette();
    blau.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblTopInfo->setPalette(blau);
    QFont f = lblTopInfo->font();
    f.setBold(true);
    // The header text is bold and 1.2 times the default size.
    f.setPointSizeF(f.pointSizeF() * 1.2);
    lblTopInfo->setFont(f);

    auto* zeile = new QHBoxLayout(frmInfo);
    zeile->setContentsMargins(12, 6, 12, 6);
    zeile->addWidget(imgIcon);
    zeile->addSpacing(8);
    zeile->addWidget(lblTopInfo, 1);
    return frmInfo;
}

QWidget* FrmSchonerEinstellungen::erweiterteEinstellungen() {
    auto* rahmen = new QGroupBox(QStringLiteral("Extended Settings:"));
    AnmerkungenAnz_ = new QCheckBox(QStringLiteral("Show annotations"));
    AnmerkungenAnz_->setObjectName(QStringLiteral("AnmerkungenAnz"));
    LNutzerAnzeigen_ = new QCheckBox(QStringLiteral("Show last user"));
    LNutzerAnzeigen_->setObjectName(QStringLiteral("LNutzerAnzeigen"));
    Geschwindigkeit_ = new QComboBox;
    Geschwindigkeit_->setObjectName(QStringLiteral("Geschwindigkeit"));
    Geschwindigkeit_->setToolTip(QStringLiteral("Speed of viewing"));
    // The item order fixes the stored speed value: 0 Fast, 1 Medium, 2 Slow.
    Geschwindigkeit_->addItems({QStringLiteral("Fast"), QStringLiteral("Medium"), QStringLiteral("Slow")});
    auto* beschriftung = new QLabel(QStringLiteral("Speed of viewing:"));
    beschriftung->setBuddy(Geschwindigkeit_);

    auto* tempo = new QHBoxLayout;
    tempo->addWidget(beschriftung);
    tempo->addWidget(Geschwindigkeit_, 1);
    auto* spalte = new QVBoxLayout(rahmen);
    spalte->addWidget(AnmerkungenAnz_);
    spalte->addWidget(LNutzerAnzeigen_);
    spalte->addLayout(tempo);
    return rahmen;
}

QWidget* FrmSchonerEinstellungen::anzeigereihenfolge() {
    auto* rahmen = new QGroupBox(QStringLiteral("Display order:"));
    auto* spalte = new QVBoxLayout(rahmen);
    // The group makes the three buttons exclusive and is deleted with the frame. Its ids run 0 to
    // 2, while the stored order runs 1 to 3.
    auto* gruppe = new QButtonGroup(rahmen);
    const QString texte[3] = {QStringLiteral("English, foreign language"),
                              QStringLiteral("Foreign language, English"), QStringLiteral("Random")};
    for (int i = 0; i < 3; ++i) {
        Anzeigereihenfolge_[i] = new QRadioButton(texte[i]);
        Anzeigereihenfolge_[i]->setObjectName(QStringLiteral("Anzeigereihenfolge_%1").arg(i));
        gruppe->addButton(Anzeigereihenfolge_[i], i);
        spalte->addWidget(Anzeigereihenfolge_[i]);
    }
    return rahmen;
}

void FrmSchonerEinstellungen::OK_Click() {
    // A stored speed outside the list selects nothing; then the stored value stays.
    if (Geschwindigkeit_->currentIndex() >= 0)
        einstellungen_.AnzeigeGeschwindigkeit = Geschwindigkeit_->currentIndex();
    einstellungen_.LetztenNutzerAnzeigen = LNutzerAnzeigen_->isChecked();
    // When no button is checked, the stored order stays as it was loaded.
    for (int i = 0; i < 3; ++i) {
        if (Anzeigereihenfolge_[i]->isChecked())
            einstellungen_.Anzeigereihenfolge = i + 1;
    }
    einstellungen_.AnmerkungenAnzeigen = AnmerkungenAnz_->isChecked();
    // Saves first, then closes, so the stored values are written even if closing leads to the
    // dialog being discarded.
    SchonerEinstellungenSpeichern(einstellungen_);
    close();
}

void FrmSchonerEinstellungen::Abbrechen_Click() {
    close();
}
