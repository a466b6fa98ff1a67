/*
 * Keeps cells row by row and grows only when a row is set, so reading beyond the last set row
 * costs nothing.
 */
#include "mappe/blattinhalt.h"

const Zellwert& Blattinhalt::zelle(int zeile, int spalte) const {
    static const Zellwert leer;
    if (!imBereich(zeile, spalte) || zeile > zeilen())
        return leer;
    return zeilen_[std::size_t(zeile - 1)][std::size_t(spalte - 1)];
}

void Blattinhalt::setzen(int zeile, int spalte, Zellwert wert) {
    if (!imBereich(zeile, spalte))
        return;
    // The rows up to this one are added empty.
    if (zeile > zeilen())
        zeilen_.resize(std::size_t(zeile));
    zeilen_[std::size_t(zeile - 1)][std::size_t(spalte - 1)] = std::move(wert);
}
