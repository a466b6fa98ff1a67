#pragma once

#include <QString>

class AppState;

// Makes name the program font when it is installed; otherwise DefaultFont, answering false.
bool SchriftartSetzen(AppState& st, const QString& name);
