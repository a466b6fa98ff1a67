#pragma once

class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class VokabelGitter;

// The unit table's controls, under their design names, laid out on the window.
struct VokabelDisplayOberflaeche {
    void aufbauen(QDialog* fenster);

    // Shows the strip's picture only where it leaves room after the annotation check box.
    void bildPlatzPruefen();

    QFrame* infoStreifen = nullptr; // frmInfoAndSettings
    QComboBox* reihenfolge = nullptr;
    QCheckBox* anmerkungen = nullptr;
    QLabel* anzahl = nullptr;
    QLabel* bild = nullptr;
    VokabelGitter* gitter = nullptr;
    QPushButton* aktualisieren = nullptr;
    QPushButton* drucken = nullptr;
    QPushButton* aendern = nullptr;
    QPushButton* beenden = nullptr;

    QMenu* menue = nullptr; // PMnu
    QAction* tabelleAktualisieren = nullptr;
    QAction* importieren = nullptr;
    QAction* exportieren = nullptr;
    QAction* alleAuswaehlen = nullptr;
    QAction* editieren = nullptr;
    QAction* loeschen = nullptr;
    QAction* tauschen = nullptr;
    QAction* lektionDrucken = nullptr;

private:
    void streifenAufbauen(QDialog* fenster);
    void menueAufbauen(QDialog* fenster);
};
