#pragma once

#include <QPoint>
#include <QSize>

// A random place for a word label: the first word in the upper half, the second in the lower half,
// at least the margin away from the edges. Sizes in pixels.
QPoint LabelPosition(QSize flaeche, QSize label, int rand, bool obereHaelfte);
