#pragma once

#include "shell/umbenennendialog.h"

// "Rename language": gives the selected language folder a new name. Accepted means it was renamed and
// LetzteSprache names it; the caller then rebuilds its language list.
class frmSpracheBearbeiten : public UmbenennenDialog {
    Q_OBJECT
public:
    // sprachen: the entries of the main window's language list; sprache: its selected entry.
    frmSpracheBearbeiten(AppState& app, QStringList sprachen, QString sprache, QWidget* parent = nullptr);
};
