/*
 * Adjusts the frame flags and icon of dialogs opened from the main window.
 */
#include "widgets/dialograhmen.h"

#include <QDialog>

void HauptfensterDialogRahmen(QDialog* dialog, const QWidget* hauptfenster) {
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    // Without a main window the dialog keeps its own icon.
    if (hauptfenster)
        dialog->setWindowIcon(hauptfenster->windowIcon());
}
