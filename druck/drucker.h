#pragma once

#include "druck/druckdokument.h"

#include <functional>

class AppState;
class QPrinter;
class QWidget;

// The program's one printer. The printer chosen in the print dialog stays chosen for the rest of the run.
QPrinter& Drucker();

// Shows the print dialog for Drucker(). Answers the number of copies chosen, or -1 when the dialog was
// cancelled. The printer's own copy count is left at 1: each copy is printed as a document of its own.
// A file is proposed as `dateiname`.pdf in the folder a print last went to, not under the last print's name.
int DruckerDialog(QWidget* parent = nullptr, const QString& dateiname = {});

// Tests answer the print dialog themselves: the function sets up the printer and answers as the dialog
// would. An empty function brings the real dialog back.
void setzeDruckerDialog(std::function<int(QPrinter&)> dialog);

// Prepares the printer for a new job: the program font (the default font when it is gone) and the
// orientation. Size 10 and plain style are where every layout starts (Druckblatt).
void DruckerEinrichten(AppState& app, QPrinter& drucker, bool quer);

// The printable area of the printer's page, in twips.
DruckFlaeche DruckFlaecheVon(const QPrinter& drucker);
