#pragma once

#include "druck/druckdokument.h"

#include <QString>

// How wide and high printed text is, in twips. The layout asks only this, so it runs without a printer.
class Schriftmass {
public:
    virtual ~Schriftmass() = default;
    virtual QString familie() const = 0;
    virtual double breite(const QString& text, const DruckSchriftart& schrift) const = 0;
    // The height of one printed line, which is also how far a line moves the position down.
    virtual double zeilenhoehe(const DruckSchriftart& schrift) const = 0;
};
