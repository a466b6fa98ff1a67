/*
 * Sets up an AppState with a scripted UI and a user folder in a temporary environment that holds
 * two language folders, French.spr and Spanish.spr. sprachOrdner gives the Spanish one, and
 * eintraege lists a folder's entries, hidden ones included, sorted by name.
 */
#pragma once

#include "core/appstate.h"
#include "scriptedui.h"
#include "testenv.h"

#include <QDir>
#include <QStringList>

// A data folder with two languages for the new-language and new-unit dialogs.
struct NamensdialogUmgebung {
    TestEnv env;
    AppState app;
    ScriptedUi ui;
    NamensdialogUmgebung() {
        app.setUi(&ui);
        app.BenutzerPfad = env.pfad(QStringLiteral("user"));
        QDir().mkpath(app.BenutzerPfad + QStringLiteral("/French.spr"));
        QDir().mkpath(app.BenutzerPfad + QStringLiteral("/Spanish.spr"));
    }
    QString sprachOrdner() const { return app.BenutzerPfad + QStringLiteral("/Spanish.spr"); }
};

inline QStringList eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
