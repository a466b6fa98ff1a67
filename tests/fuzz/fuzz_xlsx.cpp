// Any bytes as an .xlsx workbook: nothing may crash, leak, overflow or take unbounded memory, and what is
// read keeps to the read area. Input that starts like a zip is the file itself; any other input is split at
// lines "=====" into the workbook part, the sheet, the shared strings and the styles of a package that is
// otherwise sound, so that the search reaches the XML without having to get the zip right first.
#include "mappe/blattinhalt.h"
#include "mappe/xlsxleser.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <zip.h>

namespace {

QTemporaryDir& ordner() {
    static QTemporaryDir dir(
        QFile::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm/morv-fuzz-XXXXXX") : QString());
    return dir;
}

void bedingung(bool ok) {
    if (!ok)
        std::abort();
}

void zipSchreiben(const QString& pfad, const QByteArray& daten) {
    QFile datei(pfad);
    bedingung(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(daten);
}

const char* const Rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// The package of the parts in `daten`, uncompressed.
void paketSchreiben(const QString& pfad, const QByteArray& daten) {
    const QList<QByteArray> teile = daten.split('\n');
    QByteArray stuecke[4];
    int n = 0;
    for (const QByteArray& zeile : teile) {
        if (zeile == "=====" && n < 3)
            ++n;
        else
            stuecke[n] += zeile + '\n';
    }
    const QByteArray rels =
        QByteArray("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                   "<Relationship Id=\"rId1\" Type=\"") +
        Rel +
        "officeDocument\" Target=\"xl/workbook.xml\"/>"
        "</Relationships>";
    const QByteArray mappeRels =
        QByteArray("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                   "<Relationship Id=\"rId1\" Type=\"") +
        Rel +
        "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"" +
        Rel +
        "sharedStrings\" Target=\"sharedStrings.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"" +
        Rel + "styles\" Target=\"styles.xml\"/></Relationships>";
    const std::pair<const char*, QByteArray> eintraege[] = {
        {"_rels/.rels", rels},
        {"xl/_rels/workbook.xml.rels", mappeRels},
        {"xl/workbook.xml", stuecke[0]},
        {"xl/worksheets/sheet1.xml", stuecke[1]},
        {"xl/sharedStrings.xml", stuecke[2]},
        {"xl/styles.xml", stuecke[3]},
    };
    int fehler = 0;
    zip_t* z = zip_open(QFile::encodeName(pfad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    bedingung(z != nullptr);
    for (const auto& [name, inhalt] : eintraege) {
        zip_source_t* quelle = zip_source_buffer(z, inhalt.constData(), zip_uint64_t(inhalt.size()), 0);
        bedingung(quelle != nullptr);
        const zip_int64_t index = zip_file_add(z, name, quelle, ZIP_FL_OVERWRITE);
        bedingung(index >= 0);
        zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    bedingung(zip_close(z) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray daten(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString pfad = ordner().filePath(QStringLiteral("mappe.xlsx"));
    if (daten.startsWith("PK"))
        zipSchreiben(pfad, daten);
    else
        paketSchreiben(pfad, daten);
    const auto leser = XlsxLeser::oeffnen(pfad);
    if (!leser)
        return 0;
    const QStringList namen = leser->blattNamen();
    for (qsizetype i = 0; i < namen.size() && i < 3; ++i) {
        Blattinhalt inhalt;
        if (leser->blattLesen(namen[i], inhalt))
            bedingung(inhalt.zeilen() >= 0 && inhalt.zeilen() <= Blattinhalt::MaxZeilen);
    }
    return 0;
}
