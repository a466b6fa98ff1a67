#pragma once

#include "base/datum.h"

#include <QString>

class AppState;
class Druckblatt;

// The hits of the last search on paper, portrait: a title block, then one line per hit of the hit table
// (not of the grid: a search stopped at the limit prints the 100 hits it kept), with the page head and the
// table head again on every page.
class SuchergebnisDruck {
public:
    // `suchtext` and `alleLektionen` as the last search had them; `sprache` and `lektion` the main window's
    // current language and unit at print time.
    SuchergebnisDruck(const AppState& app, QString suchtext, bool alleLektionen, QString sprache,
                      QString lektion, Datum heute);

    // Lays out one copy.
    void drucken(Druckblatt& d) const;

    // The underlined table head, on one line.
    void DruckeTabellenKopf(Druckblatt& d) const;

private:
    void seitenkopf(Druckblatt& d) const;
    void titelblock(Druckblatt& d) const;
    void zeile(Druckblatt& d, int nummer) const;

    const AppState& app_;
    QString suchtext_;
    bool alleLektionen_ = true;
    QString sprache_;
    QString lektion_;
    Datum heute_ = 0;
};
