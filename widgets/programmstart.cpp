#include "widgets/programmstart.h"

#include "core/appstate.h"
#include "core/definitionen.h"
#include "core/einstellungen.h"
#include "core/pfade.h"
#include "widgets/singleinstance.h"

bool EinzigeInstanz(AppState& st, SingleInstance& instanz) {
    // A guard that cannot be set up at all is ignored: the program starts without it.
    if (instanz.sichern() != SingleInstance::Sicherung::Besetzt)
        return true;
    if (!instanz.ersteNachVorne())
        st.ui().meldung(AppState::AppName + QStringLiteral(" is already running."), UserInterface::Critical,
                        AppState::AppName);
    return false;
}

bool Main(AppState& st, SingleInstance& instanz) {
    // No application display name: the platform would add it to every window's own title.
    if (!EinzigeInstanz(st, instanz))
        return false;
    ProgrammPfadSetzen(st);
    if (!BenutzerPfadLaden(st))
        return false;
    PfadeInitialisieren(st);
    DefinitionenLaden(st);
    EinstellungenLaden(st);
    st.Gewichte = {6, 4, 3, 2, 1};
    st.LernstatusLaeuft = false;
    LetzterStartMerken(st);
    return true;
}
