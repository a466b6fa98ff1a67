#pragma once

#include <QDialog>

class AppState;
class QCheckBox;
class QLineEdit;

// Asks for the name of the person using the program; the name goes into every protocol entry and into the
// main window's caption.
class FrmLogin : public QDialog {
    Q_OBJECT
public:
    FrmLogin(AppState& app, QWidget* hauptfenster, QWidget* owner);

    void done(int r) override;

private:
    void cmdOK_Click();
    void Benutzernamenabfrage_immer_Click();

    AppState& app_;
    QWidget* hauptfenster_ = nullptr;
    QLineEdit* txtUserName_ = nullptr;
    QCheckBox* immer_ = nullptr;
};
