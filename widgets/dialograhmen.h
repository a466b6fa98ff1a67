#pragma once

#include <QtCore/qnamespace.h>

class QDialog;
class QWidget;

// The frame of a dialog of fixed size: its title and the close box, no other buttons.
inline constexpr Qt::WindowFlags FesterDialogRahmen = Qt::Dialog | Qt::CustomizeWindowHint |
                                                      Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                      Qt::MSWindowsFixedSizeDialogHint;

// The frame of a dialog the main window opens: no help, minimize or maximize button, and the main window's
// icon when there is a main window.
void HauptfensterDialogRahmen(QDialog* dialog, const QWidget* hauptfenster);
