#pragma once

#include "shell/umbenennendialog.h"

// "Rename the unit": gives the loaded unit's file a new name in the selected language. Accepted means it
// was renamed and LetzteLektion names it; the caller then rebuilds its unit list, which loads the unit
// from its new path.
class frmLektionBearbeiten : public UmbenennenDialog {
    Q_OBJECT
public:
    // sprache: the selected language; lektionen: the main window's unit list; lektion: its selected entry.
    frmLektionBearbeiten(AppState& app, const QString& sprache, QStringList lektionen, QString lektion,
                         QWidget* parent = nullptr);
};
