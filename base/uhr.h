#pragma once

#include <QDateTime>
#include <functional>

// "Now" for every routine that dates something; tests fix it.
QDateTime Jetzt();
void setzeUhr(std::function<QDateTime()> uhr); // empty function restores the system clock
