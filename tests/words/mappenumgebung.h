#pragma once

#include "lektionstest.h"

#include <QFile>

// The words of the loaded unit, one "foreign|meaning|annotation" each.
inline QStringList woerter(const AppState& app) {
    QStringList w;
    for (int i = 1; i <= app.VokabelAnzahl; ++i) {
        const Vokabel& v = app.Vokabeln[std::size_t(i)];
        w << v.Fremdwort + u'|' + v.Deutschwort + u'|' + v.Anmerkung;
    }
    return w;
}

// The unit "Lesson 1" of LektionsUmgebung, with a program folder of its own for the settings stored
// relative to it.
struct MappenUmgebung : LektionsUmgebung {
    explicit MappenUmgebung(const QList<Wort>& woerter = {})
        : LektionsUmgebung(woerter) {
        app.ProgrammPfad = env.pfad(QStringLiteral("program"));
        QDir().mkpath(app.ProgrammPfad);
    }

    QString pfad(const QString& name) const { return app.BenutzerPfad + u'/' + name; }

    static QByteArray inhalt(const QString& datei) {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static bool schreiben(const QString& datei, const QByteArray& daten) {
        QFile f(datei);
        return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
    }

    QStringList texte() const {
        QStringList t;
        for (const auto& m : ui.meldungen)
            t << m.text;
        return t;
    }
};
