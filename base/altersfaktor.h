#pragma once

#include <QtGlobal>

// Weight of an answer by its age in days: recent answers count more, dates in the future least.
int Altersfaktor(qint64 tage);
