#pragma once

#include <QString>

class QApplication;

// Runs what the command line asks for and returns the program's exit code.
int SchonerStarten(QApplication& app, const QString& befehlszeile);
