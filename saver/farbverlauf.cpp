/*
 * Moves each of the three background colour components one step per call and returns the resulting
 * colour.
 */
#include "saver/farbverlauf.h"

void Farbverlauf::Anteil::weiter() {
    if (wert > 170 || wert < 30)
        schritt = -schritt;
    wert += schritt;
}

QColor Farbverlauf::Weiter() {
    rot_.weiter();
    gruen_.weiter();
    blau_.weiter();
    return QColor(rot_.wert, gruen_.wert, blau_.wert);
}
