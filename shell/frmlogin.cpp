/*
 * Asks for the user name, shows the last start and sets whether the login appears on each start.
 * The constructor builds the form and loads the current values from AppState and the settings
 * store. OK checks the name, makes it fit for records, and stores it in AppState and the settings.
 * done is reached however the dialog closes. It puts the user name back into the main window's
 * caption and writes the checkbox state once more.
 */
#include "shell/frmlogin.h"

#include "core/appstate.h"
#include "core/einstellungstabelle.h"
#include "widgets/dialogknoepfe.h"
#include "widgets/eingabegrenze.h"
#include "widgets/feldfuellen.h"
#include "widgets/kopfband.h"
#include "widgets/masse.h"
#include "widgets/symbole.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString hauptTitel() {
    return AppState::Titel;
}

// A name goes into record files: no quote and no line break may break a record.
QString feldtauglich(QString s) {
    // For example, a"b becomes a'b. Tabs and line breaks then become spaces, so "a<tab>b" becomes
    // "a b".
    s.replace(QLatin1Char('"'), QLatin1Char('\''));
    for (QChar c : {QChar(u'\r'), QChar(u'\n'), QChar(u'\t')})
        s.replace(c, QLatin1Char(' '));
    return s;
}

} // namespace

FrmLogin::FrmLogin(AppState& app, QWidget* hauptfenster, QWidget* owner)
    : QDialog(owner)
    , app_(app)
    , hauptfenster_(hauptfenster) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* kopf = new QFrame(this);
    kopf->setObjectName(QStringLiteral("frmInfo"));
    hintergrundSetzen(kopf, Qt::white);
    auto* icon = new QLabel(kopf);
    icon->setObjectName(QStringLiteral("imgIcon"));
    icon->setPixmap(SymbolBild(QStringLiteral("benutzer"), 32));
    auto* info = new QLabel(QStringLiteral("Welcome!"), kopf);
    info->setObjectName(QStringLiteral("lblInfo"));
    textfarbeSetzen(info, QColor(0, 0, 128));
    fettVergroessern(info, 1.3);
    auto* kopfLayout = new QHBoxLayout(kopf);
    kopfLayout->setContentsMargins(12, 4, 12, 4);
    kopfLayout->addWidget(info, 1);
    kopfLayout->addWidget(icon);
    // The band's height, or what its picture and greeting need where that is more.
    kopf->setFixedHeight(std::max(twipsZuPixelY(880 - 240), kopfLayout->totalMinimumSize().height()));

    auto* name = new QLabel(QStringLiteral("&Username:"), this);
    name->setObjectName(QStringLiteral("lblLabels"));
    name->setProperty("index", 0);
    txtUserName_ = new QLineEdit(this);
    txtUserName_->setObjectName(QStringLiteral("txtUserName"));
    name->setBuddy(txtUserName_);
    auto* lauf = new QLabel(QStringLiteral("Last run:"), this);
    lauf->setObjectName(QStringLiteral("lblLabels"));
    lauf->setProperty("index", 1);
    auto* letzter = new QLabel(this);
    letzter->setObjectName(QStringLiteral("lblLastStart"));
    letzter->setTextFormat(Qt::PlainText);
    immer_ = new QCheckBox(QStringLiteral("Show Login on each start"), this);
    immer_->setObjectName(QStringLiteral("Benutzernamenabfrage_immer"));
    auto* ok = DialogKnopf(QStringLiteral("&OK"), QStringLiteral("cmdOK"), this);
    auto* abbrechen = DialogKnopf(QStringLiteral("C&ancel"), QStringLiteral("cmdCancel"), this);

    auto* raster = new QGridLayout;
    raster->addWidget(name, 0, 0);
    raster->addWidget(txtUserName_, 0, 1);
    raster->addWidget(lauf, 1, 0);
    raster->addWidget(letzter, 1, 1);
    raster->addWidget(immer_, 2, 0, 1, 2);
    QVBoxLayout* innen = DialogMitBandEng(this, kopf);
    innen->addLayout(raster);
    innen->addLayout(DialogKnopfreihe({ok, abbrechen}));
    setMinimumWidth(340);
    layout()->setSizeConstraint(QLayout::SetFixedSize); // nothing in it gains from more room

    // Load.
    EingabeBegrenzen(txtUserName_, app_.MaxLenUserName);
    // While the dialog is open the caption shows the bare title; done adds the name back.
    if (hauptfenster_)
        hauptfenster_->setWindowTitle(hauptTitel());
    TextZeigen(txtUserName_, app_.Benutzer); // a longer stored name stays whole
    FeldMarkieren(txtUserName_);
    // Only a stored value of 1 checks the box; any other value leaves it unchecked.
    immer_->setChecked(Einstellungsspeicher().lese(Einstellung::LoginAnzeigen) == 1);
    letzter->setText(app_.LetzterStart);

    connect(ok, &QPushButton::clicked, this, &FrmLogin::cmdOK_Click);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(immer_, &QCheckBox::clicked, this, &FrmLogin::Benutzernamenabfrage_immer_Click);
}

void FrmLogin::Benutzernamenabfrage_immer_Click() {
    // Writes 1 or 0 at once on every click, independent of OK or Cancel.
    Einstellungsspeicher().schreibe(Einstellung::LoginAnzeigen, immer_->isChecked() ? 1 : 0);
}

void FrmLogin::cmdOK_Click() {
    // An empty field keeps the dialog open with a message; a name made only of spaces passes this
    // test.
    if (txtUserName_->text().isEmpty()) {
        app_.ui().meldung(QStringLiteral("Enter your username!"), UserInterface::Exclamation, hauptTitel());
        return;
    }
    // The cleaned name, not the typed text, is kept and stored, so the caption and the records
    // show the replaced characters.
    app_.Benutzer = feldtauglich(txtUserName_->text());
    Einstellungsspeicher().schreibe(Einstellung::Benutzer, app_.Benutzer);
    accept();
}

void FrmLogin::done(int r) {
    if (hauptfenster_)
        hauptfenster_->setWindowTitle(hauptTitel() + QStringLiteral(" - ") + app_.Benutzer);
    // Writes the box's state even when it was never clicked, so the setting always matches what
    // the dialog showed.
    Benutzernamenabfrage_immer_Click();
    QDialog::done(r);
}
