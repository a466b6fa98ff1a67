#pragma once

class QLabel;
class QLineEdit;
class QString;
class QWidget;

// What a screen reader calls a control: the caption the user sees beside it, so that it says what the
// control is for, and never the control's contents alone.

// A label caption becomes the control's buddy (its mnemonic, and the relation a screen reader follows) and
// gives the control its text as the name, mnemonic ampersands taken out. A combo box keeps that name and
// tells its current item as its value and as its text, which is where a screen reader on Linux reads the item
// (Qt's own gives the item there as the name, so that the caption would be lost).
void NachBeschriftungBenennen(QWidget* feld, QLabel* beschriftung);
// A text box used as a caption gives the control its text as the name, now and after every change; a label
// so named keeps what it shows as its value and description.
void NachBeschriftungBenennen(QWidget* feld, QLineEdit* beschriftung);
// A control with no caption beside it, called by what it is for; a combo box as above.
void OhneBeschriftungBenennen(QWidget* feld, const QString& name);
// A control with no caption beside it, an icon button for one, is named after its tooltip, now and whenever
// the tooltip changes.
void NachTippBenennen(QWidget* feld);

// A read-only box that serves as a caption reports itself as static text that reads its own text, not as an
// edit field without a name.
void AlsBeschriftungMelden(QLineEdit* feld);

// A widget that is a window of its own reports itself as one (a frame), not as a part of another window.
// Called first thing in its constructor, before anything asks for its accessible interface.
void AlsFensterMelden(QWidget* fenster);
// A popup that explains something reports itself as a notification, named by its accessible name, so that a
// screen reader reads it with its text as it is shown. Qt lists no popup among the application's windows:
// while shown, the explanation is the application's child after them, and a screen reader is told of it as
// of a child made, and of one gone as it hides. Called first thing in its constructor.
void AlsErklaerungMelden(QWidget* fenster);
