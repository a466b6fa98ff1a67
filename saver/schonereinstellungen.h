#pragma once

#include "base/einstellungsspeicher.h"

#include <QString>

// The screensaver's keys in its own store, and the main program's keys it reads, with their defaults.
namespace SchonerSchluessel {
inline constexpr ZahlEinstellung Anzeigereihenfolge{u"Einstellungen", u"Anzeigereihenfolge", 3, true};
inline constexpr ZahlEinstellung AnzeigeGeschwindigkeit{u"Einstellungen", u"AnzeigeGeschwindigkeit", 1, true};
inline constexpr BoolEinstellung AnmerkungenAnzeigen{u"Einstellungen", u"AnmerkungenAnzeigen", true};
inline constexpr BoolEinstellung LetztenNutzerAnzeigen{u"Einstellungen", u"LetztenNutzerAnzeigen", true};
inline constexpr TextEinstellung MorvquilFont{u"Einstellungen", u"MorvquilFont", u"Liberation Sans"};
inline constexpr TextEinstellung Benutzer{u"Einstellungen", u"Benutzer", u"User"};
inline constexpr TextEinstellung UserPath{u"Einstellungen", u"UserPath", u"Error"};
inline constexpr TextEinstellung EXEPath{u"Einstellungen", u"EXEPath", u"Error"};
} // namespace SchonerSchluessel

inline const QString SchonerAnwendung = QStringLiteral("Morvellanquist ScreenSaver");
inline const QString HauptAnwendung = QStringLiteral("Morvellanquist");
inline const QString SchonerStandardSchrift = SchonerSchluessel::MorvquilFont.vorgabe.toString();

// The screensaver's own settings (1 meaning first, 2 foreign word first, 3 random per word; speed 0 fast,
// 1 medium, 2 slow) and the two values it takes from the main program.
struct SchonerEinstellungen {
    int Anzeigereihenfolge = SchonerSchluessel::Anzeigereihenfolge.vorgabe;
    int AnzeigeGeschwindigkeit = SchonerSchluessel::AnzeigeGeschwindigkeit.vorgabe;
    bool AnmerkungenAnzeigen = SchonerSchluessel::AnmerkungenAnzeigen.vorgabe;
    bool LetztenNutzerAnzeigen = SchonerSchluessel::LetztenNutzerAnzeigen.vorgabe;
    QString SchonerSchriftart = SchonerStandardSchrift;
    QString SchonerBenutzer = SchonerSchluessel::Benutzer.vorgabe.toString();
};

void SchonerEinstellungenLaden(SchonerEinstellungen& e);
void SchonerEinstellungenSpeichern(const SchonerEinstellungen& e);

// Takes the font when it is installed on the screen, else the built-in one; false in that case.
bool SchonerSchriftartSetzen(SchonerEinstellungen& e, const QString& name);
