#include "core/appstate.h"
#include "shell/hauptstart.h"
#include "widgets/hilfe.h"
#include "widgets/programmstart.h"
#include "widgets/qtuserinterface.h"
#include "widgets/singleinstance.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(AppState::AppName);
    QCoreApplication::setApplicationName(AppState::AppName);

    AppState st;
    QtUserInterface ui;
    ui.setHilfeAufruf([&st](int thema) { HilfeThemaZeigen(st, thema); });
    st.setUi(&ui);

    SingleInstance instanz; // held until the process ends
    if (!Main(st, instanz))
        return 0;
    Hauptstart start(st, instanz);
    const int ergebnis = app.exec();
    st.setUi(&ui);
    return ergebnis;
}
