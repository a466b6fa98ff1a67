/*
 * Sets up the shared rename dialog for a language. It passes the language texts, the .spr folder
 * suffix, the MaxLenLanguageName limit, the decide and failure callbacks, and the LetzteSprache
 * member to update. The old path is BenutzerPfad/<sprache>.spr.
 */
#include "shell/frmsprachebearbeiten.h"

#include "core/appstate.h"

#include <QDir>

frmSpracheBearbeiten::frmSpracheBearbeiten(AppState& app, QStringList sprachen, QString sprache,
                                           QWidget* parent)
    : UmbenennenDialog(app,
                       {TitelSpracheUmbenennen, QStringLiteral("Enter an new name for the language"),
                        QStringLiteral("Neuer_Sprachen_Name"), QStringLiteral("Alter_Sprachen_Name"),
                        QStringLiteral(".spr"), app.MaxLenLanguageName, &spracheUmbenennenEntscheiden,
                        &spracheUmbenennenFehlgeschlagen, &AppState::LetzteSprache},
                       app.BenutzerPfad, QDir(app.BenutzerPfad).filePath(sprache + QStringLiteral(".spr")),
                       std::move(sprachen), sprache, parent) {
    setObjectName(QStringLiteral("frmSpracheBearbeiten"));
}
