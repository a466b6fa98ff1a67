/*
 * Turns a grade into the length and colour of a learning bar. The usable length is the back panel
 * less 60 twips, rounded by RundeGerade. Each grade step below 1 takes away one sixth of that
 * length.
 */
#include "core/lernbalken.h"

#include "core/rundung.h"

qint64 LernbalkenNutzbreite(double backTwips) {
    return RundeGerade(backTwips - 60.0);
}

double LernbalkenBreite(qint64 nutzbreite, int note) {
    const double u = static_cast<double>(nutzbreite);
    // For example, a usable width of 1200 gives 1200 at grade 1, 1000 at grade 2 and 200 at grade
    // 6.
    return u - (u / 6.0) * (note - 1);
}

bool LernstatusFarbeBekannt(int note) {
    return note >= 1 && note <= 6;
}

qint32 LernstatusFarbe(int note) {
    switch (note) {
    case 1:
        return 0x008000;
    case 2:
        return 0x00FF00;
    case 3:
        return 0x00FFFF;
    case 4:
        return 0x0080FF;
    case 5:
        return 0x0000FF;
    case 6:
        return 0x000080;
    default:
        return 0;
    }
}

qint32 LektionsstatusFarbe(int note) {
    return note >= 1 && note <= 5 ? LernstatusFarbe(note) : 0x000080;
}
