#pragma once

#include <array>

class KlickBild;
class QAction;
class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableWidget;
class QWidget;
class SonderzeichenRahmen;

// The word search's controls, under their design names, laid out on the window.
struct VokabelSucheOberflaeche {
    void aufbauen(QDialog* fenster);

    QWidget* inhalt = nullptr;
    QLineEdit* suchtext = nullptr; // Suchtext_Feld
    QPushButton* suchen = nullptr;
    QPushButton* esc = nullptr;
    QPushButton* drucken = nullptr; // Suchen_Print
    QGroupBox* einstellungen = nullptr;
    QCheckBox* wortanfang = nullptr;         // VokabelanfangIstSuchtext
    QCheckBox* inFremdwort = nullptr;        // Suchen_in_FB
    QCheckBox* inDeutsch = nullptr;          // Suchen_in_DB
    QCheckBox* inAnmerkung = nullptr;        // Suchen_in_Anmerkung
    std::array<QRadioButton*, 2> woSuchen{}; // Wo_Suchen 0: all units, 1: the selected unit
    QTableWidget* ergebnis = nullptr;        // Suchergebnis
    SonderzeichenRahmen* szRahmen = nullptr;
    KlickBild* szSchalter = nullptr;
    QStatusBar* statusBar = nullptr; // VokSuche_StatusBar
    QLabel* statusPanel = nullptr;   // its panel 1

    QMenu* pmnu = nullptr;
    QAction* pmnuSuchen = nullptr;
    QAction* pmnuKopieren = nullptr;
    QAction* pmnuLektion = nullptr;
    QAction* pmnuDrucken = nullptr;

private:
    QWidget* kopfAufbauen(QDialog* fenster);
    QGroupBox* optionenAufbauen();
    void ergebnisAufbauen();
    void menueAufbauen(QDialog* fenster);
};
