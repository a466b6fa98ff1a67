#include "mappe/mappeoeffnen.h"

#include "mappe/xlsleser.h"
#include "mappe/xlsxleser.h"

#include <QFile>
#include <new>

namespace {

std::unique_ptr<MappenLeser> oeffnen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray anfang = datei.read(8);
    datei.close();
    // A zip package is an .xlsx; a compound document the binary .xls (an encrypted .xlsx is one too, and
    // it holds no workbook stream), and so is a bare record stream of the oldest versions.
    if (anfang.startsWith("PK\x03\x04"))
        return XlsxLeser::oeffnen(pfad);
    if (anfang == QByteArray::fromHex("d0cf11e0a1b11ae1") || XlsLeser::istBiffStrom(anfang))
        return XlsLeser::oeffnen(pfad);
    return nullptr;
}

} // namespace

std::unique_ptr<MappenLeser> MappeOeffnen(const QString& pfad) {
    try {
        return oeffnen(pfad);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
