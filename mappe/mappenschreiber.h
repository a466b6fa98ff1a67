#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <optional>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;
class QTemporaryDir;

// A new workbook of one worksheet, written with libxlsxwriter: every cell a text cell. The workbook is built
// in a private temporary folder; the caller gets the finished file's content and puts it in place.
class MappenSchreiber {
public:
    MappenSchreiber();
    ~MappenSchreiber();
    MappenSchreiber(const MappenSchreiber&) = delete;
    MappenSchreiber& operator=(const MappenSchreiber&) = delete;

    // False when the workbook could not be started (no temporary folder).
    bool bereit() const { return mappe_ != nullptr; }
    // The one worksheet; false for a name the workbook refuses.
    bool blattAnlegen(const QString& name);
    // Column (1-based) aligned left and centred vertically; as text format "@" with `alsText`. Cells
    // written into it afterwards take the format.
    void spalteFormatieren(int spalte, bool alsText);
    // Text cell (1-based); false when the workbook refuses it (a text longer than a cell can hold).
    bool zelle(int zeile, int spalte, const QString& text, bool fett = false);
    void spaltenbreite(int spalte, double breite);
    // Closes the workbook and answers the whole file; nothing when it could not be written.
    std::optional<QByteArray> fertigstellen();

private:
    struct Spalte {
        bool formatiert = false;
        bool alsText = false;
        double breite = -1;
    };
    lxw_format* format(int spalte, bool fett);

    std::unique_ptr<QTemporaryDir> ordner_;
    QString datei_;
    lxw_workbook* mappe_ = nullptr;
    lxw_worksheet* blatt_ = nullptr;
    std::map<int, Spalte> spalten_;
    std::map<std::pair<int, bool>, lxw_format*> formate_;
};
