#include "quiz/notenzeichen.h"

std::optional<std::array<bool, 4>> NotenZeichenSichtbar(int anzahlAbgefragt, int note) {
    // Checked before the grade, so zero quizzed words show all four marks even with grade 1.
    if (anzahlAbgefragt < 1)
        return std::array<bool, 4>{true, true, true, true};
    switch (note) {
    case 1:
        return std::array<bool, 4>{false, false, false, false};
    case 2:
        return std::array<bool, 4>{false, false, false, true};
    case 3:
        return std::array<bool, 4>{true, false, false, true};
    case 4:
        return std::array<bool, 4>{true, true, false, true};
    case 5:
    case 6:
        return std::array<bool, 4>{true, true, true, true};
    default:
        return std::nullopt;
    }
}
