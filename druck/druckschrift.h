#pragma once

#include "druck/schriftmass.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

// The font a print is drawn in: one font pixel per twip, so what is measured here is what the painter
// draws once it scales twips to the printer's dots.
QFont DruckFont(const QString& familie, const DruckSchriftart& schrift);

// Measures a font family as the painter will draw it.
class Druckschrift : public Schriftmass {
public:
    explicit Druckschrift(QString familie);

    QString familie() const override { return familie_; }
    double breite(const QString& text, const DruckSchriftart& schrift) const override;
    double zeilenhoehe(const DruckSchriftart& schrift) const override;

private:
    const QFontMetricsF& metrik(const DruckSchriftart& schrift) const;

    QString familie_;
    mutable QHash<int, QFontMetricsF> metriken_;
};
