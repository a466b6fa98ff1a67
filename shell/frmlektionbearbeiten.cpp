/*
 * Supplies UmbenennenDialog with what a unit rename needs: its texts and field names, the ".lek"
 * extension, the length limit, the decision and failure functions, and AppState::LetzteLektion as
 * the member to set. The base class does the renaming itself.
 */
#include "shell/frmlektionbearbeiten.h"

#include "core/appstate.h"

#include <QDir>

// The folder is the selected language's ".spr" folder under BenutzerPfad; for example, language
// "x" gives BenutzerPfad/x.spr.
frmLektionBearbeiten::frmLektionBearbeiten(AppState& app, const QString& sprache, QStringList lektionen,
                                           QString lektion, QWidget* parent)
    : UmbenennenDialog(app,
                       {TitelLektionUmbenennen, QStringLiteral("Enter a new name for the unit"),
                        QStringLiteral("Neuer_Lektions_Name"), QStringLiteral("Alter_Lektions_Name"),
                        QStringLiteral(".lek"), app.MaxLenUnitName, &lektionUmbenennenEntscheiden,
                        &lektionUmbenennenFehlgeschlagen, &AppState::LetzteLektion},
                       QDir(app.BenutzerPfad).filePath(sprache + QStringLiteral(".spr")), app.LektionPfad,
                       std::move(lektionen), std::move(lektion), parent) {
    setObjectName(QStringLiteral("frmLektionBearbeiten"));
}
