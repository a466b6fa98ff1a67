#pragma once

#include <QString>

// True when the font family is installed. The printer has no font list of its own here, so the
// printer half of the test answers from the same list.
bool SchriftartVorhanden(const QString& name, bool nurBildschirm);

// True when at least one printer is installed. Qt's print-to-PDF destination counts as one, so a machine
// without a printer can still save a print as a file.
bool DruckerVorhanden();
