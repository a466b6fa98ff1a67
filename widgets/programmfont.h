#pragma once

#include <QString>
#include <initializer_list>

class AppState;
class QWidget;

// The program font that word texts are shown, typed and printed in. When the chosen font is gone it falls
// back to the default font for the rest of the run. Answers the family to use.
QString ProgrammFontPruefen(AppState& app);

// Puts the program font on the given controls, keeping each control's own size and style.
void ProgrammFontAnwenden(AppState& app, std::initializer_list<QWidget*> steuerelemente);
