#include "core/statuszeile.h"

QString Copyrightzeile() {
    return QStringLiteral("Copyright \u00A9 Palvoro. All rights reserved.");
}

QString StatuszeilenText(bool lektionszeile, int lektionenAnzahl, int gespeicherteVokabeln,
                         const QString& noteTextFL, const QString& noteTextEN) {
    if (!lektionszeile)
        return Copyrightzeile();
    if (lektionenAnzahl <= 0)
        return QStringLiteral("No unit available.");
    const QString noten = noteTextFL + QStringLiteral("  -  ") + noteTextEN;
    // Exactly one word gets the singular form; any larger count is inserted as a number.
    if (gespeicherteVokabeln == 1)
        return noten + QStringLiteral(" (1 word)");
    if (gespeicherteVokabeln > 1)
        return noten + QStringLiteral(" (%1 words)").arg(gespeicherteVokabeln);
    // A count of zero or below ends up here.
    return QStringLiteral("The unit includes no words.");
}

bool Statuszeile::weiter(bool takt, int statusBarMode) {
    // A refresh answers true and a tick outside mode 1 answers false; both reset the cycle to the
    // unit line.
    if (!takt || statusBarMode != 1) {
        takt_ = 0;
        lektionszeile_ = true;
        return !takt;
    }
    // In mode 1 the shown line flips on every third tick: ticks 1 and 2 keep it, tick 3 flips it
    // and restarts the count.
    if (++takt_ >= 3) {
        takt_ = 0;
        lektionszeile_ = !lektionszeile_;
    }
    return true;
}
