#pragma once

#include "core/appstate.h"
#include "datenordner.h"
#include "scriptedui.h"
#include "shell/fensteroeffner.h"
#include "shell/frmvokabeltrainer.h"
#include "testenv.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QTimer>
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

// The main window on "Lesson 1" of a language "French" of two units, shown, with the program's own message
// boxes and the real windows.
inline FrmVokabelTrainer& MitEchtenMeldungen(HauptfensterFixture& f) {
    f.daten.lektion(QStringLiteral("French.spr"), QStringLiteral("Lesson 1.lek"), 3);
    f.daten.lektion(QStringLiteral("French.spr"), QStringLiteral("Lesson 2.lek"), 3);
    FrmVokabelTrainer& haupt = f.echtesFenster(QStringLiteral("French"), QStringLiteral("Lesson 1"));
    haupt.setMeldungsziel(nullptr);
    haupt.show();
    return haupt;
}

inline QStringList listenEintraege(const QComboBox* liste) {
    QStringList l;
    for (int i = 0; i < liste->count(); ++i)
        l.append(liste->itemText(i));
    return l;
}

// Opens the window as its command does and, once it is up as the active modal window, runs `handeln` in it;
// closes it afterwards where it is still open. False where the window never came up.
inline bool ImFenster(Fenster fenster, AppState& app, QWidget* hauptfenster,
                      const std::function<void(QDialog*)>& handeln) {
    bool gehandelt = false;
    QObject solange; // no look is left waiting once the window has gone
    std::function<void()> schauen = [&] {
        QPointer<QDialog> d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d == hauptfenster) {
            QTimer::singleShot(20, &solange, schauen);
            return;
        }
        handeln(d);
        gehandelt = true;
        if (d && d->isVisible())
            d->reject();
    };
    QTimer::singleShot(0, &solange, schauen);
    FensterOeffnen(fenster, app, hauptfenster);
    return gehandelt;
}
