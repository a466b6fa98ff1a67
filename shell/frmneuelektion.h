#pragma once

#include "shell/namensdialog.h"

#include <QStringList>

// "Create unit": makes an empty unit file in the language selected in the main window. Accepted means the
// file is there and LetzteLektion names it; the caller then rebuilds its unit list and loads the unit.
class frmNeueLektion : public NamensDialog {
    Q_OBJECT
public:
    // The dialog closes with this result when the name asks for the acknowledgements instead of a unit.
    static constexpr int Danksagungen = 2;

    // sprache: the selected entry of the main window's language list; lektionen: its unit list.
    frmNeueLektion(AppState& app, QString sprache, QStringList lektionen, QWidget* parent = nullptr);

public slots:
    void OK_Click() override;

private:
    QString sprache_;
    QStringList lektionen_;
};
