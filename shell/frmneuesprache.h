#pragma once

#include "shell/namensdialog.h"

#include <QStringList>

// "Create language": makes an empty language folder in the user path. Accepted means the folder is there
// and LetzteSprache names it; the caller then rebuilds its language list.
class frmNeueSprache : public NamensDialog {
    Q_OBJECT
public:
    // sprachen: the entries of the main window's language list.
    frmNeueSprache(AppState& app, QStringList sprachen, QWidget* parent = nullptr);

public slots:
    void OK_Click() override;

private:
    QStringList sprachen_;
};
