#pragma once

#include "core/appstate.h"
#include "datenordner.h"
#include "scriptedui.h"
#include "shell/fensteroeffner.h"
#include "shell/frmvokabeltrainer.h"
#include "testenv.h"

#include <QComboBox>
#include <functional>
#include <memory>

// A state over a temporary data folder and the main window on it, made on first use. The window opener is
// replaced while the fixture lives, so that no command opens a real window.
struct HauptfensterFixture {
    TestEnv env;
    Datenordner daten{env.pfad(QStringLiteral("daten"))};
    AppState app;
    ScriptedUi ui;
    std::unique_ptr<FrmVokabelTrainer> fenster_;

    explicit HauptfensterFixture(std::function<bool(Fenster)> oeffner = [](Fenster) { return true; }) {
        app.BenutzerPfad = daten.pfad();
        app.AppInfoDuration = 0;
        setzeFensterOeffner(std::move(oeffner));
    }
    ~HauptfensterFixture() {
        fenster_.reset();
        setzeFensterOeffner({});
    }
    HauptfensterFixture(const HauptfensterFixture&) = delete;
    HauptfensterFixture& operator=(const HauptfensterFixture&) = delete;

    FrmVokabelTrainer& fenster() {
        if (!fenster_)
            fenster_ = std::make_unique<FrmVokabelTrainer>(app, &ui);
        return *fenster_;
    }

    // The main window on the language and unit, started while the opener opens nothing; from then on
    // its commands open the real windows, and the messages of its start are forgotten.
    FrmVokabelTrainer& echtesFenster(const QString& sprache, const QString& lektion) {
        app.LetzteSprache = sprache;
        app.LetzteLektion = lektion;
        FrmVokabelTrainer& f = fenster();
        setzeFensterOeffner({});
        ui.meldungen.clear();
        return f;
    }
};

inline QStringList listenEintraege(const QComboBox* liste) {
    QStringList l;
    for (int i = 0; i < liste->count(); ++i)
        l.append(liste->itemText(i));
    return l;
}
