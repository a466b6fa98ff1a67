#pragma once

// The cycle of one word on the timer: a blank pause, then one meaning, then both.
class Phasenfolge {
public:
    enum class Schritt { Keiner, ErstesWortZeigen, BeideWoerterZeigen, NaechstesWort };

    static constexpr int TicksLeer = 20;
    static constexpr int TicksEinWort = 80;
    static constexpr int TicksBeideWoerter = 160;

    Schritt Tick();
    int Phase() const { return phase_; }
    int Restticks() const { return restticks_; }

private:
    // The first tick, run at once, picks the first word.
    int phase_ = 2;
    int restticks_ = 1;
};

// Tick length in milliseconds: 0 fast, 1 medium, 2 slow; any other value keeps the designed 30 ms.
int TickMillisekunden(int anzeigeGeschwindigkeit);
