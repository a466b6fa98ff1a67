#pragma once

#include <QDialog>

class AppState;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The shared frame of the dialogs that ask for one new name: header band, "Name:" field, OK and Cancel.
// Each refusal leaves the dialog open with the typed name as it was.
class NamensDialog : public QDialog {
    Q_OBJECT
public:
    QLineEdit* feld() const { return feld_; }

public slots:
    virtual void OK_Click() = 0;
    void Abbrechen_Click() { reject(); }

protected:
    NamensDialog(AppState& app, const QString& titel, const QString& info, const QString& feldName,
                 int maxLaenge, QWidget* parent);

    // The rename dialogs: the old name above the new one, which starts as the old name wholly selected,
    // and "Exit" as the cancel button's name.
    void alterNameZeigen(const QString& altFeldName, const QString& alterName);

    void melden(const QString& text, int stil);
    void showEvent(QShowEvent* e) override;

    AppState& app_;

private:
    QString titel_;
    QGridLayout* zeilen_ = nullptr;
    QLabel* label_ = nullptr;
    QLineEdit* feld_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
};

// True when the folder holds an entry of that name in any letter case: two languages or units whose names
// differ only in case would be mistaken for each other in the lists.
bool eintragVorhanden(const QString& ordner, const QString& name);

// True when another entry than `alt` in the folder already has the name `neu`: in any letter case, or,
// when only the letter case changes, exactly that name. Renaming onto it would lose one of the two.
bool zielBelegt(const QString& ordner, const QString& alt, const QString& neu);
