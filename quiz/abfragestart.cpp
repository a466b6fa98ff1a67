/*
 * Chooses where a quiz begins: setting 1 opens the settings, otherwise the chosen quiz kind.
 */
#include "quiz/abfragestart.h"

#include "core/appstate.h"

AbfrageBeginn AbfrageBeginnBestimmen(const AppState& state) {
    if (state.AbfrageEinstellungenAnzeigen == 1)
        return AbfrageBeginn::Einstellungen;
    return state.MChoiceAbfrage ? AbfrageBeginn::MultipleChoice : AbfrageBeginn::Textabfrage;
}
