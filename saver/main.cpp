#include "saver/schonerstart.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvellanquist ScreenSaver"));
    QApplication::setOrganizationName(QStringLiteral("Morvellanquist"));
    // The host passes its switch and window number as arguments; read them as one command line.
    QStringList argumente = QApplication::arguments();
    argumente.removeFirst();
    return SchonerStarten(app, argumente.join(u' '));
}
