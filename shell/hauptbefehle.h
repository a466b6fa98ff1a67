#pragma once

#include <QObject>

class FrmVokabelTrainer;
class AppState;

// The main window's commands, one slot each: the gate first (a unit or language listed, enough words), then
// the window or core routine that does the work. Menu items, popup items, buttons and toolbar buttons that
// run the same command call the same slot.
class Hauptbefehle : public QObject {
    Q_OBJECT
public:
    explicit Hauptbefehle(FrmVokabelTrainer& fenster);

public slots:
    // Words.
    void Abfragen_Click();
    void Abfragen1_Click(); // menu and popup item: only while the quiz button is enabled
    void MultiUnit_AbfrageButton_Click();
    void Vokabeln_Editieren_Click();
    void Vokabel_Anzeige_Click();
    void mnu_Abspielen_Click();
    void Vokabel_Suchen_Click();
    void Importieren_Click();
    void Exportieren_Click();

    // File.
    void LekSafe_Click();
    void SprSafe_Click();
    void ProtokollShow1_Click();
    void AndererBenutzer_Click();
    void Exit_Click();

    // Language.
    void Neue_Sprache_Click();
    void Sprache_bearbeiten_Click();
    void Sprache_loeschen_Click();
    void mnu_SprAkt_Click();
    void Spr_Info_Click();

    // Unit.
    void Neue_Lektion_Click();
    void Lektion_bearbeiten_Click();
    void Lektion_loeschen_Click();
    void mnu_LekAkt_Click();
    void mnu_Lek_RESET_Click();
    void Lek_Info_Click();

    // Extras and help.
    void mnu_EditSonderzeichen_Click();
    void mnu_ChangeFont_Click();
    void Change_Backcolor_PM_Click();
    void mnu_Einstellungen_Click();
    void mnu_SearchForUpdate_Click();
    void Help_Click();
    void Tips_Click();
    void Homepage_Click();
    void Info_Click();

    // Toolbar button by its 1-based index (3 and 8 are separators).
    void Toolbar_ButtonClick(int index);

private:
    bool lektionGelistet() const;
    bool spracheGelistet() const;
    void keineLektion() const;
    void keineSprache() const;
    bool aktiv(const char* name) const;

    FrmVokabelTrainer& fenster_;
    AppState& app_;
};
