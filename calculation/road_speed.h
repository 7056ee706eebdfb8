// The engine speed command run the other way: the road speed in km/h at a given engine speed in
// rpm, in a given gear with a given drivetrain, for the speed a gear reaches at the engine's limit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calculation/number/failures.h"
#include "calculation/number/number_text.h"

namespace otacky {

// Road speed, rounded to tenths, as text. No result when the gear is not exactly 1, 2 or 3
// (nothing else is read then). Throws as CalculateEngineSpeed does: EConvertError for a text that
// does not convert (the first in the order gear, engine speed, circumference, pinion, sprocket,
// primary), EZeroDivide, EInvalidOp or EOverflow for an arithmetic fault; the first fault decides.
std::optional<std::string> RoadSpeed(std::string_view gear, std::string_view engine_speed,
                                     std::string_view circumference, std::string_view pinion,
                                     std::string_view sprocket, std::string_view primary,
                                     NumberFormat format);

namespace detail {

// Steps after the conversions: the road speed in tenths of a km/h from the gear's ratio and the
// five stored inputs. Throws EZeroDivide, EInvalidOp or EOverflow.
std::int64_t RoadSpeedTenths(const Extended& ratio, double engine_speed, double circumference,
                             double pinion, double sprocket, double primary);

}  // namespace detail

}  // namespace otacky
