/*
 * Writes the loaded unit's words into a new workbook through MappenSchreiber. CreateExcelFile
 * makes the writer for the target path. ExportToExcel fills one sheet and finishes the workbook,
 * then drops the writer whether or not it was saved. So each CreateExcelFile serves one export,
 * and a second ExportToExcel without a new one reports "Export missed!". OpenExcel and
 * CloseExcelAndFile only set and clear verbunden_.
 */
#include "words/mappenexport.h"

#include "core/appstate.h"
#include "mappe/mappenschreiber.h"
#include "words/mappenregeln.h"

MappenExport::MappenExport(AppState& app)
    : app_(app) {}

MappenExport::~MappenExport() = default;

void MappenExport::melden(const QString& text) const {
    app_.ui().meldung(text, UserInterface::Critical, Titel);
}

bool MappenExport::OpenExcel() {
    verbunden_ = true;
    return true;
}

bool MappenExport::CreateExcelFile(const QString& pfad) {
    const Mappenregeln::DateiTeile teile = Mappenregeln::Zerlegen(pfad);
    // The name and folder are stored before the writer is tried, so the failure message below can
    // name the file.
    dateiName_ = teile.name;
    ordner_ = teile.ordner;
    mappe_ = std::make_unique<MappenSchreiber>(ordner_ + dateiName_);
    if (!mappe_->bereit()) {
        mappe_.reset();
        melden(QStringLiteral("The file '") + dateiName_ + QStringLiteral("' could not be created!"));
        return false;
    }
    return true;
}

bool MappenExport::ExportToExcel(const QString& tabellenBlatt, const ExportOptionen& optionen,
                                 std::optional<std::pair<int, int>> auswahl) {
    BusyCursor sanduhr(&app_.ui());
    // With no sheet name given, the sheet is named after the selected unit.
    const QString blatt = tabellenBlatt.isEmpty() ? app_.ui().gewaehlteLektion() : tabellenBlatt;
    // The table selection counts only when only selected words are asked for and ExportVonDisplay
    // is set; otherwise all words are written.
    if (!optionen.nurAusgewaehlte || !app_.ExportVonDisplay)
        auswahl.reset();
    const auto woerter = Mappenregeln::ExportWortbereich(app_.VokabelAnzahl, auswahl);
    if (!mappe_ || !schreiben(blatt, optionen, woerter)) {
        melden(QStringLiteral("Export missed!"));
        return false;
    }
    const Schreibfehler fehler = mappe_->fertigstellen();
    mappe_.reset();
    if (fehler != Schreibfehler::Keiner) {
        melden(QStringLiteral("The file '") + dateiName_ + QStringLiteral("' could not be saved!"));
        return false;
    }
    return true;
}

bool MappenExport::schreiben(const QString& blatt, const ExportOptionen& o, std::pair<int, int> woerter) {
    if (!mappe_->blattAnlegen(blatt))
        return false;
    // List indexes start at 0 and workbook columns at 1: index 0 becomes column 1.
    const int englisch = o.deuSpalte + 1;
    const int fremd = o.freSpalte + 1;
    // 0 means no annotation column, and the later checks use it as false.
    const int anmerkung = o.anmSpalte == Mappenregeln::KeineSpalte ? 0 : o.anmSpalte + 1;
    bool ok = true;
    if (o.ueberschriften) {
        mappe_->spalteFormatieren(englisch, false);
        mappe_->spalteFormatieren(fremd, true);
        ok = mappe_->zelle(1, englisch, QStringLiteral("English:"), true) &&
             mappe_->zelle(1, fremd, app_.ui().gewaehlteSprache() + QStringLiteral(":"), true);
        if (anmerkung) {
            mappe_->spalteFormatieren(anmerkung, false);
            ok = ok && mappe_->zelle(1, anmerkung, QStringLiteral("Annotation:"), true);
        }
    }
    // Words start in row 2 under the headings, or in row 1 without them. For example, words 3 to 5
    // with headings fill rows 2 to 4.
    const int erste = o.ueberschriften ? 2 : 1;
    // The first failed cell stops the loop, but the column widths below are still set before false
    // is returned.
    for (int i = woerter.first, zeile = erste; ok && i <= woerter.second; ++i, ++zeile) {
        const Vokabel& v = app_.Vokabeln[std::size_t(i)];
        ok = mappe_->zelle(zeile, englisch, v.Deutschwort) && mappe_->zelle(zeile, fremd, v.Fremdwort) &&
             (!anmerkung || mappe_->zelle(zeile, anmerkung, v.Anmerkung));
    }
    mappe_->spaltenbreite(englisch, 50);
    mappe_->spaltenbreite(fremd, 50);
    if (anmerkung)
        mappe_->spaltenbreite(anmerkung, 25);
    return ok;
}

bool MappenExport::CloseFile() {
    mappe_.reset(); // an unsaved workbook is dropped without a trace
    return true;
}

bool MappenExport::CloseExcelAndFile() {
    // The workbook is dropped only when OpenExcel was called first.
    if (verbunden_)
        CloseFile();
    verbunden_ = false;
    return true;
}
