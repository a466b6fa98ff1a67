/*
 * Drives the word import dialog. At construction it builds its controls and restores the last file
 * name, the column choices and the ignore-first-row flag from the settings store. Editing the file
 * name reopens the workbook through the import object and refills the worksheet list, and that
 * list decides whether the import controls are enabled. The import button checks the column
 * choices and the file, saves the settings, imports the chosen sheet and closes. Closing passes
 * through done, which shuts the workbook connection.
 */
#include "words/frmimport.h"

#include "base/einstellungsspeicher.h"
#include "base/relativerpfad.h"
#include "core/appstate.h"
#include "core/einstellungstabelle.h"
#include "widgets/dialograhmen.h"
#include "widgets/hilfe.h"
#include "words/mappenregeln.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace Mappenregeln;

namespace {

// Listed as the only worksheet entry when no file is open or the workbook yields no sheet; the
// import controls are disabled then, so it is never imported from.
const QString keinBlatt = QStringLiteral("<No table>");

} // namespace

frmImport::frmImport(AppState& app, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , import_(app) {
    setObjectName(QStringLiteral("frmImport"));
    setWindowFlags(FesterDialogRahmen);
    tabellenBlatt_ = new QComboBox(this);
    tabellenBlatt_->setObjectName(QStringLiteral("TabellenBlatt"));
    o_.aufbauen(this, QStringLiteral("Import words out of an Excel-file"), tabellenBlatt_,
                QStringLiteral("<Do not import>"), QStringLiteral("&Import"),
                QStringLiteral("cmdImportieren"));
    ersteZeileIgnorieren_ =
        o_.kontrollkaestchen(QStringLiteral("ErsteZeileIgnorieren"),
                             QStringLiteral("Ignore the first row with text of the table (headlines, etc.)"));
    o_.tabReihenfolge();

    o_.verbinden(this, &frmImport::cmdImportieren_Click);
    // laden runs last, once every control exists, because it sets the check box and the file name
    // and fills the column lists.
    laden();
}

void frmImport::laden() {
    MappenOberflaeche::beschriften(this, MappenImport::Titel, app_);
    const Einstellungsspeicher speicher;
    // Only a stored 1 checks the box; any other stored value leaves it unchecked.
    ersteZeileIgnorieren_->setChecked(speicher.lese(Einstellung::ImportErsteZeileIgnorieren) == 1);
    // The stored file name falls back to the user folder, and CheckFileName is handed over as the
    // test the name must pass.
    o_.dateinameLaden(app_, speicher.lese(Einstellung::ImportDateiname, app_.BenutzerPfad), CheckFileName);
    GenerateLists();
}

void frmImport::GenerateLists() {
    const Einstellungsspeicher speicher;
    // The indexes are the ones einstellungenSpeichern writes, so each list returns to the user's
    // last choice.
    o_.spaltenSetzen(speicher.lese(Einstellung::ImportDeuSpalte), speicher.lese(Einstellung::ImportFreSpalte),
                     speicher.lese(Einstellung::ImportAnmSpalte));
}

bool frmImport::CheckFileName(const QString& pfad) {
    return ImportDateinameGueltig(pfad);
}

void frmImport::Dateiname_Change() {
    // Opening is tried only for a name that passes the check. When the opened workbook yields no
    // sheet, the list ends up holding only the no-table entry, as it does for a bad name.
    if (CheckFileName(o_.dateiname->text()) && OpenExcelFile(o_.dateiname->text())) {
        if (!GenerateWorksheetList(true))
            GenerateWorksheetList(false);
    } else {
        GenerateWorksheetList(false);
    }
}

// Returns whether real sheet names were listed. Either way the first entry becomes current and the
// file controls stay enabled.
bool frmImport::GenerateWorksheetList(bool geoeffnet) {
    tabellenBlatt_->clear();
    if (geoeffnet) {
        tabellenBlatt_->addItems(import_.blattNamen());
        if (tabellenBlatt_->count() > 0) {
            tabellenBlatt_->setCurrentIndex(0);
            ControlsEnabled(true, true);
            return true;
        }
    }
    tabellenBlatt_->addItem(keinBlatt);
    tabellenBlatt_->setCurrentIndex(0);
    ControlsEnabled(false, true);
    return false;
}

// an switches everything that needs an open sheet; dateiAn switches the file name, the file
// chooser and cancel, which are turned off only while an import runs.
void frmImport::ControlsEnabled(bool an, bool dateiAn) {
    for (QWidget* w : std::initializer_list<QWidget*>{tabellenBlatt_, o_.deuSpalte, o_.freSpalte,
                                                      o_.anmSpalte, ersteZeileIgnorieren_, o_.aktion})
        w->setEnabled(an);
    for (QWidget* w : std::initializer_list<QWidget*>{o_.dateiname, o_.dateiWaehlen, o_.abbrechen})
        w->setEnabled(dateiAn);
}

void frmImport::DateiWaehlen_Click() {
    o_.dateiAuswaehlen(this, app_, false, QStringLiteral("Microsoft Excel-Dateien (*.xls *.xlsx)"),
                       CheckFileName(o_.dateiname->text()));
}

// The column fields are the lists' current indexes, so the sheet's columns are addressed by their
// position in those lists.
ImportOptionen frmImport::optionen() const {
    ImportOptionen o;
    o.deuSpalte = o_.deuSpalte->currentIndex();
    o.freSpalte = o_.freSpalte->currentIndex();
    o.anmSpalte = o_.anmSpalte->currentIndex();
    o.ersteZeileIgnorieren = ersteZeileIgnorieren_->isChecked();
    return o;
}

void frmImport::cmdImportieren_Click() {
    const ImportOptionen o = optionen();
    // A sheet column may feed only one field. For example, choosing index 2 in two of the lists
    // stops here, before anything is saved.
    if (SpaltenDoppelt(o.deuSpalte, o.freSpalte, o.anmSpalte)) {
        app_.ui().meldung(
            QStringLiteral("You can only select each column once for being source of information! "),
            UserInterface::Critical, MappenImport::Titel);
        return;
    }
    if (!CheckFileName(o_.dateiname->text())) {
        app_.ui().meldung(QStringLiteral("The given file does not exist!"), UserInterface::Critical,
                          MappenImport::Titel);
        return;
    }
    // Controls are disabled so nothing can be changed during the import, and the settings are
    // written first, so they are kept whatever the import returns.
    ControlsEnabled(false, false);
    einstellungenSpeichern();
    ImportFromExcel(tabellenBlatt_->currentText());
    // The dialog closes whether or not the import succeeded.
    close();
}

bool frmImport::ImportFromExcel(const QString& blatt) {
    return import_.ImportFromExcel(blatt, optionen());
}

void frmImport::einstellungenSpeichern() {
    Einstellungsspeicher speicher;
    speicher.schreibe(Einstellung::ImportDeuSpalte, o_.deuSpalte->currentIndex());
    speicher.schreibe(Einstellung::ImportFreSpalte, o_.freSpalte->currentIndex());
    speicher.schreibe(Einstellung::ImportAnmSpalte, o_.anmSpalte->currentIndex());
    speicher.schreibe(Einstellung::ImportErsteZeileIgnorieren, ersteZeileIgnorieren_->isChecked() ? 1 : 0);
    speicher.schreibe(Einstellung::ImportTabellenBlatt, tabellenBlatt_->currentIndex());
    // The file name is stored relative to the program folder.
    speicher.schreibe(Einstellung::ImportDateiname, RelativerPfad(app_.ProgrammPfad, o_.dateiname->text()));
}

void frmImport::cmdAbbrechen_Click() {
    close();
}

void frmImport::cmdHelp_Click() {
    HilfeThemaZeigen(app_, 10);
}

// Import, cancel and the close box all end here, so the workbook connection is shut before the
// dialog finishes.
void frmImport::done(int ergebnis) {
    CloseExcelAndFile();
    QDialog::done(ergebnis);
}
