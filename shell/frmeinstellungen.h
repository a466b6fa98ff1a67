#pragma once

#include <QDialog>
#include <array>

class AppState;
class FrmVokabelTrainer;
class KlickBild;
class QCheckBox;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLineEdit;
class QRadioButton;
class QTabWidget;

// The tab that Ctrl+Tab selects after the given one (tabs counted from 1): the next, after the last the
// first.
int NaechsteKarte(int karte, int anzahl);

// "Settings": the quiz options, the word editor's input order, the word display's and the word search's
// own keys, the start-up dialogs, the user path and the background colour. The controls hold the edited
// values until OK; nothing is copied.
class FrmEinstellungen : public QDialog {
    Q_OBJECT
public:
    static constexpr int AnzahlKarten = 5;

    // hauptfenster: whose work area takes the committed colour and whose lists follow a new user path.
    FrmEinstellungen(AppState& app, FrmVokabelTrainer* hauptfenster);

    // Commits the pending colour: stored, and put on the main window's work area.
    void farbe_uebernehmen();

    void done(int r) override;
    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QFrame* seite(int index);
    void aufbauenAbfrage(QFrame* seite);
    void aufbauenEditor(QFrame* seite);
    void aufbauenDisplay(QFrame* seite);
    void aufbauenSuche(QFrame* seite);
    void aufbauenAllgemein(QFrame* seite);
    void Form_Load();
    bool Form_KeyDown(const QKeyEvent* e);
    void cmdOK_Click();
    void OrdnerWaehlen_Click();
    void cmdResetUserPath_Click();
    void Farbe_Veraendern_Click();
    void vorschauFaerben(qint32 farbe);

    AppState& app_;
    FrmVokabelTrainer* hauptfenster_ = nullptr;
    QTabWidget* tbsOptions_ = nullptr;

    std::array<QRadioButton*, 3> AbgefragteBedeutung_{};
    QCheckBox* AHilfeAnzeigen_ = nullptr;
    QCheckBox* AbfrageEinstellungenZeigen_ = nullptr;
    QCheckBox* AnmerkungenAnzeigenBeiAbfrage_ = nullptr;
    QCheckBox* Beep1_ = nullptr;
    QCheckBox* Resultanzeigen_ = nullptr;
    std::array<QRadioButton*, 2> Abfrageart_{};
    std::array<QRadioButton*, 2> Eingabereihenfolge_{};
    QComboBox* Anzeigereihenfolge_ = nullptr;
    QCheckBox* AnmerkungenAnzeigen_ = nullptr;
    std::array<QRadioButton*, 2> Wo_Suchen_{};
    QCheckBox* VokabelanfangIstSuchtext_ = nullptr;
    QCheckBox* Suchen_in_FB_ = nullptr;
    QCheckBox* Suchen_in_DB_ = nullptr;
    QCheckBox* Suchen_in_Anmerkung_ = nullptr;
    QLineEdit* txtUserPath_ = nullptr;
    QCheckBox* ShowTips_ = nullptr;
    QCheckBox* Benutzernamenabfrage_immer_ = nullptr;
    KlickBild* Anzeige_Hintergrundfarbe_ = nullptr;
};
