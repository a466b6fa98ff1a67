#pragma once

#include <QDialog>

class AppState;
class QLineEdit;

// "Save language": copies the selected language folder, with its units and sub-folders, into a backup
// folder the user chooses, and remembers that folder after a successful copy. An existing copy is updated
// after a Yes, never while it is write-protected.
class frmSpracheSichern : public QDialog {
    Q_OBJECT
public:
    // sprache: the selected entry of the main window's language list; lektionen: its unit count.
    frmSpracheSichern(AppState& app, QString sprache, int lektionen, QWidget* parent = nullptr);

public slots:
    void OrdnerWaehlen_Click();
    void OKButton_Click();
    void CancelButton_Click();
    void cmdHelp_Click();
    void SaveLastFolder();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();
    int melden(const QString& text, int stil);

    AppState& app_;
    QString sprache_;
    int lektionen_ = 0;
    QString LetzterOrdner_;
    QLineEdit* SprachenName_ = nullptr;
    QLineEdit* SicherungsOrt_ = nullptr;
};
