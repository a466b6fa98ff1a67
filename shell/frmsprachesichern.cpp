/*
 * Copies a language folder to a backup folder the user picks. Form_Load shows the language and
 * proposes the last backup folder, falling back to the user path. OKButton_Click checks in order:
 * that there are units, that the path exists, that the target is not inside the source, and
 * whether an existing copy may be replaced. It then copies under a busy cursor and reports errors.
 * Only after a successful copy is the folder stored and the dialog accepted.
 */
#include "shell/frmsprachesichern.h"

#include "base/dateitest.h"
#include "core/appstate.h"
#include "core/dateitests.h"
#include "core/einstellungstabelle.h"
#include "core/ordnersicherung.h"
#include "core/pfade.h"
#include "widgets/desktop.h"
#include "widgets/dialogknoepfe.h"
#include "widgets/dialograhmen.h"
#include "widgets/feldfuellen.h"
#include "widgets/hilfe.h"
#include "widgets/kopfband.h"
#include "widgets/masse.h"
#include "widgets/zugangsname.h"

#include <QDir>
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

const QString titel = QStringLiteral("Save language");
constexpr int hilfeThema = 15;

// "D:/Backup" becomes "D:/Backup/". An empty path stays empty, so the emptiness checks that follow
// still work.
QString mitSchlussstrich(QString pfad) {
    if (!pfad.isEmpty() && !pfad.endsWith(u'/'))
        pfad += u'/';
    return pfad;
}

} // namespace

frmSpracheSichern::frmSpracheSichern(AppState& app, QString sprache, int lektionen, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , sprache_(std::move(sprache))
    , lektionen_(lektionen) {
    setObjectName(QStringLiteral("frmSpracheSichern"));
    setWindowTitle(titel);
    setWindowFlags(FesterDialogRahmen);

    auto* band = new KopfBand(QStringLiteral("Save language, units and words"), this);

    auto* label2 = new QLabel(QStringLiteral("Language:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    SprachenName_ = new QLineEdit(this);
    SprachenName_->setObjectName(QStringLiteral("SprachenName"));
    // The name can only be clicked into; it stays out of the tab chain set below.
    SprachenName_->setReadOnly(true);
    SprachenName_->setFocusPolicy(Qt::ClickFocus);
    NachBeschriftungBenennen(SprachenName_, label2);
    auto* label1 = new QLabel(QStringLiteral("Path:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    SicherungsOrt_ = new QLineEdit(this);
    SicherungsOrt_->setObjectName(QStringLiteral("SicherungsOrt"));
    SicherungsOrt_->setMinimumWidth(twipsZuPixelX(4800));
    label1->setBuddy(SicherungsOrt_);
    auto* waehlen = new QToolButton(this);
    waehlen->setObjectName(QStringLiteral("OrdnerWaehlen"));
    waehlen->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    waehlen->setToolTip(QStringLiteral("Choose path"));
    NachTippBenennen(waehlen);
    waehlen->setAutoRaise(true);
    connect(waehlen, &QToolButton::clicked, this, &frmSpracheSichern::OrdnerWaehlen_Click);

    auto* ok = DialogKnopf(QStringLiteral("&OK"), QStringLiteral("OKButton"), this);
    auto* abbrechen = DialogKnopf(QStringLiteral("C&ancel"), QStringLiteral("CancelButton"), this);
    auto* hilfe = DialogKnopf(QStringLiteral("Hel&p"), QStringLiteral("cmdHelp"), this);
    connect(ok, &QPushButton::clicked, this, &frmSpracheSichern::OKButton_Click);
    connect(abbrechen, &QPushButton::clicked, this, &frmSpracheSichern::CancelButton_Click);
    connect(hilfe, &QPushButton::clicked, this, &frmSpracheSichern::cmdHelp_Click);

    auto* zeilen = new QGridLayout;
    zeilen->addWidget(label2, 0, 0);
    zeilen->addWidget(SprachenName_, 0, 1, 1, 2);
    zeilen->addWidget(label1, 1, 0);
    zeilen->addWidget(SicherungsOrt_, 1, 1);
    zeilen->addWidget(waehlen, 1, 2);
    zeilen->setColumnStretch(1, 1);
    QVBoxLayout* inhalt = DialogMitBand(this, band);
    inhalt->addLayout(zeilen);
    inhalt->addLayout(DialogKnopfreihe({ok, abbrechen, hilfe}));

    // The tab order starts at OK, which also gets the first focus.
    setTabOrder(ok, abbrechen);
    setTabOrder(abbrechen, hilfe);
    setTabOrder(hilfe, SicherungsOrt_);
    setTabOrder(SicherungsOrt_, waehlen);
    ok->setFocus();
    Form_Load();
}

void frmSpracheSichern::Form_Load() {
    FeldFuellen(SprachenName_, sprache_);
    QPalette pal = SprachenName_->palette();
    pal.setColor(QPalette::Text, vbFarbe(0xB16138));
    SprachenName_->setPalette(pal);
    // BenutzerPfad is the default when nothing was stored yet. The stored value goes through
    // PfadAusEinstellung before use.
    LetzterOrdner_ = Einstellungsspeicher().lese(Einstellung::LetzterSpeicherort, app_.BenutzerPfad);
    const QString ort = mitSchlussstrich(PfadAusEinstellung(app_, LetzterOrdner_));
    // If the stored folder no longer exists, the user path with a trailing slash is offered
    // instead.
    FeldFuellen(SicherungsOrt_, Existiert(ort) ? ort : app_.BenutzerPfad + u'/');
}

int frmSpracheSichern::melden(const QString& text, int stil) {
    return app_.ui().meldung(text, stil, titel);
}

void frmSpracheSichern::OrdnerWaehlen_Click() {
    const QString pfad = OrdnerAuswahlDialog(QStringLiteral("Select a path"));
    // A cancelled choice comes back empty and changes nothing; so does a folder that does not
    // exist.
    if (!pfad.isEmpty() && Existiert(pfad + u'/'))
        FeldFuellen(SicherungsOrt_, mitSchlussstrich(pfad));
}

void frmSpracheSichern::OKButton_Click() {
    // The trailing slash is added once here, and ziel serves every path built below.
    const QString ziel = mitSchlussstrich(SicherungsOrt_->text());
    if (lektionen_ < 1 || sprache_.isEmpty()) {
        melden(QStringLiteral("No unit is existing!"), UserInterface::Critical);
        return;
    }
    // The raw text is tested as well, because an empty field gives an empty ziel.
    if (SicherungsOrt_->text().isEmpty() || !Existiert(ziel)) {
        melden(QStringLiteral("No valid/existing path selected."), UserInterface::Critical);
        return;
    }
    const QString quelle = QDir(app_.BenutzerPfad).filePath(sprache_ + QStringLiteral(".spr"));
    // Copying a folder into itself would never end.
    if (SicherungInSichSelbst(quelle, ziel)) {
        melden(QStringLiteral("The language can't be saved into its own directory or one of its "
                              "sub-directories. Choose an other path!"),
               UserInterface::Critical);
        return;
    }
    // With ziel "D:/Backup/" and language "French", the copy lives in "D:/Backup/French.spr/".
    const QString kopie = ziel + sprache_ + QStringLiteral(".spr/");
    if (Existiert(kopie)) {
        // Anything but Yes leaves the existing copy alone and keeps the dialog open.
        if (app_.ui().loeschfrage(QStringLiteral("Should the existing copy be overwritten?"),
                                  UserInterface::Question + UserInterface::YesNo, titel,
                                  0) != UserInterface::Yes)
            return;
        if (IstSchreibgeschuetzt(kopie)) {
            melden(QStringLiteral("The existing copy of this language is write-protcted and because of that "
                                  "it can't be overwritten."),
                   UserInterface::Critical);
            return;
        }
    }
    Schreibfehler fehler = Schreibfehler::Keiner;
    {
        // The busy cursor is scoped to the copy, so it is gone before any message appears.
        const BusyCursor sanduhr(&app_.ui());
        fehler = OrdnerSichern(quelle, ziel);
    }
    if (fehler == Schreibfehler::ZugriffVerweigert) {
        melden(QStringLiteral("Access denied! Perhaps in the selected path one or more write-protected files "
                              "exist."),
               UserInterface::Exclamation);
        return;
    }
    if (fehler != Schreibfehler::Keiner) {
        melden(QStringLiteral("The language couldn't be saved."), UserInterface::Exclamation);
        return;
    }
    // The folder is remembered only after a successful copy.
    SaveLastFolder();
    accept();
}

void frmSpracheSichern::CancelButton_Click() {
    reject();
}

void frmSpracheSichern::cmdHelp_Click() {
    HilfeThemaZeigen(app_, hilfeThema);
}

// The folder is kept without its trailing slash, except a lone "/". If the field does not name an
// existing folder, the folder loaded at start is written back unchanged.
void frmSpracheSichern::SaveLastFolder() {
    const QString text = SicherungsOrt_->text();
    const QString ordner = mitSchlussstrich(text);
    if (!ordner.isEmpty() && Existiert(ordner)) {
        LetzterOrdner_ = text;
        if (LetzterOrdner_.size() > 1 && LetzterOrdner_.endsWith(u'/'))
            LetzterOrdner_.chop(1);
    }
    Einstellungsspeicher().schreibe(Einstellung::LetzterSpeicherort, RelativerPfad(app_, LetzterOrdner_));
}

// Centring happens after the base show, so rect() already has the dialog's real size.
void frmSpracheSichern::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}
