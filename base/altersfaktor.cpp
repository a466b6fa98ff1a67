/*
 * Steps an age in days down from 10 to 5; negative ages give 5.
 */
#include "base/altersfaktor.h"

int Altersfaktor(qint64 tage) {
    if (tage >= 0 && tage <= 30)
        return 10;
    if (tage >= 31 && tage <= 60)
        return 9;
    if (tage >= 61 && tage <= 120)
        return 7;
    return 5;
}
