/*
 * Holds a pointer to every control the word editor reads or changes. aufbauen creates them all as
 * children of the given dialog, so until it runs every pointer is null. The private helpers each
 * build one part and return its layout for aufbauen to place.
 */
#pragma once

class KlickBild;
class QDialog;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QWidget;
class SonderzeichenRahmen;

// The word editor's controls, under their design names, laid out on the window.
struct EditorOberflaeche {
    void aufbauen(QDialog* fenster);

    // This is the parent of the fields, buttons and counters. The bar frame and status bar hang on
    // the dialog itself.
    QWidget* inhalt = nullptr;
    QLabel* name1 = nullptr; // captions of the two word fields
    QLabel* name2 = nullptr;
    QLineEdit* aFeld = nullptr;
    QLineEdit* bFeld = nullptr;
    QLineEdit* zusatzFeld = nullptr;
    QFrame* rahmenVeraendern = nullptr;
    QFrame* rahmenHinzufuegen = nullptr;
    QLabel* vokabelNr = nullptr;
    QLabel* vokabelnGesamt = nullptr;
    QLabel* neueVokabelNr = nullptr;
    QPushButton* aendern = nullptr;
    QPushButton* loeschen = nullptr;
    QPushButton* zurueck = nullptr;
    QPushButton* vor = nullptr;
    QPushButton* speichern = nullptr;
    QPushButton* beenden = nullptr;
    QPushButton* hilfe = nullptr;
    SonderzeichenRahmen* szRahmen = nullptr;
    KlickBild* szSchalter = nullptr;
    QStatusBar* statusBar = nullptr;
    QLabel* statusPanel = nullptr;

private:
    QGridLayout* felderAufbauen();
    QHBoxLayout* zaehlerAufbauen();
    QVBoxLayout* knoepfeAufbauen();
};
