#pragma once

#include <QString>
#include <functional>

class QWidget;

// The file chooser of the export (save) and import (open) dialogs.
struct MappenDateiWunsch {
    bool speichern = false; // save chooser; otherwise an existing file is chosen
    QString titel;
    QString filter;
    QString startname;
};

// The chosen path, "" when the user cancelled. The save chooser does not ask about overwriting: the
// export asks its own question.
QString MappenDateiWaehlen(QWidget* fenster, const MappenDateiWunsch& wunsch);

// Tests answer in place of the chooser.
void setzeMappenDateiWahl(std::function<QString(const MappenDateiWunsch&)> wahl); // empty: the chooser
