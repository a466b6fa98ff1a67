#pragma once

#include <QString>

// One word as the screensaver holds it: its texts and how well it is known in each direction.
struct SchonerVokabel {
    QString Fremdwort;
    QString Deutschwort;
    QString Anmerkung;
    qint64 WertEN = 0; // the meaning is the answer
    qint64 WertFL = 0; // the foreign word is the answer
    qint64 AnzahlAngezeigt = 0;
};
