/*
 * Appends the words of one worksheet to the loaded unit. OpenExcelFile closes any previous
 * workbook and opens the new one. ImportFromExcel then reads the named sheet into blatt_ and walks
 * its rows through woerterAnhaengen. Depending on the outcome, it saves the unit, or reloads it
 * from disk after a cell error or a failed save. A summary is reported unless the run failed or
 * the unit had to be reloaded after a failed save.
 */
#include "words/mappenimport.h"

#include "base/datum.h"
#include "base/uhr.h"
#include "core/appstate.h"
#include "core/lektionsdatei.h"
#include "core/vokabeltabelle.h"
#include "mappe/mappeoeffnen.h"
#include "words/mappenregeln.h"

namespace {

// Trimmed of blanks, as the rows are judged; the word itself is stored as read.
bool leer(const QString& text) {
    // Only the blank character counts as empty here; an empty string is also empty, but a tab is
    // not.
    for (const QChar c : text) {
        if (c != u' ')
            return false;
    }
    return true;
}

} // namespace

MappenImport::MappenImport(AppState& app)
    : app_(app) {}

MappenImport::~MappenImport() = default;

bool MappenImport::OpenExcel() {
    verbunden_ = true;
    return true;
}

bool MappenImport::OpenExcelFile(const QString& pfad) {
    CloseFile();
    const Mappenregeln::DateiTeile teile = Mappenregeln::Zerlegen(pfad);
    dateiName_ = teile.name;
    ordner_ = teile.ordner;
    BusyCursor sanduhr(&app_.ui());
    mappe_ = MappeOeffnen(ordner_ + dateiName_);
    if (!mappe_) {
        app_.ui().meldung(QStringLiteral("The file '") + dateiName_ +
                              QStringLiteral("' could not be opened!"),
                          UserInterface::Critical, Titel);
        return false;
    }
    return true;
}

bool MappenImport::SelectWorksheet(const QString& name) {
    CloseWorksheet();
    blattName_ = name;
    // The previous sheet's contents are cleared first, so a failed read leaves no old rows behind.
    return mappe_ && mappe_->blattLesen(name, blatt_);
}

bool MappenImport::CloseWorksheet() {
    blatt_ = Blattinhalt();
    return true;
}

bool MappenImport::CloseFile() {
    CloseWorksheet();
    mappe_.reset();
    return true;
}

bool MappenImport::CloseExcelAndFile() {
    if (verbunden_)
        CloseFile();
    verbunden_ = false;
    return true;
}

QStringList MappenImport::blattNamen() const {
    return mappe_ ? mappe_->blattNamen() : QStringList();
}

bool MappenImport::ImportFromExcel(const QString& blatt, const ImportOptionen& optionen) {
    // The count from before is kept so a failure can tell whether any words were appended and need
    // undoing.
    const int anzahlVorher = app_.VokabelAnzahl;
    int importiert = 0;
    // If the sheet cannot be selected, the run stays a failure without reading any row.
    Lauf lauf = Lauf::Fehler;
    {
        // The inner scope ends the busy cursor before any message box opens.
        BusyCursor sanduhr(&app_.ui());
        if (SelectWorksheet(blatt))
            lauf = woerterAnhaengen(optionen, importiert);
    }
    if (lauf == Lauf::Fehler) {
        fehlgeschlagen(anzahlVorher);
        return false;
    }
    // With nothing imported, the unit is neither saved nor marked as changed.
    if (importiert > 0) {
        app_.LektionGeaendertAm = datumAus(Jetzt());
        if (LektionSpeichern(app_) != 1) {
            // The save has said why; the words it could not keep go, and the unit is what the disk holds.
            LektionLaden(app_);
            return true;
        }
        if (app_.ExportVonDisplay && displayAktualisieren)
            displayAktualisieren();
    }
    ergebnisMelden(lauf == Lauf::Voll, importiert);
    return true;
}

MappenImport::Lauf MappenImport::woerterAnhaengen(const ImportOptionen& o, int& importiert) {
    const bool mitAnmerkung = o.anmSpalte != Mappenregeln::KeineSpalte;
    bool ersteUebersprungen = false;
    int leereFolge = 0;
    // A run of blank rows ends the scan at its sixth row. For example, if rows 10 to 15 are blank,
    // row 10 makes leereFolge 1 and row 15 makes it 6, so the loop breaks there.
    for (int zeile = 1; zeile <= Blattinhalt::MaxZeilen; ++zeile) {
        const Zellwert& englisch = blatt_.zelle(zeile, o.deuSpalte + 1);
        const Zellwert& fremd = blatt_.zelle(zeile, o.freSpalte + 1);
        // An empty cell is used as the annotation when no annotation column is chosen, so the
        // checks and the stored text below need no special case.
        static const Zellwert keine;
        const Zellwert& anmerkung = mitAnmerkung ? blatt_.zelle(zeile, o.anmSpalte + 1) : keine;
        // A single error cell in any of the three columns aborts the whole import. Words from
        // earlier rows are then undone by fehlgeschlagen.
        for (const Zellwert* z : {&englisch, &fremd, &anmerkung}) {
            if (z->art == Zellwert::Art::Fehler)
                return Lauf::Fehler;
        }
        if (leer(englisch.text) || leer(fremd.text)) {
            if (++leereFolge > 5)
                break;
            continue;
        }
        leereFolge = 0;
        // The skipped row is the first row with both meanings filled, which need not be row 1.
        if (o.ersteZeileIgnorieren && !ersteUebersprungen) {
            ersteUebersprungen = true;
            continue;
        }
        // The foreign word comes first here, the reverse of the column order read above. A refused
        // word is treated as a full unit and ends the run.
        if (!VokabelHinzufuegen(app_, Mappenregeln::SauberMachen(fremd.text, app_.MaxLenWordMeanings),
                                Mappenregeln::SauberMachen(englisch.text, app_.MaxLenWordMeanings),
                                Mappenregeln::SauberMachen(anmerkung.text, app_.MaxLenWordAnnotation)))
            return Lauf::Voll;
        ++importiert;
    }
    return Lauf::Fertig;
}

void MappenImport::fehlgeschlagen(int anzahlVorher) {
    // Words appended before the failure are not kept half: the unit goes back to what the disk holds.
    if (app_.VokabelAnzahl != anzahlVorher)
        LektionLaden(app_);
    app_.ui().meldung(QStringLiteral("Import failed!"), UserInterface::Critical, Titel);
}

void MappenImport::ergebnisMelden(bool voll, int importiert) {
    // A full unit is reported instead of the count, even when some words were imported.
    if (voll) {
        app_.ui().meldung(
            QStringLiteral("This unit already reached the maximum number (") +
                QString::number(app_.MaxWordsPerUnit) +
                QStringLiteral(")! This is why not all of the words could be imported. Create a new unit!"),
            UserInterface::Critical, Titel);
    } else if (importiert == 1) {
        app_.ui().meldung(QStringLiteral("One word was import."), UserInterface::Information, Titel);
    } else if (importiert > 1) {
        app_.ui().meldung(QStringLiteral("Imported ") + QString::number(importiert) +
                              QStringLiteral(" words."),
                          UserInterface::Information, Titel);
    } else {
        app_.ui().meldung(QStringLiteral("The file included now words that could be imported!"),
                          UserInterface::Critical, Titel);
    }
}
