#pragma once

#include <QString>

// A tooltip that shows a word exactly as written: text that looks like markup is escaped, so that a word
// such as "<b>" never renders as rich text. A word too long for a tooltip's line may break anywhere, so
// that the tip wraps and stays on the screen; the text itself keeps every character and no other.
QString KlartextTipp(const QString& text);
