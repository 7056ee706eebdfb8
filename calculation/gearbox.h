// The Jawa 20, 21 and 23 gearbox: its three ratios, and the gear a gear text selects.
#pragma once

#include <optional>
#include <string_view>

#include "calculation/number/extended.h"
#include "calculation/number/number_text.h"

namespace otacky {

// The gearbox ratio of gear 1, 2 or 3; no ratio for any other value.
std::optional<Extended> GearRatio(double gear);

// The gear a gear text selects, read as CalculateEngineSpeed reads it: 1, 2 or 3, or no gear.
// Throws as CalculateEngineSpeed does for that text (EConvertError, EOverflow).
std::optional<int> SelectedGear(std::string_view gear, NumberFormat format);

}  // namespace otacky
