#pragma once

#include "core/dateischreiben.h"

#include <QByteArray>
#include <QString>
#include <map>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// A new workbook of one worksheet for the file `ziel`, written with libxlsxwriter: every cell a text cell.
// It is written as every save writes, under the target's hidden temporary name beside it (TemporaerPfad,
// a leftover of a killed export removed first): a private folder there holds the workbook and the
// library's scratch files; the workbook is synced and renamed over the target and the folder removed.
// Nothing goes to the system's temporary folder.
class MappenSchreiber {
public:
    explicit MappenSchreiber(const QString& ziel);
    ~MappenSchreiber();
    MappenSchreiber(const MappenSchreiber&) = delete;
    MappenSchreiber& operator=(const MappenSchreiber&) = delete;

    // False when the workbook could not be started.
    bool bereit() const { return mappe_ != nullptr; }
    // The one worksheet; false for a name the workbook refuses.
    bool blattAnlegen(const QString& name);
    // Column (1-based) aligned left and centred vertically; as text format "@" with `alsText`. Cells
    // written into it afterwards take the format.
    void spalteFormatieren(int spalte, bool alsText);
    // Text cell (1-based); false when the workbook refuses it (a text longer than a cell can hold).
    bool zelle(int zeile, int spalte, const QString& text, bool fett = false);
    void spaltenbreite(int spalte, double breite);
    // Writes the workbook and puts it in place of the target; on any failure the target stays as it was.
    Schreibfehler fertigstellen();

private:
    struct Spalte {
        bool formatiert = false;
        bool alsText = false;
        double breite = -1;
    };
    lxw_format* format(int spalte, bool fett);

    QString ziel_;
    QString temporaer_;
    QByteArray arbeitsordner_;
    lxw_workbook* mappe_ = nullptr;
    lxw_worksheet* blatt_ = nullptr;
    std::map<int, Spalte> spalten_;
    std::map<std::pair<int, bool>, lxw_format*> formate_;
};
