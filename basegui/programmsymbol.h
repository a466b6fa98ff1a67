#pragma once

#include <QIcon>
#include <QString>

// The program's icon, as its menu entries show it.
QIcon ProgrammSymbol();

// The width in pixels a window needs for its title bar to show the whole title: the title in a bold font,
// with room for the window manager's icon and buttons.
int TitelBreite(const QString& titel);
