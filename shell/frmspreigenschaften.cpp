/*
 * Shows the properties of one language and lets the user toggle its write protection. The
 * constructor adds the rows through EigenschaftenDialog and then fills them in Form_Load.
 * Form_Unload applies the checkbox to the language folder when the dialog closes.
 */
#include "shell/frmspreigenschaften.h"

#include "core/allgemeinesdatum.h"
#include "core/appstate.h"
#include "core/dateitests.h"
#include "widgets/feldfuellen.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

frmSprEigenschaften::frmSprEigenschaften(AppState& app, QString sprache, int lektionen, QWidget* parent)
    : EigenschaftenDialog(app, QStringLiteral("Properties of the language"), "SI_Sprachenname",
                          QStringLiteral("Language"), QStringLiteral("Name of the language"), parent)
    , sprache_(std::move(sprache)) {
    setObjectName(QStringLiteral("frmSprEigenschaften"));
    zeile("Label3", QStringLiteral("Units:"), "S_Lektionen", QStringLiteral("Number of the included units"));
    zeile("Label1", QStringLiteral("Last Access:"), "S_Erstellt", QStringLiteral("Time of last access"));
    textZeile("Label2", QStringLiteral("Path:"), "S_ORT");
    abschliessen(QStringLiteral("S_SCHREIBGESCH\u00DCZTE_Sprache"),
                 QStringLiteral("write-protected (recommmended)"),
                 QStringLiteral("protects the language of renaming, deleting etc."),
                 QStringLiteral("Open user path"), "SI_Exit");
    Form_Load(lektionen);
}

QString frmSprEigenschaften::ordner() const {
    // The language folder is BenutzerPfad/<sprache>.spr/.
    return QDir(app_.BenutzerPfad).filePath(sprache_ + QStringLiteral(".spr/"));
}

void frmSprEigenschaften::Form_Load(int lektionen) {
    // With no language selected the rows stay empty; Form_Unload skips too, so no attribute is
    // touched.
    if (sprache_.isEmpty())
        return;
    schutz()->setChecked(IstSchreibgeschuetzt(app_.SprachePfad));
    findChild<QLabel*>(QStringLiteral("S_Lektionen"))->setText(QString::number(lektionen));
    FeldFuellen(name(), sprache_);
    auto* ort = findChild<QLineEdit*>(QStringLiteral("S_ORT"));
    FeldFuellen(ort, app_.BenutzerPfad + u'/');
    ort->setToolTip(ort->text());
    const QFileInfo info(ordner());
    // Only an existing folder gets a date; otherwise the label keeps the text it was built with.
    // Going through whole seconds drops the milliseconds before the date is formatted.
    if (info.exists())
        findChild<QLabel*>(QStringLiteral("S_Erstellt"))
            ->setText(AllgemeinesDatum(
                datumAus(QDateTime::fromSecsSinceEpoch(info.lastModified().toSecsSinceEpoch()))));
}

void frmSprEigenschaften::Form_Unload() {
    // The attribute is written on every close, checked or not, so unchecking the box removes the
    // protection.
    if (!sprache_.isEmpty())
        DateiattributSetzen(app_, ordner(), schutz()->isChecked() ? Schreibgeschuetzt : Normal);
}

void frmSprEigenschaften::OrdnerOeffnen_Click() {
    ordnerZeigen(app_.BenutzerPfad + u'/');
}
