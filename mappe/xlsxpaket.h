#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

struct zip;

// The zip package of an .xlsx file, read with libzip: its parts by name, and the relationships between them.
class XlsxPaket {
public:
    // A part that inflates past this is damaged: a hostile file must not take the memory or the time of the
    // machine. Counted while inflating; the sizes the package declares are not trusted.
    static constexpr std::uint64_t MaxTeilGroesse = 512ull * 1024 * 1024;

    enum class Ergebnis { Gelesen, Fehlt, Kaputt };

    struct Beziehung {
        std::string typ;  // the type's last path segment: "worksheet", "sharedStrings", "styles", ...
        std::string ziel; // the part name it points to, without a leading "/"
    };
    using Beziehungen = std::map<std::string, Beziehung>; // by id

    ~XlsxPaket();
    // Null when the file is no readable zip package.
    static std::unique_ptr<XlsxPaket> oeffnen(const QString& pfad);

    // Hands the part's bytes to `ziel` piece by piece as they are inflated; `ziel` answers false when it
    // has all it needs, and the part counts as read. Kaputt when the part cannot be inflated, fails its
    // checksum or grows past MaxTeilGroesse. Part names compare without regard to ASCII case, as the
    // package format says, and an entry written with backslashes (by some Windows tools) as with slashes;
    // an entry of the very name comes first.
    Ergebnis lesen(const std::string& teil, const std::function<bool(QByteArrayView)>& ziel) const;
    // The relationships of a part ("" for the package itself): none when it has no relationships part,
    // nothing when that part is damaged.
    std::optional<Beziehungen> beziehungen(const std::string& teil) const;

private:
    XlsxPaket() = default;
    // The entry of a part name by the loose comparison; -1 when there is none.
    std::int64_t eintragSuchen(const std::string& teil) const;

    struct Schliessen {
        void operator()(zip* z) const;
    };
    std::unique_ptr<zip, Schliessen> archiv_;
    // Entries by their loose name, made at the first name not found as written.
    mutable std::optional<std::unordered_map<std::string, std::uint64_t>> loseNamen_;
};
