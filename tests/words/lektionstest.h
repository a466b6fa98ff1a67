#pragma once

#include "core/appstate.h"
#include "core/lektionsdatei.h"
#include "core/vokabeltabelle.h"
#include "scriptedui.h"
#include "testenv.h"

#include <QDir>

// A language "Spanish" with the unit "Lesson 1" of the given words (saved when there are any) and loaded as
// the main window would, with the clock held on a fixed day.
struct LektionsUmgebung {
    struct Wort {
        QString fremd;
        QString deutsch;
        QString anmerkung;
    };

    TestEnv env;
    ScriptedUi ui;
    AppState app;

    explicit LektionsUmgebung(const QList<Wort>& woerter = {}) {
        env.setzeJetzt(QDateTime(QDate(2024, 5, 17), QTime(10, 0)));
        app.setUi(&ui);
        ui.sprache = QStringLiteral("Spanish");
        ui.lektion = QStringLiteral("Lesson 1");
        app.MaxWordsPerUnit = qMax(app.MaxWordsPerUnit, qint32(woerter.size()));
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

    // n words "fw<i>" / "mean<i>", every third with the annotation "note<i>".
    static QList<Wort> nummeriert(int n) {
        QList<Wort> w;
        for (int i = 1; i <= n; ++i)
            w.append({QStringLiteral("fw%1").arg(i), QStringLiteral("mean%1").arg(i),
                      i % 3 == 0 ? QStringLiteral("note%1").arg(i) : QString()});
        return w;
    }

    // The foreign words of the unit as its file holds them now.
    QStringList gespeichert() const {
        AppState gelesen;
        gelesen.MaxWordsPerUnit = AppState::MaxVokabeln;
        gelesen.LektionPfad = app.LektionPfad;
        LektionLaden(gelesen);
        QStringList w;
        for (int i = 1; i <= gelesen.VokabelAnzahl; ++i)
            w << gelesen.Vokabeln[std::size_t(i)].Fremdwort;
        return w;
    }
    QStringList imSpeicher() const {
        QStringList w;
        for (int i = 1; i <= app.VokabelAnzahl; ++i)
            w << app.Vokabeln[std::size_t(i)].Fremdwort;
        return w;
    }
    QStringList texte() const {
        QStringList t;
        for (const auto& m : ui.meldungen)
            t << m.text;
        return t;
    }
};
