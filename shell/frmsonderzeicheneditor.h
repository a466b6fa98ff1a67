#pragma once

#include <QDialog>

class AppState;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Adjust peculiars": edits the one list of special characters the character bars are built from. Opened
// from a bar (SZEditorAufruf and SZAufruferForm set), a save rebuilds that bar at once through its
// ShowSZeichen, called by name. An entry is one character as the user sees it, however it is encoded.
class FrmSonderzeichenEditor : public QDialog {
    Q_OBJECT
public:
    FrmSonderzeichenEditor(AppState& app, QWidget* hauptfenster);

    void LoadList(const QString& zeichen);
    void SaveChanges();
    void SetFonts();

    QStringList eintraege() const;
    bool listeGeaendert() const { return ListeGeaendert_; }

    // Every way of closing asks about unsaved changes first; Cancel there keeps the dialog open.
    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdReset_Click();
    void cmdOK_Click();
    void anhaengen(const QString& zeichen);
    void eingabeBegrenzen();
    bool voll() const;
    void aufruferVergessen();

    AppState& app_;
    QListWidget* SZListe_ = nullptr;
    QLineEdit* txtNew_ = nullptr;
    QPushButton* cmdRemove_ = nullptr;
    bool ListeGeaendert_ = false;
};
