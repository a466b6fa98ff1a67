#pragma once

#include <QString>
#include <optional>
#include <utility>

class AppState;

// The rules the export and import dialogs share.
namespace Mappenregeln {

inline const QString KeineDatei = QStringLiteral("<No file selected>");
inline constexpr int KeineSpalte = 5; // list index of "<Do not export>" / "<Do not import>"

// The file name after the last separator, and the folder up to and including it.
struct DateiTeile {
    QString name;
    QString ordner;
};
DateiTeile Zerlegen(const QString& pfad);

// Export: a name of at least one character before ".xlsx" (any case) in a folder that exists.
bool ExportDateinameGueltig(const QString& pfad);
// Import: an existing file whose name ends in ".xls" or ".xlsx" (any case).
bool ImportDateinameGueltig(const QString& pfad);

// Two of the three column lists on the same column; "not exported" clashes with nothing.
bool SpaltenDoppelt(int deuSpalte, int freSpalte, int anmSpalte);

// A file name as stored in the settings (relative to the program folder, or absolute) made whole again.
QString DateinameAusEinstellung(const AppState& app, const QString& gespeichert);

// A cell text as a word field may hold it: double quotes become apostrophes, line breaks and tabs blanks,
// and it is cut to `laenge` characters (0 or less: no limit).
QString SauberMachen(const QString& text, qint32 laenge);

// The words the export writes: 1 to `anzahl`, or the rows of the unit table's selection (`Row` and `RowSel`
// in either order) that hold words. Empty (first > last) when none.
std::pair<int, int> ExportWortbereich(int anzahl, std::optional<std::pair<int, int>> auswahl);

} // namespace Mappenregeln
