#include "quiz/abfragestart.h"

#include "core/appstate.h"
#include "quiz/frmabfrage.h"
#include "quiz/frmabfrageeinstellungen.h"
#include "quiz/frmmcabfrage.h"

AbfrageBeginn AbfrageBeginnBestimmen(const AppState& state) {
    if (state.AbfrageEinstellungenAnzeigen == 1)
        return AbfrageBeginn::Einstellungen;
    return state.MChoiceAbfrage ? AbfrageBeginn::MultipleChoice : AbfrageBeginn::Textabfrage;
}

void AbfrageStarten(AppState& state, QWidget* hauptfenster) {
    if (AbfrageBeginnBestimmen(state) == AbfrageBeginn::Einstellungen) {
        FrmAbfrageEinstellungen einstellungen(state);
        if (einstellungen.exec() != QDialog::Accepted)
            return;
    }
    AbfrageFensterZeigen(state, hauptfenster);
}

void AbfrageFensterZeigen(AppState& state, QWidget* hauptfenster) {
    if (state.MChoiceAbfrage) {
        FrmMCAbfrage abfrage(state, hauptfenster);
        abfrage.exec();
    } else {
        FrmAbfrage abfrage(state, hauptfenster);
        abfrage.exec();
    }
}
