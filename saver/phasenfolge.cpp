/*
 * Advances a three-phase word cycle one tick at a time, and maps the speed setting to a tick
 * length. Each phase change sets how many ticks the new phase lasts.
 */
#include "saver/phasenfolge.h"

Phasenfolge::Schritt Phasenfolge::Tick() {
    // Post-decrement: the phase changes on the tick where restticks_ was 1, so after TicksEinWort
    // = 80 the first word shows for exactly 80 ticks before both show.
    if (restticks_-- > 1)
        return Schritt::Keiner;
    switch (phase_) {
    case 0:
        restticks_ = TicksEinWort;
        phase_ = 1;
        return Schritt::ErstesWortZeigen;
    case 1:
        restticks_ = TicksBeideWoerter;
        phase_ = 2;
        return Schritt::BeideWoerterZeigen;
    default:
        restticks_ = TicksLeer;
        phase_ = 0;
        return Schritt::NaechstesWort;
    }
}

int TickMillisekunden(int anzeigeGeschwindigkeit) {
    switch (anzeigeGeschwindigkeit) {
    case 0:
        return 15;
    case 1:
        return 20;
    case 2:
        return 25;
    default:
        return 30;
    }
}
