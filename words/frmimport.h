#pragma once

#include "words/mappenimport.h"
#include "words/mappenoberflaeche.h"

#include <QDialog>

class AppState;
class QCheckBox;
class QComboBox;

// "Word Import": appends the word pairs of one worksheet of a workbook to the loaded unit and saves it.
class frmImport : public QDialog {
    Q_OBJECT
public:
    explicit frmImport(AppState& app, QWidget* parent = nullptr);

    // The workbook connection, as the commands that open the dialog and its controls call it.
    bool OpenExcel() { return import_.OpenExcel(); }
    bool OpenExcelFile(const QString& pfad) { return import_.OpenExcelFile(pfad); }
    bool SelectWorksheet(const QString& name) { return import_.SelectWorksheet(name); }
    bool CloseWorksheet() { return import_.CloseWorksheet(); }
    bool CloseFile() { return import_.CloseFile(); }
    bool CloseExcelAndFile() { return import_.CloseExcelAndFile(); }
    bool ImportFromExcel(const QString& blatt);

    void GenerateLists();
    bool GenerateWorksheetList(bool geoeffnet);
    void ControlsEnabled(bool an, bool dateiAn);
    static bool CheckFileName(const QString& pfad);

    // Refills the unit table after words were added, when the dialog was opened from it.
    void setzeDisplayAktualisieren(std::function<void()> f) { import_.displayAktualisieren = std::move(f); }

public slots:
    void Dateiname_Change();
    void DateiWaehlen_Click();
    void cmdImportieren_Click();
    void cmdAbbrechen_Click();
    void cmdHelp_Click();

protected:
    void done(int ergebnis) override;

private:
    void laden();
    void einstellungenSpeichern();
    ImportOptionen optionen() const;

    AppState& app_;
    MappenImport import_;
    MappenOberflaeche o_;
    QComboBox* tabellenBlatt_ = nullptr;
    QCheckBox* ersteZeileIgnorieren_ = nullptr;
};
