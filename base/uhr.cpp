/*
 * A settable clock: Jetzt asks the installed function, or the system clock while none is
 * installed.
 */
#include "base/uhr.h"

namespace {
std::function<QDateTime()>& uhrQuelle() {
    static std::function<QDateTime()> u;
    return u;
}
} // namespace

QDateTime Jetzt() {
    return uhrQuelle() ? uhrQuelle()() : QDateTime::currentDateTime();
}

void setzeUhr(std::function<QDateTime()> uhr) {
    uhrQuelle() = std::move(uhr);
}
