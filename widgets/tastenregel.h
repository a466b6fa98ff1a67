#pragma once

#include <QList>

class QDialog;
class QWidget;

// For a window that has no cancel button: Escape does nothing there, instead of closing it as a dialog
// otherwise would. Closing stays with the window's own buttons and its close box.
void EscapeOhneWirkung(QDialog* fenster);

// Tab moves through the controls in this order (and Shift+Tab back).
void TabReihenfolge(const QList<QWidget*>& reihe);
