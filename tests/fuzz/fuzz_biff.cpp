// Any bytes as the workbook stream of an .xls file, past the compound document: every record the reader
// knows is reached at once. Reading may fail, but never crash, overflow or read out of bounds.
#include "mappe/biffbuch.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BiffBuch buch;
    if (!buch.lesen(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    for (const QString& name : buch.blattNamen()) {
        Blattinhalt inhalt;
        if (buch.blattLesen(name, inhalt) && inhalt.zeilen() > Blattinhalt::MaxZeilen)
            std::abort();
    }
    return 0;
}
