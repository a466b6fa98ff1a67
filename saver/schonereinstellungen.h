#pragma once

#include <QString>

// The screensaver's own settings and the two values it takes from the main program.
// The member values are the defaults: a key that is missing or does not convert keeps them.
struct SchonerEinstellungen {
    int Anzeigereihenfolge = 3;     // 1 meaning first, 2 foreign word first, 3 random per word
    int AnzeigeGeschwindigkeit = 1; // 0 fast, 1 medium, 2 slow
    bool AnmerkungenAnzeigen = true;
    bool LetztenNutzerAnzeigen = true;
    QString SchonerSchriftart = QStringLiteral("DejaVu Sans");
    QString SchonerBenutzer = QStringLiteral("User");
};

inline const QString SchonerStandardSchrift = QStringLiteral("DejaVu Sans");

void SchonerEinstellungenLaden(SchonerEinstellungen& e);
void SchonerEinstellungenSpeichern(const SchonerEinstellungen& e);

// Takes the font when it is installed on the screen, else the built-in one; false in that case.
bool SchonerSchriftartSetzen(SchonerEinstellungen& e, const QString& name);
