#pragma once

#include "words/vokabeldisplaylogik.h"
#include "words/vokabeldisplayoberflaeche.h"

#include <QDialog>

class AppState;
class VokabelGitter;

// "Word Display": the loaded unit as a table, one row per word. From it the user opens the word editor at a
// word, exports and imports words, selects rows, deletes them or exchanges their meanings (both saved at
// once), reloads the unit and prints it.
class FrmVokabelDisplay : public QDialog {
    Q_OBJECT
public:
    explicit FrmVokabelDisplay(AppState& app, QWidget* parent = nullptr);

    VokabelGitter* gitter() const { return o_.gitter; }

    // The selected rows, as the export reads them: the grid row where the selection starts and the row it
    // reaches, in either order; row i shows word i, 0 means no word.
    int Row() const;
    int RowSel() const;

    void LektionDrucken();
    void SetCols();
    void SetFonts();
    // A right click on grid row r: selects that row unless r lies inside a selection of several rows.
    void SelCell(int r);

public slots:
    // Rebuilds the whole table from the word table as it stands; the editor and the import call it after
    // they changed the unit. Changes no word and leaves the current word alone; the grid's current row
    // becomes the last one.
    void Aktualisiere_Display();

    void Aktualisieren_Click();
    void Vokabeln_aendern_Click();
    void PMnu_Vokabeln_exportieren_Click();
    void PMnu_Vokabeln_importieren_Click();
    void PMnu_Alle_auswaehlen_Click();
    void PMnu_Vokabeln_loeschen_Click();
    void PMnu_Bedeutungen_tauschen_Click();

signals:
    // The window wants the word editor; AktuelleVokabel and EditorVonDisplay are set.
    void editorGewuenscht();
    // The window wants the export or the import dialog; ExportVonDisplay is set.
    void exportGewuenscht();
    void importGewuenscht();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void verbinden();
    void einstellungenLaden();
    void einstellungenSpeichern() const;
    void optionGeklickt();
    void menueFreigeben();
    void menueZeigen(const QPoint& global);
    void befehl(DisplayBefehl befehl);
    bool tasteVerarbeiten(QKeyEvent* e);
    void aenderungSpeichern(const Wortstand& vorher, const QString& titel);
    int meldung(const QString& text, int stil, const QString& titel);

    AppState& app_;
    VokabelDisplayOberflaeche o_;
    bool laden_ = true; // option clicks during the load do not fill the table
    bool geschlossen_ = false;
};
