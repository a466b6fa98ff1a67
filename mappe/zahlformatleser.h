#pragma once

#include "mappe/zellwert.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class XlsxPaket;
class Textbudget;

// How the cell formats `zellformate` (indexes into the styles' cell formats, sorted and distinct) show a
// number, read from the styles part `teil`: only the cell formats and format codes asked for are kept.
// A cell format the styles do not have, or styles that are missing, show a number as a number; nothing
// when the styles are damaged.
std::optional<std::vector<Zahlformat>> ZahlformateLesen(const XlsxPaket& paket, const std::string& teil,
                                                        const std::vector<std::int64_t>& zellformate,
                                                        Textbudget& budget);

