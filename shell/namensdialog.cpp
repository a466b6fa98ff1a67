/*
 * Builds the shared name dialog: a header band, a grid whose name row sits at row 1, and OK and
 * Cancel. The rename variant adds the old name at row 0 and renames the label and cancel button.
 * Two free functions test whether a folder already holds a clashing entry.
 */
#include "shell/namensdialog.h"

#include "base/dateitest.h"
#include "core/appstate.h"
#include "core/dateiablage.h"
#include "widgets/dialogknoepfe.h"
#include "widgets/dialograhmen.h"
#include "widgets/eingabegrenze.h"
#include "widgets/feldfuellen.h"
#include "widgets/kopfband.h"
#include "widgets/zugangsname.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

NamensDialog::NamensDialog(AppState& app, const QString& titel, const QString& info, const QString& feldName,
                           int maxLaenge, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , titel_(titel) {
    setWindowTitle(titel);
    setWindowFlags(FesterDialogRahmen);

    auto* band = new KopfBand(info, this);

    // label_ is kept so that alterNameZeigen can relabel it "New Name:" later.
    auto* label = label_ = new QLabel(QStringLiteral("Name:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    feld_ = new QLineEdit(this);
    feld_->setObjectName(feldName);
    EingabeBegrenzen(feld_, maxLaenge);
    feld_->setMinimumWidth(260);
    label->setBuddy(feld_);

    auto* ok = DialogKnopf(QStringLiteral("&OK"), QStringLiteral("OK"), this);
    auto* abbrechen = abbrechen_ = DialogKnopf(QStringLiteral("C&ancel"), QStringLiteral("Abbrechen"), this);
    connect(ok, &QPushButton::clicked, this, &NamensDialog::OK_Click);
    connect(abbrechen, &QPushButton::clicked, this, &NamensDialog::Abbrechen_Click);

    // Row 0 stays free for the old-name row that alterNameZeigen may add.
    zeilen_ = new QGridLayout;
    zeilen_->addWidget(label, 1, 0);
    zeilen_->addWidget(feld_, 1, 1);
    zeilen_->setColumnStretch(1, 1);
    QVBoxLayout* inhalt = DialogMitBand(this, band);
    inhalt->addLayout(zeilen_);
    inhalt->addLayout(DialogKnopfreihe({ok, abbrechen}));

    setTabOrder(feld_, ok);
    setTabOrder(ok, abbrechen);
    feld_->setFocus();
}

void NamensDialog::alterNameZeigen(const QString& altFeldName, const QString& alterName) {
    auto* label = new QLabel(QStringLiteral("Old Name:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    auto* alt = new QLineEdit(this);
    FeldFuellen(alt, alterName);
    alt->setObjectName(altFeldName);
    NachBeschriftungBenennen(alt, label);
    alt->setReadOnly(true);
    // Read-only and focused only by a click, so Tab still goes from the new name to the buttons.
    alt->setFocusPolicy(Qt::ClickFocus);
    QPalette pal = alt->palette();
    pal.setColor(QPalette::Text, QColor(0x38, 0x61, 0xB1));
    alt->setPalette(pal);
    zeilen_->addWidget(label, 0, 0);
    zeilen_->addWidget(alt, 0, 1);
    label_->setObjectName(QStringLiteral("Label2"));
    label_->setText(QStringLiteral("New Name:"));
    abbrechen_->setObjectName(QStringLiteral("Exit"));
    // An old name longer than today's limit is shown whole, not cut to a name that doesn't exist.
    TextZeigen(feld_, alterName);
    FeldMarkieren(feld_);
}

void NamensDialog::melden(const QString& text, int stil) {
    // Every message carries the dialog's own title.
    app_.ui().meldung(text, stil, titel_);
}

void NamensDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centred on its screen's available area each time it is shown; without a screen it stays
    // where it is.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

bool eintragVorhanden(const QString& ordner, const QString& name) {
    // A direct hit ends early. Otherwise every entry, hidden and system ones included, is compared
    // in lower case; for example "Latin" counts as present when the folder holds "latin".
    if (Existiert(QDir(ordner).filePath(name)))
        return true;
    const QString klein = name.toLower();
    const QStringList eintraege =
        QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : eintraege) {
        if (e.toLower() == klein)
            return true;
    }
    return false;
}

bool zielBelegt(const QString& ordner, const QString& alt, const QString& neu) {
    // A real change of name is a case-insensitive search for the new name.
    if (alt.compare(neu, Qt::CaseInsensitive) != 0)
        return eintragVorhanden(ordner, neu);
    // When only the case changes, for example "latin" to "Latin", that search would find the entry
    // itself. Only something at exactly the new path that isn't the same entry as alt counts, and
    // a dangling symlink counts too.
    const QDir d(ordner);
    const QFileInfo ziel(d.filePath(neu));
    return (ziel.exists() || ziel.isSymLink()) && !GleicherEintrag(d.filePath(alt), ziel.filePath());
}
