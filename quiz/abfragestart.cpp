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

void AbfrageStarten(AppState& state, QWidget* hauptfenster,
                    const std::function<void()>& sonderzeichenEditor) {
    if (AbfrageBeginnBestimmen(state) == AbfrageBeginn::Einstellungen) {
        FrmAbfrageEinstellungen einstellungen(state);
        if (einstellungen.exec() != QDialog::Accepted)
            return;
    }
    AbfrageFensterZeigen(state, hauptfenster, sonderzeichenEditor);
}

void AbfrageFensterZeigen(AppState& state, QWidget* hauptfenster,
                          const std::function<void()>& sonderzeichenEditor) {
    if (state.MChoiceAbfrage) {
        FrmMCAbfrage abfrage(state, hauptfenster);
        abfrage.exec();
    } else {
        FrmAbfrage abfrage(state, hauptfenster);
        if (sonderzeichenEditor)
            QObject::connect(&abfrage, &FrmAbfrage::sonderzeichenEditorGewuenscht, &abfrage,
                             sonderzeichenEditor);
        abfrage.exec();
    }
}
