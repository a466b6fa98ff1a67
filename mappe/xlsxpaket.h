#pragma once

#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orcus {
class zip_archive;
class zip_archive_stream;
} // namespace orcus

// The zip package of an .xlsx file: its parts by name, and the relationships between them.
class XlsxPaket {
public:
    // A part whose unpacked size the package declares above this is not read: a damaged or hostile file
    // must not take the memory of the machine.
    static constexpr std::uint64_t MaxTeilGroesse = 512ull * 1024 * 1024;

    struct Beziehung {
        std::string typ;  // the type's last path segment: "worksheet", "sharedStrings", "styles", ...
        std::string ziel; // the part name it points to, without a leading "/"
    };

    ~XlsxPaket();
    // Null when the file is no readable zip package.
    static std::unique_ptr<XlsxPaket> oeffnen(const QString& pfad);

    bool vorhanden(const std::string& teil) const;
    // False when the part is missing, too large or damaged.
    bool lesen(const std::string& teil, std::vector<unsigned char>& daten) const;
    // The relationships of a part ("" for the package itself), by their id.
    std::map<std::string, Beziehung> beziehungen(const std::string& teil) const;

private:
    XlsxPaket() = default;

    std::unique_ptr<orcus::zip_archive_stream> strom_;
    std::unique_ptr<orcus::zip_archive> archiv_;
    std::map<std::string, std::uint64_t> groessen_; // declared unpacked size of each part
};
