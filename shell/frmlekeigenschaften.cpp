/*
 * Fills the properties dialog of the unit loaded in the main window from AppState and the unit's
 * file, and writes the write-protection box back to the file when the dialog unloads. The
 * constructor declares the rows through the EigenschaftenDialog helpers. Form_Load then looks up
 * the value widgets with findChild by the object names passed there, so each name used in
 * Form_Load must match one given in the constructor. Dates equal to KeinDatum are shown as the
 * unknown text rather than formatted.
 */
#include "shell/frmlekeigenschaften.h"

#include "core/allgemeinesdatum.h"
#include "core/appstate.h"
#include "core/dateitests.h"
#include "core/lernstatus.h"
#include "core/zahlformat.h"
#include "widgets/feldfuellen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Shared texts: the first for missing dates, the second for a unit that has no words.
const QString unbekannt = QStringLiteral("<Unknown>");
const QString keinWort = QStringLiteral("<No word available>");

QString datumOderUnbekannt(Datum datum) {
    return datum == KeinDatum ? unbekannt : AllgemeinesDatum(datum);
}

} // namespace

frmLekEigenschaften::frmLekEigenschaften(AppState& app, const QString& sprache, const QString& lektion,
                                         QWidget* parent)
    : EigenschaftenDialog(app, QStringLiteral("Properties of the unit"), "LI_Lektionsname",
                          QStringLiteral("Unit"), QStringLiteral("Name of the unit"), parent) {
    setObjectName(QStringLiteral("frmLekEigenschaften"));
    textZeile("Label7", QStringLiteral("Language:"), "LI_Sprache", QStringLiteral("Language of the unit"));
    zeile("Label1", QStringLiteral("Learning Progress:"), "LI_Lernstatus",
          QStringLiteral("Learning Progress of the unit"));
    zeile("Label6", QStringLiteral("Number of Words:"), "L_VOKABELANZAHL",
          QStringLiteral("Number of the included words"));
    zeile("Label3", QStringLiteral("Created:"), "L_ERSTELLT", QStringLiteral("Time of creation"));
    zeile("Label4", QStringLiteral("Last Editing:"), "L_LETZTESEDITIEREN",
          QStringLiteral("Time of the last editing"));
    zeile("Label8", QStringLiteral("Last Quiz:"), "L_LETZTEABFRAGE",
          QStringLiteral("Time of the last Reqest"));
    zeile("Label9", QStringLiteral("File Version:"), "L_Version",
          QStringLiteral("Version of the unit's file"));
    zeile("Label2", QStringLiteral("File size:"), "L_DateiGroesse", QStringLiteral("File size"));
    textZeile("Label5", QStringLiteral("Filename:"), "L_ORT");
    abschliessen(QStringLiteral("SCHREIBGESCH\u00DCZTE_LEKTION"),
                 QStringLiteral("Write-protected (not recommended)"),
                 QStringLiteral("Protects the unit of write accesses (not recommended)"),
                 QStringLiteral("Open language directory"), "LI_Exit");
    // Runs last because it finds the rows by name, so every row must already exist.
    Form_Load(sprache, lektion);
}

void frmLekEigenschaften::Form_Load(const QString& sprache, const QString& lektion) {
    const QString& pfad = app_.LektionPfad;
    // Without a loaded unit path, every row stays as the constructor made it and the box stays
    // unchecked.
    if (pfad.isEmpty())
        return;
    // The box starts as the file's current protection, so closing without touching it writes the
    // same state back.
    schutz()->setChecked(IstSchreibgeschuetzt(pfad));

    auto* lernstatus = findChild<QLabel*>(QStringLiteral("LI_Lernstatus"));
    auto* letzte = findChild<QLabel*>(QStringLiteral("L_LETZTEABFRAGE"));
    // A unit without words shows the no-word text for both learning progress and last quiz, and
    // LernstatusBerechnen is not called.
    if (app_.VokabelAnzahl < 1) {
        lernstatus->setText(keinWort);
        letzte->setText(keinWort);
        letzte->setToolTip(keinWort);
    } else {
        // Fills LektionNoteTextFL and LektionNoteTextEN in app_, which the next step reads, so the
        // order matters.
        LernstatusBerechnen(app_);
        lernstatus->setText(app_.LektionNoteTextFL + QStringLiteral("  -  ") + app_.LektionNoteTextEN);
        if (app_.LektionLetzteAbfrage == KeinDatum) {
            letzte->setText(unbekannt);
            letzte->setToolTip(QStringLiteral("The unit wasn't quizzed yet"));
        } else {
            letzte->setText(AllgemeinesDatum(app_.LektionLetzteAbfrage));
            // The tooltip turns the number of days since the last quiz into text through
            // LetzteAbfrageText.
            letzte->setToolTip(LetzteAbfrageText(TageSeit(app_.LektionLetzteAbfrage)));
        }
    }
    findChild<QLabel*>(QStringLiteral("L_ERSTELLT"))->setText(datumOderUnbekannt(app_.LektionErstelltAm));
    findChild<QLabel*>(QStringLiteral("L_LETZTESEDITIEREN"))
        ->setText(datumOderUnbekannt(app_.LektionGeaendertAm));
    auto* ort = findChild<QLineEdit*>(QStringLiteral("L_ORT"));
    // The path is both the field's text and its tooltip, so a long path can be read whole on
    // hover.
    FeldFuellen(ort, pfad);
    ort->setToolTip(pfad);
    findChild<QLabel*>(QStringLiteral("L_DateiGroesse"))->setText(DateigroesseText(pfad, 2, false));
    // The name field shows the entry passed in from the main window's list, not a name read from
    // the file.
    FeldFuellen(name(), lektion);
    findChild<QLabel*>(QStringLiteral("L_VOKABELANZAHL"))->setText(QString::number(app_.VokabelAnzahl));
    FeldFuellen(findChild<QLineEdit*>(QStringLiteral("LI_Sprache")), sprache);
    findChild<QLabel*>(QStringLiteral("L_Version"))->setText(app_.Dateiversion);
}

void frmLekEigenschaften::Form_Unload() {
    // Applied on every unload, changed or not: checked gives Schreibgeschuetzt, unchecked gives
    // Normal.
    DateiattributSetzen(app_, app_.LektionPfad, schutz()->isChecked() ? Schreibgeschuetzt : Normal);
}

// Opens the language's folder, which holds the unit file.
void frmLekEigenschaften::OrdnerOeffnen_Click() {
    ordnerZeigen(app_.SprachePfad);
}
