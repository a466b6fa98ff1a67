#include "basegui/programmsymbol.h"
#include "core/appstate.h"
#include "shell/hauptstart.h"
#include "widgets/fensterpassung.h"
#include "widgets/hilfe.h"
#include "widgets/kontextmenuetaste.h"
#include "widgets/programmstart.h"
#include "widgets/qtuserinterface.h"
#include "widgets/singleinstance.h"

#include <QApplication>
#include <csignal>

int main(int argc, char* argv[]) {
    // Under a file-size limit a write must fail with its error, not end the process and lose the work.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(AppState::AppName);
    QCoreApplication::setApplicationName(AppState::AppName);
    QApplication::setWindowIcon(ProgrammSymbol()); // every window and message box of the program carries it
    KontextmenueTasteEinrichten();
    FensterpassungEinrichten();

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
