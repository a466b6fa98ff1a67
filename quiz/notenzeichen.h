#pragma once

#include <array>
#include <optional>

// Which of the results window's four grade marks show: none for the best grade, all four for the worst two
// grades and when nothing was graded; nothing (the marks stay as they are) for a grade outside 1..6.
std::optional<std::array<bool, 4>> NotenZeichenSichtbar(int anzahlAbgefragt, int note);
