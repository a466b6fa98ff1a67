/*
 * Connects the dialog, the layout and the painting. Only after the dialog is accepted does the
 * printer get set up. A Druckblatt then records one copy, and the recorded document is painted
 * once per copy.
 */
#include "druck/druckauftrag.h"

#include "core/appstate.h"
#include "druck/druckblatt.h"
#include "druck/drucker.h"
#include "druck/druckmaler.h"
#include "druck/druckschrift.h"

#include <QPrinter>

namespace {

bool druckenUnterSanduhr(AppState& app, const Druckauftrag& auftrag, int kopien) {
    BusyCursor sanduhr(&app.ui());
    QPrinter& drucker = Drucker();
    // Orientation must be set before DruckFlaecheVon reads the paint rectangle, which depends on
    // it.
    DruckerEinrichten(app, drucker, auftrag.quer);
    const Druckschrift schrift(app.ProgrammFont);
    Druckblatt blatt(schrift, DruckFlaecheVon(drucker), auftrag.quer);
    if (auftrag.layout)
        auftrag.layout(blatt);
    return DokumentDrucken(drucker, blatt.dokument(), kopien, auftrag.bilder);
}

} // namespace

bool Drucken(AppState& app, const Druckauftrag& auftrag, QWidget* parent) {
    UserInterface& ui = app.ui();
    if (ui.druckerVorhanden()) {
        const QString name = auftrag.dateiname.isEmpty() ? auftrag.titel : auftrag.dateiname;
        Drucker().setDocName(name); // the job's name, and the file name the dialog offers
        const int kopien = DruckerDialog(parent, name);
        // Cancelling returns false without any message.
        if (kopien < 1)
            return false;
        if (druckenUnterSanduhr(app, auftrag, kopien))
            return true;
    }
    // Reached both when no printer exists and when painting failed.
    ui.meldung(QStringLiteral("An error occured while printing."), UserInterface::Critical, auftrag.titel);
    return false;
}
