#include "shell/namensdialog.h"

#include "base/dateitest.h"
#include "core/appstate.h"
#include "widgets/eingabegrenze.h"
#include "widgets/kopfband.h"

#include <QDir>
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
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto* band = new KopfBand(info, this);

    auto* label = new QLabel(QStringLiteral("Name:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    feld_ = new QLineEdit(this);
    feld_->setObjectName(feldName);
    EingabeBegrenzen(feld_, maxLaenge);
    feld_->setMinimumWidth(260);
    label->setBuddy(feld_);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* abbrechen = new QPushButton(QStringLiteral("C&ancel"), this);
    abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    connect(ok, &QPushButton::clicked, this, &NamensDialog::OK_Click);
    connect(abbrechen, &QPushButton::clicked, this, &NamensDialog::Abbrechen_Click);

    auto* eingabe = new QHBoxLayout;
    eingabe->addWidget(label);
    eingabe->addWidget(feld_, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);

    auto* inhalt = new QVBoxLayout;
    inhalt->setContentsMargins(12, 12, 12, 12);
    inhalt->setSpacing(12);
    inhalt->addLayout(eingabe);
    inhalt->addLayout(knoepfe);

    auto* gesamt = new QVBoxLayout(this);
    gesamt->setContentsMargins(0, 0, 0, 0);
    gesamt->setSpacing(0);
    gesamt->addWidget(band);
    gesamt->addLayout(inhalt);
    gesamt->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(feld_, ok);
    setTabOrder(ok, abbrechen);
    feld_->setFocus();
}

void NamensDialog::melden(const QString& text, int stil) {
    app_.ui().meldung(text, stil, titel_);
}

void NamensDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

bool eintragVorhanden(const QString& ordner, const QString& name) {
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
