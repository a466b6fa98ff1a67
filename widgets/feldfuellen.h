#pragma once

class QLineEdit;
class QString;

// Puts a text the program gives into a box and shows it from its first character: a box keeps showing the
// end of a text too long for it, which for a name or path hides what tells it apart. When the box later
// gets the focus and selects its whole text, it still shows the start.
void FeldFuellen(QLineEdit* feld, const QString& text);

// Selects the whole text of a box, ready to be typed over, and still shows it from its first character.
void FeldMarkieren(QLineEdit* feld);
