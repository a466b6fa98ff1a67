#pragma once

#include "words/editorlogik.h"
#include "words/editoroberflaeche.h"

#include <QDialog>

class AppState;
class QLineEdit;
class QPushButton;

// "Word Editor": enters, changes and deletes the words of the loaded unit, pages through them and saves the
// unit. It works on the shared word table; nothing reaches the file before a save.
class frmEditor : public QDialog {
    Q_OBJECT
public:
    explicit frmEditor(AppState& app, QWidget* parent = nullptr);

    const EditorLogik& logik() const { return logik_; }
    QString statusText() const;

    // Commits the three fields to the current word, or adds them as a new one in add mode.
    bool Vokabeln_aendern();
    void SpringenSteuerung(bool springen);
    void EditNeueVokabelSub(bool neu);
    void SetFonts();
    // Builds or hides the special-character bar and fits the height; the special-character editor calls
    // it by name after the characters changed.
    Q_INVOKABLE void ShowSZeichen(bool show);

public slots:
    void Aendern_Click();
    void Vokabel_loeschen_Click();
    void Eingabe_Zurueck_Click();
    void Eingabe_Vor_Click();
    void Speichern_Click();
    void cmdHelp_Click();

signals:
    // A save succeeded while the editor was opened from the unit table.
    void displayAktualisieren();
    // The special-character bar asks for its editor; SZEditorAufruf and SZAufruferForm are set.
    void sonderzeichenEditorGewuenscht();
    void gepiept();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void verbinden();
    void laden();
    void Aktualisiere_Eingabe();
    void ersteFeldFokus();
    void piep();
    int frage(const QString& text, int stil);
    bool uebernahmeFrage(bool& hinzugefuegt);
    bool speichern();
    bool schliessenErlaubt();
    bool tasteVerarbeiten(QKeyEvent* e);
    void schrittAusfuehren(const EditorLogik::Schritt& s);
    void sonderzeichenKlick(const QString& zeichen);
    void sonderzeichenEditor();
    QLineEdit* feld(int nummer) const;
    static bool bereit(const QWidget* w);

    AppState& app_;
    EditorLogik logik_;

    EditorOberflaeche o_;
    bool geschlossen_ = false;
};
