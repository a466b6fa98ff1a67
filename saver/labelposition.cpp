#include "saver/labelposition.h"

#include "base/zufall.h"

#include <cmath>

namespace {

// Bounds are rounded halves to even before the draw; an empty range answers its low end.
int Zwischen(double von, double bis) {
    return int(Zufallszahl(long(std::nearbyint(von)), long(std::nearbyint(bis))));
}

} // namespace

QPoint LabelPosition(QSize flaeche, QSize label, int rand, bool obereHaelfte) {
    const double m = rand;
    const double hoehe = flaeche.height();
    const int oben = obereHaelfte ? Zwischen(m, hoehe / 2 - (label.height() + m / 4))
                                  : Zwischen(hoehe / 2 + m / 4, hoehe - (label.height() + m));
    const int links = label.width() + 2 * rand < flaeche.width()
                          ? Zwischen(m, flaeche.width() - (label.width() + m))
                          : rand;
    return {links, oben};
}
