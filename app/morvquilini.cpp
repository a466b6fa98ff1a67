// Writes the program definitions file exactly as the program writes it on its first start, for the
// installed program folder: there the program finds it complete and never needs to write it.
#include "core/appstate.h"
#include "core/definitionen.h"

#include <QFile>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <Morvquil.ini>\n", argv[0]);
        return 2;
    }
    AppState st;
    st.EinstellungsdateiPfad = QString::fromLocal8Bit(argv[1]);
    QFile::remove(st.EinstellungsdateiPfad);
    DefinitionenLaden(st); // a missing file is written whole, with every default
    if (!QFile::exists(st.EinstellungsdateiPfad)) {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
