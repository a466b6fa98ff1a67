#pragma once

#include <QtGlobal>

// Roundings to whole numbers, exact halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
qint64 RundeGerade(double wert);

// zaehler / nenner rounded the same way, computed exactly in integers; nenner must not be 0.
qint64 QuotientGerade(qint64 zaehler, qint64 nenner);

// A value forced into the 32-bit range, so that damaged data cannot wrap around.
qint32 Begrenzt32(qint64 wert);
