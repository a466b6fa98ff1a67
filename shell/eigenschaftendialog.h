#pragma once

#include <QDialog>

class AppState;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

// The frame of the two properties dialogs: the name in a white header band, label and value rows, the
// write-protection check box, a button that opens a folder and Exit, which Enter and Escape both press.
// The check box is applied whenever the dialog closes, however it closes.
class EigenschaftenDialog : public QDialog {
    Q_OBJECT
public:
    QCheckBox* schutz() const { return schutz_; }

public slots:
    virtual void OrdnerOeffnen_Click() = 0;

protected:
    // nameFeld: the header's name box, showing `design` until it is filled.
    EigenschaftenDialog(AppState& app, const QString& titel, const char* nameFeld, const QString& design,
                        const QString& nameTipp, QWidget* parent);

    // A row showing "<N/A>" until it is filled: a label value, or a locked text box.
    QLabel* zeile(const char* labelName, const QString& label, const char* name, const QString& tipp);
    QLineEdit* textZeile(const char* labelName, const QString& label, const char* name,
                         const QString& tipp = QString());
    // The check box, the folder button and Exit, below the rows.
    void abschliessen(const QString& schutzName, const QString& schutzText, const QString& schutzTipp,
                      const QString& ordnerTipp, const char* exitName);

    QLineEdit* name() const { return name_; }
    // Opens the folder in the file browser; tells the user when nothing could open it.
    void ordnerZeigen(const QString& ordner);

    // The check box's state goes to the disk here.
    virtual void Form_Unload() = 0;
    void done(int r) override;
    void showEvent(QShowEvent* e) override;

    AppState& app_;

private:
    QLineEdit* name_ = nullptr;
    QGridLayout* zeilen_ = nullptr;
    QVBoxLayout* inhalt_ = nullptr;
    QCheckBox* schutz_ = nullptr;
    bool entladen_ = false;
};
