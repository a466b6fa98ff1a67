// Any bytes as an .xls file: opening it and reading every worksheet may fail, but never crash, overflow
// or read out of bounds, and a sheet never holds more than the read area.
#include "mappe/xlsleser.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

QString pfad() {
    static QTemporaryDir dir(
        QFile::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm/morv-fuzz-XXXXXX") : QString());
    return dir.filePath(QStringLiteral("mappe.xls"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        QFile datei(pfad());
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        datei.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const auto leser = XlsLeser::oeffnen(pfad());
    if (!leser)
        return 0;
    for (const QString& name : leser->blattNamen()) {
        Blattinhalt inhalt;
        if (leser->blattLesen(name, inhalt) && inhalt.zeilen() > Blattinhalt::MaxZeilen)
            std::abort();
    }
    return 0;
}
