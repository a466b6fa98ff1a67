/*
 * Stores the requested font name in ProgrammFont when the UI reports it installed, otherwise
 * DefaultFont.
 */
#include "core/schriftart.h"

#include "core/appstate.h"

bool SchriftartSetzen(AppState& st, const QString& name) {
    if (!name.isEmpty() && st.ui().schriftartInstalliert(name)) {
        st.ProgrammFont = name;
        return true;
    }
    st.ProgrammFont = st.DefaultFont;
    return false;
}
