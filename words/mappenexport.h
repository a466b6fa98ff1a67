#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <utility>

class AppState;
class MappenSchreiber;

// What the export dialog's lists and boxes say.
struct ExportOptionen {
    int deuSpalte = 0; // list indexes: column 1 to 5
    int freSpalte = 1;
    int anmSpalte = 2; // 5: the annotation is not exported
    bool ueberschriften = true;
    bool nurAusgewaehlte = false;
};

// The export dialog's connection to its workbook, in the order the dialog calls it: OpenExcel, then
// CreateExcelFile and ExportToExcel, and CloseExcelAndFile when the dialog closes. The workbook is written
// beside the target, then renamed over it: a failed export leaves the old file as it was.
class MappenExport {
public:
    static inline const QString Titel = QStringLiteral("Word Export");

    explicit MappenExport(AppState& app);
    ~MappenExport();

    // Nothing to start or attach to: always true.
    bool OpenExcel();
    // A new workbook for the target file; "could not be created!" when none can be started.
    bool CreateExcelFile(const QString& pfad);
    // Writes words 1 to VokabelAnzahl, or the words of the unit table's selection (`auswahl`: Row and
    // RowSel) when only selected words are to be exported, into one worksheet and saves the workbook.
    // Reports its own failures.
    bool ExportToExcel(const QString& tabellenBlatt, const ExportOptionen& optionen,
                       std::optional<std::pair<int, int>> auswahl);
    bool CloseFile();
    bool CloseExcelAndFile();

    const QString& dateiName() const { return dateiName_; }
    const QString& ordner() const { return ordner_; }

private:
    bool schreiben(const QString& blatt, const ExportOptionen& o, std::pair<int, int> woerter);
    void melden(const QString& text) const;

    AppState& app_;
    std::unique_ptr<MappenSchreiber> mappe_;
    QString dateiName_;
    QString ordner_;
    bool verbunden_ = false;
};
