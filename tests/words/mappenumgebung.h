#pragma once

#include "base/einstellungsspeicher.h"
#include "core/appstate.h"
#include "core/lektionsdatei.h"
#include "core/vokabeltabelle.h"
#include "scriptedui.h"
#include "testenv.h"

#include <QDir>
#include <QFile>

// One language "Spanish" with the unit "Lesson 1" of the given words, loaded as the main window would.
struct MappenUmgebung {
    struct Wort {
        QString fremd;
        QString deutsch;
        QString anmerkung;
    };

    TestEnv env;
    AppState app;
    ScriptedUi ui;

    explicit MappenUmgebung(const QList<Wort>& woerter = {}) {
        app.setUi(&ui);
        ui.sprache = QStringLiteral("Spanish");
        ui.lektion = QStringLiteral("Lesson 1");
        app.ProgrammPfad = env.pfad(QStringLiteral("program"));
        QDir().mkpath(app.ProgrammPfad);
        app.BenutzerPfad = env.pfad(QStringLiteral("user"));
        QDir().mkpath(app.BenutzerPfad + QStringLiteral("/Spanish.spr"));
        app.SprachePfad = app.BenutzerPfad + QStringLiteral("/Spanish.spr/");
        app.LektionPfad = app.SprachePfad + QStringLiteral("Lesson 1.lek");
        LektionsdateiAnlegen(app, app.LektionPfad);
        LektionLaden(app);
        for (const Wort& w : woerter)
            VokabelHinzufuegen(app, w.fremd, w.deutsch, w.anmerkung);
        if (!woerter.isEmpty())
            LektionSpeichern(app);
        LektionLaden(app);
    }

    QString pfad(const QString& name) const { return app.BenutzerPfad + u'/' + name; }

    QByteArray inhalt(const QString& datei) const {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QStringList texte() const {
        QStringList t;
        for (const auto& m : ui.meldungen)
            t << m.text;
        return t;
    }
};
