#pragma once

#include <QList>
#include <QPair>
#include <QString>

// What the main window's menus look at when they drop down.
struct MenueLage {
    bool spracheVerfuegbar = false; // a language path is set and the language list holds an entry
    bool lektionVerfuegbar = false; // a unit path is set and the unit list holds an entry
    int vokabelAnzahl = 0;          // words in the loaded unit
};

// The items a menu sets when it opens, by object name, with their new enabled state. Menus: mnu_Datei,
// mnu_Sprache, mnu_Lektion, mnu_Vokabeln, PMenü, Vokabeln_PM; any other menu sets nothing.
QList<QPair<QString, bool>> MenueFreigabe(const QString& menue, const MenueLage& lage);
