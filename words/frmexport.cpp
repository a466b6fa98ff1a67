/*
 * Exports the unit's words into an Excel workbook. The shared MappenOberflaeche helpers build the
 * file and column controls, and this dialog adds a worksheet-name field and two check boxes. laden
 * restores the last settings from Einstellungsspeicher. cmdExportieren_Click checks the columns,
 * file name and sheet name, and asks before replacing an existing file. It then disables the
 * controls, stores the settings, creates the file and writes the words through export_. Every way
 * of closing passes through done, which closes Excel and the file. auswahl_ is passed to the
 * export unchanged.
 */
#include "words/frmexport.h"

#include "base/einstellungsspeicher.h"
#include "base/relativerpfad.h"
#include "core/appstate.h"
#include "core/dateitests.h"
#include "core/einstellungstabelle.h"
#include "mappe/blattname.h"
#include "widgets/dialograhmen.h"
#include "widgets/feldfuellen.h"
#include "widgets/hilfe.h"
#include "words/mappenregeln.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace Mappenregeln;

// The sheet-name field must exist before aufbauen, which places it. The tab order is set once both
// check boxes are added.
frmExport::frmExport(AppState& app, std::optional<std::pair<int, int>> auswahl, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , auswahl_(auswahl)
    , export_(app) {
    setObjectName(QStringLiteral("frmExport"));
    setWindowFlags(FesterDialogRahmen);
    tabellenBlatt_ = new QLineEdit(this);
    tabellenBlatt_->setObjectName(QStringLiteral("TabellenBlatt"));
    o_.aufbauen(this, QStringLiteral("Export words into an Excel-file"), tabellenBlatt_,
                QStringLiteral("<Do not export>"), QStringLiteral("&Export"),
                QStringLiteral("cmdExportieren"));
    ueberschriften_ = o_.kontrollkaestchen(QStringLiteral("UeberschriftenAusgeben"),
                                           QStringLiteral("Output the column's name ('Annotation:', ...)"));
    nurAusgewaehlte_ = o_.kontrollkaestchen(QStringLiteral("NurAusgewaehlteVokabeln"),
                                            QStringLiteral("Export only selected words"));
    o_.tabReihenfolge();

    o_.verbinden(this, &frmExport::cmdExportieren_Click);
    laden();
}

// "Only selected words" makes sense only when opened from the unit table. Otherwise it is
// unchecked and disabled, and its stored setting is left alone.
void frmExport::laden() {
    MappenOberflaeche::beschriften(this, MappenExport::Titel, app_);
    const Einstellungsspeicher speicher;
    ueberschriften_->setChecked(speicher.lese(Einstellung::ExportUeberschriftenAusgeben) == 1);
    if (!app_.ExportVonDisplay) {
        nurAusgewaehlte_->setChecked(false);
        nurAusgewaehlte_->setEnabled(false);
    } else {
        nurAusgewaehlte_->setChecked(speicher.lese(Einstellung::ExportNurAusgewaehlteVokabeln) == 1);
    }
    o_.dateinameLaden(app_, speicher.lese(Einstellung::ExportDateiname, app_.BenutzerPfad), CheckFileName);
    GenerateLists();
}

void frmExport::GenerateLists() {
    const Einstellungsspeicher speicher;
    // With no stored sheet name, the selected unit's name is proposed.
    FeldFuellen(tabellenBlatt_,
                speicher.lese(Einstellung::ExportTabellenBlatt, app_.ui().gewaehlteLektion()));
    o_.spaltenSetzen(speicher.lese(Einstellung::ExportDeuSpalte), speicher.lese(Einstellung::ExportFreSpalte),
                     speicher.lese(Einstellung::ExportAnmSpalte));
}

bool frmExport::CheckFileName(const QString& pfad) {
    return ExportDateinameGueltig(pfad);
}

// The action button is enabled only while the file name is valid.
void frmExport::Dateiname_Change() {
    o_.aktion->setEnabled(CheckFileName(o_.dateiname->text()));
}

// The "only selected" box is re-enabled only when opened from the unit table, so its disabled
// state survives.
void frmExport::ControlsEnabled(bool an) {
    for (QWidget* w : std::initializer_list<QWidget*>{tabellenBlatt_, o_.deuSpalte, o_.freSpalte,
                                                      o_.anmSpalte, ueberschriften_, o_.aktion, o_.dateiname,
                                                      o_.dateiWaehlen, o_.abbrechen})
        w->setEnabled(an);
    if (app_.ExportVonDisplay)
        nurAusgewaehlte_->setEnabled(an);
}

int frmExport::melden(const QString& text, int stil) {
    return app_.ui().meldung(text, stil, MappenExport::Titel);
}

void frmExport::DateiWaehlen_Click() {
    o_.dateiAuswaehlen(this, app_, true, QStringLiteral("Microsoft Excel-Dateien (*.xlsx)"),
                       CheckFileName(o_.dateiname->text()));
}

// An empty sheet-name field stands for the selected unit's name; the name check uses this.
QString frmExport::blattName() const {
    return tabellenBlatt_->text().isEmpty() ? app_.ui().gewaehlteLektion() : tabellenBlatt_->text();
}

ExportOptionen frmExport::optionen() const {
    ExportOptionen o;
    o.deuSpalte = o_.deuSpalte->currentIndex();
    o.freSpalte = o_.freSpalte->currentIndex();
    o.anmSpalte = o_.anmSpalte->currentIndex();
    o.ueberschriften = ueberschriften_->isChecked();
    o.nurAusgewaehlte = nurAusgewaehlte_->isChecked();
    return o;
}

// The checks run in order: columns, file name, sheet name, then replacing an existing file. The
// first one that fails reports its problem and stops before anything is written.
void frmExport::cmdExportieren_Click() {
    const ExportOptionen o = optionen();
    if (SpaltenDoppelt(o.deuSpalte, o.freSpalte, o.anmSpalte)) {
        melden(QStringLiteral("Each column can only be used once!"), UserInterface::Critical);
        return;
    }
    const QString pfad = o_.dateiname->text();
    if (!CheckFileName(pfad)) {
        melden(QStringLiteral("The entered file name is not valid!"), UserInterface::Critical);
        return;
    }
    // Nothing is written under a name the workbook would refuse.
    if (!BlattnameGueltig(blattName())) {
        melden(QStringLiteral("The worksheet name '") + blattName() +
                   QStringLiteral(
                       "' is not valid! A worksheet name has 1 to 31 characters, none of : \\ / ? * [ ], "
                       "does not begin or end with an apostrophe and is not 'History'."),
               UserInterface::Critical);
        return;
    }
    const QString name = Zerlegen(pfad).name;
    // Replacing needs a "Yes", and a write-protected file stops the export with a message.
    if (Existiert(pfad)) {
        const int antwort = app_.ui().loeschfrage(
            QStringLiteral("The file '") + name +
                QStringLiteral("' yet exists. Should it be completly replaced by the new file?"),
            UserInterface::Question | UserInterface::YesNo, MappenExport::Titel, 0);
        if (antwort != UserInterface::Yes)
            return;
        if (IstSchreibgeschuetzt(pfad)) {
            melden(QStringLiteral("The file '") + name +
                       QStringLiteral("' is write-protected and because of that it could not be deleted!"),
                   UserInterface::Critical);
            return;
        }
        // The old file stays until the new one is complete: the export renames over it.
    }
    // The controls stay disabled during the export. Settings are stored first, so they are kept
    // even if the file cannot be created.
    ControlsEnabled(false);
    einstellungenSpeichern();
    if (CreateExcelFile(pfad))
        ExportToExcel(tabellenBlatt_->text());
    // The dialog closes whatever the export's outcome.
    close();
}

bool frmExport::ExportToExcel(const QString& tabellenBlatt) {
    return export_.ExportToExcel(tabellenBlatt, optionen(), auswahl_);
}

void frmExport::einstellungenSpeichern() {
    Einstellungsspeicher speicher;
    speicher.schreibe(Einstellung::ExportUeberschriftenAusgeben, ueberschriften_->isChecked() ? 1 : 0);
    if (app_.ExportVonDisplay)
        speicher.schreibe(Einstellung::ExportNurAusgewaehlteVokabeln, nurAusgewaehlte_->isChecked() ? 1 : 0);
    speicher.schreibe(Einstellung::ExportTabellenBlatt, tabellenBlatt_->text());
    speicher.schreibe(Einstellung::ExportDeuSpalte, o_.deuSpalte->currentIndex());
    speicher.schreibe(Einstellung::ExportFreSpalte, o_.freSpalte->currentIndex());
    speicher.schreibe(Einstellung::ExportAnmSpalte, o_.anmSpalte->currentIndex());
    // The file name is stored relative to the program path.
    speicher.schreibe(Einstellung::ExportDateiname, RelativerPfad(app_.ProgrammPfad, o_.dateiname->text()));
}

void frmExport::cmdAbbrechen_Click() {
    close();
}

void frmExport::cmdHelp_Click() {
    HilfeThemaZeigen(app_, 11);
}

// Reached from every closing route, cancel included, so Excel and the file are always closed.
void frmExport::done(int ergebnis) {
    CloseExcelAndFile();
    QDialog::done(ergebnis);
}
