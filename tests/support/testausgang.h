#pragma once

#include <QTest>

// A test that can't run on this machine (a tool, a right or a file system feature is missing) is a skip,
// and CTest must show it as one: the program then ends with `Testausgang::Uebersprungen`, which the test's
// SKIP_RETURN_CODE names, unless something failed. What the setup installs for the tests (Xvfb, openbox,
// gnumeric, python3) is there under CI (CI=true), so a test that finds it missing there fails instead.
namespace Testausgang {

// Past QtTest's own exit codes, the number of failures, which stop at 127.
constexpr int Uebersprungen = 200;

void vermerken();
bool unterCi();
// The program's exit code from QtTest's.
int ergebnis(int qtest);
// The exit code of a program none of whose tests can run, after saying why; `installiert`: what is missing
// is installed by the setup.
int nichtsLauffaehig(const QString& grund, bool installiert);

template <class App, class Test> int ausfuehren(int argc, char** argv) {
    App app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Test test;
    return ergebnis(QTest::qExec(&test, argc, argv));
}

} // namespace Testausgang

// Skips the test function for want of something outside the program.
#define MORV_NICHT_HIER(grund)                                                                               \
    do {                                                                                                     \
        Testausgang::vermerken();                                                                            \
        QSKIP(grund);                                                                                        \
    } while (false)

// As MORV_NICHT_HIER for what the setup installs: under CI, a failure.
#define MORV_NICHT_INSTALLIERT(grund)                                                                        \
    do {                                                                                                     \
        if (Testausgang::unterCi())                                                                          \
            QFAIL(qPrintable(QStringLiteral("under CI, where the setup installs it: ") + (grund)));          \
        MORV_NICHT_HIER(grund);                                                                              \
    } while (false)
