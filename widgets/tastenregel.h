#pragma once

#include <QList>

class QDialog;
class QWidget;

// For a window that has no cancel button: Escape does nothing there, instead of closing it as a dialog
// otherwise would. Closing stays with the window's own buttons and its close box.
void EscapeOhneWirkung(QDialog* fenster);

// For a window without a default button: Enter presses the button that has the focus and does nothing
// elsewhere (a dialog would otherwise make its first button the default).
void OhneVorgabeknopf(QDialog* fenster);

// Tab moves through the controls in this order (and Shift+Tab back).
void TabReihenfolge(const QList<QWidget*>& reihe);
