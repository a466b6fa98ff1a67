#pragma once

#include <QString>

class AppState;
class QFrame;
class QWidget;

// The two learning bars of a window: white back panels "DNFBack" and "FNDBack", each holding its coloured
// state panel "DNFState" / "FNDState". DNF is the bar of the direction in which the foreign word is the
// answer. The owner places and sizes the back panels.
struct Lernbalken {
    QFrame* dnfBack = nullptr;
    QFrame* dnfState = nullptr;
    QFrame* fndBack = nullptr;
    QFrame* fndState = nullptr;
};
Lernbalken LernbalkenErzeugen(QWidget* parent);

// Paints one bar for a grade. A grade outside 1..6 keeps the state panel's colour unless
// sonstDunkelrot is set, which paints every grade other than 1..5 dark red.
void LernbalkenZeichnen(QWidget* back, QWidget* state, int note, const QString& text, bool sonstDunkelrot);

// The current word's bars and quiz count on a quiz window, reaching DNFBack, DNFState, FNDBack, FNDState
// and lblAnzahlAbfragen by name.
void VokabelStatusAnzeigen(QWidget* form, int noteFL, const QString& noteTextFL, int noteEN,
                           const QString& noteTextEN, int anzahlAbfragen);

// The same from the current word's grades (VokabelNoteBerechnen) and its quiz count.
void VokabelStatusAnzeigen(QWidget* form, const AppState& app);
