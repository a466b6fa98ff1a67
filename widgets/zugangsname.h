#pragma once

class QLabel;
class QLineEdit;
class QWidget;

// What a screen reader calls a control: the caption the user sees beside it, so that it says what the
// control is for, and never the control's contents alone.

// A label caption becomes the control's buddy (its mnemonic, and the relation a screen reader follows) and
// gives the control its text as the name, mnemonic ampersands taken out.
void NachBeschriftungBenennen(QWidget* feld, QLabel* beschriftung);
// A text box used as a caption gives the control its text as the name, now and after every change; a label
// so named keeps what it shows as its value and description.
void NachBeschriftungBenennen(QWidget* feld, QLineEdit* beschriftung);
// A control with no caption beside it, an icon button for one, is named after its tooltip.
void NachTippBenennen(QWidget* feld);

// A widget that is a window of its own reports itself as one (a frame), not as a part of another window.
// Called first thing in its constructor, before anything asks for its accessible interface.
void AlsFensterMelden(QWidget* fenster);
