/*
 * Creates a new language as a folder named name plus ".spr" under BenutzerPfad, once
 * neueSpracheAblehnung finds nothing against the name. On success it sets LetzteSprache and
 * accepts.
 */
#include "shell/frmneuesprache.h"

#include "core/appstate.h"
#include "core/dateitests.h"
#include "shell/namensregeln.h"

#include <QDir>
#include <QLineEdit>

frmNeueSprache::frmNeueSprache(AppState& app, QStringList sprachen, QWidget* parent)
    : NamensDialog(app, TitelNeueSprache, QStringLiteral("Enter a name for the language"),
                   QStringLiteral("Sprachenname_Feld"), app.MaxLenLanguageName, parent)
    , sprachen_(std::move(sprachen)) {}

void frmNeueSprache::OK_Click() {
    const QString name = feld()->text();
    const QString ordnerName = name + QStringLiteral(".spr");
    // An empty name counts as valid here, so the message for it comes from neueSpracheAblehnung.
    const bool gueltig = name.isEmpty() || NameGueltig(name);
    const bool vorhanden = !name.isEmpty() && gueltig && eintragVorhanden(app_.BenutzerPfad, ordnerName);
    const Ablehnung a = neueSpracheAblehnung(name, gueltig, sprachen_, vorhanden);
    if (a.abgelehnt()) {
        melden(a.text, a.stil);
        return;
    }
    // QDir::mkdir returns false if the folder already exists or cannot be made; the dialog then
    // stays open with the failure message.
    if (!QDir(app_.BenutzerPfad).mkdir(ordnerName)) {
        const Ablehnung f = neueSpracheFehlgeschlagen();
        melden(f.text, f.stil);
        return;
    }
    // Set only after the folder exists, so the caller can select it in its rebuilt list.
    app_.LetzteSprache = name;
    accept();
}
