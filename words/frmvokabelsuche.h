#pragma once

#include "words/vokabelsucheoberflaeche.h"

#include <QDialog>

class AppState;
class QComboBox;

// "Word Search": looks for a text in the words of every unit of the current language, or of the current
// unit, and shows the hits; from a hit the user makes its unit the main window's current one, copies the
// table or prints it. `lektionen` is the main window's unit list: the search reads its units and selects
// one in it, which loads that unit as the user's own choice would.
class FrmVokabelSuche : public QDialog {
    Q_OBJECT
public:
    FrmVokabelSuche(AppState& app, QComboBox* lektionen, QWidget* parent = nullptr);
    ~FrmVokabelSuche() override;

    void SucheFunktion();
    void Suchergebnis_aktualisieren();
    // Makes the unit of the current hit row the main window's current unit, after asking.
    void LektionAuswaehlen();
    void Suchen_Print_Click();
    void tabelleKopieren();
    // Before the popup menu opens at `pos` (viewport coordinates of the grid): a right click inside a
    // selection of several rows keeps it, elsewhere the clicked row alone is selected.
    void SelCell(const QPoint& pos);
    void SetFonts();
    // Builds or hides the special-character bar and fits the height; the special-character editor calls
    // it by name after the characters changed.
    Q_INVOKABLE void ShowSZeichen(bool show);

    // Text and scope (true: all units) of the last search, as the print reads them.
    const QString& letzterSuchtext() const { return letzterSuchtext_; }
    bool letzterSuchortAlle() const { return letzterSuchortAlle_; }
    QString statusText() const;

signals:
    // The special-character bar asks for its editor; SZEditorAufruf and SZAufruferForm are set.
    void sonderzeichenEditorGewuenscht();

public slots:
    void done(int ergebnis) override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void laden();
    void verbinden();
    void optionenLaden();
    void optionenVerbinden();
    void ergebnisVorbereiten();
    void suchenIn(const QString& text);
    bool taste(QKeyEvent* e, QObject* ziel);
    void PMnu_Click();
    void sonderzeichenKlick(const QString& zeichen);
    void sonderzeichenEditor();
    QString sprache() const;
    QString aktuelleLektion() const;
    static bool bereit(const QWidget* w);

    AppState& app_;
    QComboBox* lektionen_ = nullptr;
    VokabelSucheOberflaeche o_;
    QString letzterSuchtext_;
    bool letzterSuchortAlle_ = true;
};
