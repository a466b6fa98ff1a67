#pragma once

#include "shell/eigenschaftendialog.h"

// "Properties of the unit": facts about the unit loaded in the main window, and its write protection
// (the file's owner write permission), applied when the dialog closes.
class frmLekEigenschaften : public EigenschaftenDialog {
    Q_OBJECT
public:
    // sprache and lektion: the selected entries of the main window's lists.
    frmLekEigenschaften(AppState& app, const QString& sprache, const QString& lektion,
                        QWidget* parent = nullptr);

public slots:
    void OrdnerOeffnen_Click() override;

protected:
    void Form_Unload() override;

private:
    void Form_Load(const QString& sprache, const QString& lektion);
};
