#pragma once

#include "shell/eigenschaftendialog.h"

// "Properties of the language": facts about the selected language and its write protection (a mark on
// its folder that guards it against the program's own rename and delete), applied when the dialog closes.
class frmSprEigenschaften : public EigenschaftenDialog {
    Q_OBJECT
public:
    // sprache: the selected entry of the main window's language list; lektionen: its unit count.
    frmSprEigenschaften(AppState& app, QString sprache, int lektionen, QWidget* parent = nullptr);

public slots:
    void OrdnerOeffnen_Click() override;

protected:
    void Form_Unload() override;

private:
    void Form_Load(int lektionen);
    QString ordner() const;

    QString sprache_;
};
