#pragma once

#include <QString>

class AppState;

// What stands against a folder becoming the user path.
enum class PfadMangel {
    Keiner,
    Fehlt,             // empty, or nothing there
    Relativ,           // would depend on the folder the program was started from
    KeinOrdner,        // a file
    Programmordner,    // a rebuilt or removed program must never take user data with it
    NichtBeschreibbar, // write-protected, or writing fails
    KeinPlatz,         // the drive is full
};

// What the file system says about a folder; gathered by OrdnerUntersuchen, judged by PfadMangelBestimmen.
struct OrdnerBefund {
    bool leer = false;
    bool absolut = true;
    bool existiert = true;
    bool istOrdner = true;
    bool istProgrammordner = false;
    bool schreibrecht =
        true; // the permission bits allow creating files (as DECISIONS reads them: never access())
    bool schreibprobe = true; // a small file could be written and flushed there
    qint64 frei = -1;         // bytes free on its drive, -1 when unknown
};

OrdnerBefund OrdnerUntersuchen(const QString& pfad, const QString& programmPfad);
PfadMangel PfadMangelBestimmen(const OrdnerBefund& befund);

// The settings dialog's check of a typed user path: an unchanged path does nothing; a usable one becomes the
// user path at once; any other is refused with a message and the last valid path stays (or, when that is gone
// as well, the per-user data folder takes its place). Answers what was wrong with the typed path.
PfadMangel BenutzerPfadWechseln(AppState& st, const QString& eingabe);
