#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's own pictures (toolbar, menus, headers, status), by name.
QIcon Symbol(const QString& name);
QPixmap SymbolBild(const QString& name, int groesse);
