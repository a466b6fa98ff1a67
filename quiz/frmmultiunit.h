#pragma once

#include <QDialog>
#include <QStringList>

class AppState;
class LektionenListe;
class QLabel;
class QPushButton;

// "Multi Unit Selection": the user moves units of the current language into the chosen list, in the
// order the quiz loads them. Continue loads them into the one word table and closes accepted, with
// MultiUnitAbfrage set: the caller then starts the quiz. Every other way out restores the single unit.
class FrmMultiUnit : public QDialog {
    Q_OBJECT
public:
    // lektionen: the units of the main window's unit list, in its order.
    FrmMultiUnit(AppState& app, const QStringList& lektionen, QWidget* parent = nullptr);

    void Lade_lektionen(const QStringList& lektionen);
    void AddUnits(bool alle);
    void RemoveUnits(bool alle);
    void RefreshButtons();
    void Weiter_Click();
    void Abbrechen_Click();

    // A drag begins in one of the lists; a drop decides by where the drag began.
    void ziehenBeginnt(bool vonVorhanden);
    void abgelegtAufGewaehlte();
    void abgelegtZumEntfernen();

    bool abgebrochen() const { return Abgebrochen_; }
    QStringList gewaehlteLektionen() const;

    void done(int ergebnis) override;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void aufbauen();
    void alleAbwaehlen();
    void gewaehlteSetzen(const QStringList& namen);
    void nachVerschieben();
    void meldung(const QString& text, int stil);

    AppState& st_;
    bool Abgebrochen_ = true;
    bool DragVonVorhanden_ = false;
    LektionenListe* VorhandeneLektionen_ = nullptr;
    LektionenListe* AusgewaehlteLektionen_ = nullptr;
    QPushButton* Hinzufuegen_ = nullptr;
    QPushButton* cmdAlleHin_ = nullptr;
    QPushButton* Entfernen_ = nullptr;
    QPushButton* cmdAlleEnt_ = nullptr;
    QPushButton* Weiter_ = nullptr;
    QLabel* gew_Lektionen_ = nullptr;
};
