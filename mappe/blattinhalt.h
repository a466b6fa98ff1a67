#pragma once

#include "mappe/zellwert.h"

#include <array>
#include <vector>

// What the import reads of a worksheet: columns 1 to 5 of rows 1 to 65536, nothing beyond.
class Blattinhalt {
public:
    static constexpr int MaxZeilen = 65536;
    static constexpr int MaxSpalten = 5;

    // 1-based; outside the read area, and where nothing was set, an empty cell.
    const Zellwert& zelle(int zeile, int spalte) const;
    // Ignored outside the read area.
    void setzen(int zeile, int spalte, Zellwert wert);
    static bool imBereich(int zeile, int spalte) {
        return zeile >= 1 && zeile <= MaxZeilen && spalte >= 1 && spalte <= MaxSpalten;
    }
    int zeilen() const { return int(zeilen_.size()); } // the last row holding a set cell

    // A cell of the read area as a place in a list kept by cell, row after row: what a reader holds back
    // until it can give the cell its value (a shared string, a number format).
    static std::size_t stelle(int zeile, int spalte) {
        return std::size_t(zeile - 1) * MaxSpalten + std::size_t(spalte - 1);
    }
    // The cell at a place of such a list.
    void setzenAn(std::size_t stelle, Zellwert wert) {
        setzen(int(stelle / MaxSpalten) + 1, int(stelle % MaxSpalten) + 1, std::move(wert));
    }

private:
    std::vector<std::array<Zellwert, MaxSpalten>> zeilen_;
};
