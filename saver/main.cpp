#include "saver/hostaufruf.h"
#include "saver/hoststart.h"
#include "saver/schonerstart.h"

#include <QApplication>
#include <csignal>

int main(int argc, char* argv[]) {
    // Under a file-size limit a write must fail with its error, not end the process and lose the work.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvellanquist ScreenSaver"));
    QApplication::setOrganizationName(QStringLiteral("Morvellanquist"));
    QStringList argumente = QApplication::arguments();
    argumente.removeFirst();
    // xscreensaver's options first; without them, the host's switch and window number as one command line.
    const Hostaufruf host = HostaufrufAus(argumente);
    if (host.ziel != Hostaufruf::Ziel::Keins)
        return HostStarten(app, host);
    return SchonerStarten(app, argumente.join(u' '));
}
