#pragma once

#include "words/mappenexport.h"
#include "words/mappenoberflaeche.h"

#include <QDialog>
#include <optional>
#include <utility>

class AppState;
class QCheckBox;
class QLineEdit;

// "Word Export": writes the words of the loaded unit, or the rows selected in the unit table, into one
// worksheet of a new workbook. `auswahl` is the unit table's selection (Row, RowSel) when it opened the
// dialog (ExportVonDisplay).
class frmExport : public QDialog {
    Q_OBJECT
public:
    explicit frmExport(AppState& app, std::optional<std::pair<int, int>> auswahl = std::nullopt,
                       QWidget* parent = nullptr);

    // The workbook connection, as the commands that open the dialog and its buttons call it.
    bool OpenExcel() { return export_.OpenExcel(); }
    bool CreateExcelFile(const QString& pfad) { return export_.CreateExcelFile(pfad); }
    bool ExportToExcel(const QString& tabellenBlatt);
    bool CloseFile() { return export_.CloseFile(); }
    bool CloseExcelAndFile() { return export_.CloseExcelAndFile(); }

    void GenerateLists();
    void ControlsEnabled(bool an);
    static bool CheckFileName(const QString& pfad);

public slots:
    void Dateiname_Change();
    void DateiWaehlen_Click();
    void cmdExportieren_Click();
    void cmdAbbrechen_Click();
    void cmdHelp_Click();

protected:
    void done(int ergebnis) override;

private:
    void laden();
    void einstellungenSpeichern();
    ExportOptionen optionen() const;
    QString blattName() const;
    int melden(const QString& text, int stil);

    AppState& app_;
    std::optional<std::pair<int, int>> auswahl_;
    MappenExport export_;
    MappenOberflaeche o_;
    QLineEdit* tabellenBlatt_ = nullptr;
    QCheckBox* ueberschriften_ = nullptr;
    QCheckBox* nurAusgewaehlte_ = nullptr;
};
