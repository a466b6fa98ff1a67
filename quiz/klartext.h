#pragma once

#include <QString>

// A tooltip that shows a word exactly as written: text that looks like markup is escaped, so that a word
// such as "<b>" never renders as rich text.
QString KlartextTipp(const QString& text);
