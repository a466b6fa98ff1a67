#pragma once

#include <QList>

class QAbstractButton;
class QDialog;
class QWidget;

// For a window that has no cancel button: Escape does nothing there, instead of closing it as a dialog
// otherwise would. Closing stays with the window's own buttons and its close box.
void EscapeOhneWirkung(QDialog* fenster);

// For a window without a default button: Enter presses the button that has the focus and does nothing
// elsewhere (a dialog would otherwise make its first button the default).
void OhneVorgabeknopf(QDialog* fenster);

// A button that does not take Enter itself (a tool button) is pressed by Enter while it has the focus, as
// every button is, instead of passing Enter on to the window's default button.
void EnterDrueckt(QAbstractButton* knopf);

// Tab moves through the controls in this order (and Shift+Tab back).
void TabReihenfolge(const QList<QWidget*>& reihe);

// In each group of options of the window (the radio buttons of one parent, or of one button group) Tab stops
// only at the checked option, so that the focus enters the group there, and a window that opens on the group
// opens on it; the arrow keys still move through the group. Called once the window's options are made.
void FokusAufGewaehlterOption(QWidget* fenster);
