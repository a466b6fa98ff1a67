#pragma once

#include <QString>
#include <QStringList>

// The family a font entry of the system's list names, without the foundry that the list adds in brackets
// when several foundries make a family ("C059 [urw]" is "C059"): the name a QFont asks for and resolves.
QString Schriftfamilie(const QString& eintrag);

// The installed font families, each once by its family name, in the system's order.
QStringList Schriftfamilien();

// True when the font family is installed. The printer has no font list of its own here, so the
// printer half of the test answers from the same list.
bool SchriftartVorhanden(const QString& name, bool nurBildschirm);

// True when at least one printer is installed. Qt's print-to-PDF destination counts as one, so a machine
// without a printer can still save a print as a file.
bool DruckerVorhanden();
