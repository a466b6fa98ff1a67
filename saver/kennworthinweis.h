#pragma once

#include <QMessageBox>
#include <memory>

// The answer to the password switch: this screensaver sets no password.
std::unique_ptr<QMessageBox> KennwortHinweisErzeugen();
void KennwortHinweis();
