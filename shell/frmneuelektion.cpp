/*
 * Creates an empty unit file in the selected language's folder. Before that,
 * neueLektionEntscheiden judges the typed name against the naming rules, the main window's unit
 * list and the disk. The outcome is rejected with a message, closed with the acknowledgements
 * result, or created.
 */
#include "shell/frmneuelektion.h"

#include "core/appstate.h"
#include "core/dateitests.h"
#include "core/lektionsdatei.h"
#include "core/vokabeltabelle.h"
#include "shell/namensregeln.h"

#include <QDir>
#include <QLineEdit>

frmNeueLektion::frmNeueLektion(AppState& app, QString sprache, QStringList lektionen, QWidget* parent)
    : NamensDialog(app, TitelNeueLektion, QStringLiteral("Enter a name for the unit"),
                   QStringLiteral("Lektionsname_Feld"), app.MaxLenUnitName, parent)
    , sprache_(std::move(sprache))
    , lektionen_(std::move(lektionen)) {}

void frmNeueLektion::OK_Click() {
    const QString name = feld()->text();
    const QString ordner = QDir(app_.BenutzerPfad).filePath(sprache_ + QStringLiteral(".spr"));
    const QString dateiName = name + QStringLiteral(".lek");
    // An empty name counts as valid here, so its rejection comes from neueLektionEntscheiden; for
    // any other name NameGueltig decides.
    const bool gueltig = name.isEmpty() || NameGueltig(name);
    const bool pruefen = !name.isEmpty() && gueltig && !nameSchonVorhanden(name, lektionen_);
    // The disk is searched only for a non-empty, valid name that is not already in the list.
    const bool vorhanden = pruefen && eintragVorhanden(ordner, dateiName);
    const NeueLektionEntscheidung e = neueLektionEntscheiden(name, gueltig, lektionen_, vorhanden);
    switch (e.weg) {
    case NeueLektionWeg::Ablehnen:
        melden(e.ablehnung.text, e.ablehnung.stil);
        return;
    case NeueLektionWeg::Danksagungen:
        // Closes with result 2 so the caller can show the acknowledgements; no file is made.
        done(Danksagungen);
        return;
    case NeueLektionWeg::Anlegen:
        break;
    }
    // If creating the file fails, the dialog stays open with the failure message, and
    // LetzteLektion is not touched.
    if (!LektionsdateiAnlegen(app_, QDir(ordner).filePath(dateiName))) {
        const Ablehnung f = neueLektionFehlgeschlagen();
        melden(f.text, f.stil);
        return;
    }
    // Set only after the file exists, so the caller can find and load the unit under this name.
    app_.LetzteLektion = name;
    accept();
}
