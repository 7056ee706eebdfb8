// The calculator's command: engine speed in rpm from road speed, gear and drivetrain, for the
// three-speed Jawa 20, 21 and 23.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calculation/number/failures.h"
#include "calculation/number/number_text.h"

namespace otacky {

// Engine speed, rounded to tenths, as text. No result when the gear is not exactly 1, 2 or 3
// (nothing else is read then). Throws EConvertError for a text that does not convert, and
// EZeroDivide, EInvalidOp or EOverflow for an arithmetic fault; the first fault decides.
std::optional<std::string> CalculateEngineSpeed(std::string_view gear, std::string_view speed,
                                                std::string_view circumference,
                                                std::string_view pinion, std::string_view sprocket,
                                                std::string_view primary, NumberFormat format);

namespace detail {

// Steps after the conversions: the engine speed in revolutions per minute from the gear's ratio
// and the five stored inputs, in Extended before any rounding to show it. Throws EZeroDivide or
// EInvalidOp.
Extended UnroundedEngineSpeed(const Extended& ratio, double speed, double circumference,
                              double pinion, double sprocket, double primary);

// The same, rounded to tenths of a revolution per minute. Throws EZeroDivide, EInvalidOp or
// EOverflow.
std::int64_t EngineSpeedTenths(const Extended& ratio, double speed, double circumference,
                               double pinion, double sprocket, double primary);

// The engine speed in tenths of a revolution per minute, the integer CalculateEngineSpeed writes
// as text; no value and the same failures as CalculateEngineSpeed. For tests and fuzzing.
std::optional<std::int64_t> EngineSpeedTenths(std::string_view gear, std::string_view speed,
                                              std::string_view circumference,
                                              std::string_view pinion, std::string_view sprocket,
                                              std::string_view primary, NumberFormat format);

}  // namespace detail

}  // namespace otacky
