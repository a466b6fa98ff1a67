#pragma once

#include "mappe/blattinhalt.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class AppState;
class MappenLeser;

// What the import dialog's lists and box say.
struct ImportOptionen {
    int deuSpalte = 0; // list indexes: column 1 to 5
    int freSpalte = 1;
    int anmSpalte = 2; // 5: no annotation is imported
    bool ersteZeileIgnorieren = true;
};

// The import dialog's connection to its workbook, in the order the dialog calls it: OpenExcel, then
// OpenExcelFile and SelectWorksheet (again for each file chosen), and CloseExcelAndFile when it closes.
class MappenImport {
public:
    static inline const QString Titel = QStringLiteral("Word Import");

    explicit MappenImport(AppState& app);
    ~MappenImport();

    // Nothing to start or attach to: always true.
    bool OpenExcel();
    // Opens the workbook (an earlier one is closed first); "could not be opened!" when it is none.
    bool OpenExcelFile(const QString& pfad);
    // Reads the named worksheet of the open workbook; false, without a message, when it cannot.
    bool SelectWorksheet(const QString& name);
    bool CloseWorksheet();
    bool CloseFile();
    bool CloseExcelAndFile();

    // The worksheets of the open workbook.
    QStringList blattNamen() const;

    // Appends the word pairs of the worksheet to the loaded unit and saves it, then reports the count.
    // A failure part-way, or a save that fails, leaves the unit as it is on disk and reloads it.
    bool ImportFromExcel(const QString& blatt, const ImportOptionen& optionen);

    // Refills the unit table after words were added, when the import was opened from it.
    std::function<void()> displayAktualisieren;

private:
    enum class Lauf { Fertig, Voll, Fehler };
    Lauf woerterAnhaengen(const ImportOptionen& o, int& importiert);
    void fehlgeschlagen(int anzahlVorher);
    void ergebnisMelden(bool voll, int importiert);

    AppState& app_;
    std::unique_ptr<MappenLeser> mappe_;
    Blattinhalt blatt_;
    QString blattName_;
    QString dateiName_;
    QString ordner_;
    bool verbunden_ = false;
};
