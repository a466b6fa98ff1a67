/*
 * Keeps one flag, set by vermerken when a test function skips, that turns QtTest's success into
 * the skip code. A program that can't run at all skips, or fails under CI.
 */
#include "testausgang.h"

#include <cstdio>

namespace {
bool uebersprungen = false;
}

namespace Testausgang {

void vermerken() {
    uebersprungen = true;
}

bool unterCi() {
    return qEnvironmentVariable("CI").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

int ergebnis(int qtest) {
    // A nonzero code, meaning a failure, wins over any skip.
    return qtest == 0 && uebersprungen ? Uebersprungen : qtest;
}

int nichtsLauffaehig(const QString& grund, bool installiert) {
    if (installiert && unterCi()) {
        std::fprintf(stderr, "FAIL: %s, under CI, where the setup installs it\n", qPrintable(grund));
        return 1;
    }
    std::fprintf(stderr, "SKIP: %s\n", qPrintable(grund));
    return Uebersprungen;
}

} // namespace Testausgang
