#pragma once

#include <QDialog>
#include <QStringList>

class AppState;
class QComboBox;
class QLineEdit;

// The fonts the program font can be chosen from: the installed families that are usable on the screen and
// on the printer, each once by its family name, sorted by name as the list shows them.
QStringList WaehlbareSchriften();

// "Choose font": the program font that word texts are shown, typed and printed in.
class FrmFont : public QDialog {
    Q_OBJECT
public:
    FrmFont(AppState& app, QWidget* hauptfenster);

    void GetAllFonts();
    void SetFont();
    void TakeFont(const QString& name);

private:
    void cmdOK_Click();

    AppState& app_;
    QComboBox* FontsList_ = nullptr;
    QLineEdit* TextFeld_ = nullptr;
};
