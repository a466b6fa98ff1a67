#pragma once

#include "base/datum.h"
#include "core/allgemeinesdatum.h"

class AppState;
class Druckblatt;
struct ProtokollEintrag;

// The protocol on paper, landscape: a title block, then one line per entry shown under the viewer's user
// filter, with the heading line again on every page.
class ProtokollDruck {
public:
    ProtokollDruck(const AppState& app, bool alleBenutzer, Datum jetzt);

    // Lays out one copy.
    void drucken(Druckblatt& d) const;

    // The underlined heading line, at the current line.
    static void DruckeTabellenKopf(Druckblatt& d);

private:
    int anzahlGedruckt() const;
    void titelblock(Druckblatt& d, int anzahl) const;
    void eintraege(Druckblatt& d) const;
    void zeile(Druckblatt& d, const ProtokollEintrag& e, int nummer, Datumsform datumsform) const;

    const AppState& app_;
    bool alleBenutzer_ = true;
    Datum jetzt_ = 0;
};
