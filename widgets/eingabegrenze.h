#pragma once

#include <QString>

class QLineEdit;

// Limits what the user types into the box to `grenze` characters; 0 or less means no limit. A longer text
// that the program puts in with TextZeigen (a stored name or word) is shown whole, and typing may bring it
// back to its length but never past it; once the text fits the limit, the limit holds again. TextZeigen
// shows the text from its start.
void EingabeBegrenzen(QLineEdit* feld, int grenze);
void TextZeigen(QLineEdit* feld, const QString& text);
