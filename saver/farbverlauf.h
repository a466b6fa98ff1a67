#pragma once

#include <QColor>

// The background drifts from word to word: each component walks in steps of 30 and turns back once it
// has left the band 30..170, so it overshoots by one step.
class Farbverlauf {
public:
    QColor Weiter();

private:
    struct Anteil {
        int wert;
        int schritt = 30;
        void weiter();
    };
    Anteil rot_{30};
    Anteil gruen_{115};
    Anteil blau_{200};
};
