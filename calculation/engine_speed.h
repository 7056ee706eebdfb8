// The calculator's one command: engine speed in rpm from road speed, gear and drivetrain,
// for the three-speed Jawa 20, 21 and 23.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calculation/failures.h"
#include "calculation/number_text.h"

namespace otacky {

// The gearbox ratio of gear 1, 2 or 3; no ratio for any other value.
std::optional<Extended> GearRatio(double gear);

// The gear a gear text selects, read as CalculateEngineSpeed reads it: 1, 2 or 3, or no gear.
// Throws as CalculateEngineSpeed does for that text (EConvertError, EOverflow).
std::optional<int> SelectedGear(std::string_view gear);

// Engine speed, rounded to tenths, as text. No result when the gear is not exactly 1, 2 or 3
// (nothing else is read then). Throws EConvertError for a text that does not convert, and
// EZeroDivide, EInvalidOp or EOverflow for an arithmetic fault; the first fault decides.
std::optional<std::string> CalculateEngineSpeed(std::string_view gear, std::string_view speed,
                                                std::string_view circumference,
                                                std::string_view pinion, std::string_view sprocket,
                                                std::string_view primary);

namespace detail {

// A field text's number stored as a Double, as every input is; EOverflow beyond the Double range.
double ReadInput(std::string_view text);

// km/h per m/s: the Extended nearest to 3.6.
const Extended& KilometresPerHourPerMetrePerSecond();

// Extended division with the faults a division can raise: EZeroDivide for a nonzero number ÷ 0,
// EInvalidOp for 0 ÷ 0.
Extended Divide(const Extended& dividend, const Extended& divisor);

// A result in tenths: `value` stored as a Double (EOverflow beyond its range), times 10 (exact),
// rounded to the nearest integer, halves to even (EInvalidOp outside the signed 64-bit range).
std::int64_t Tenths(const Extended& value);

// Steps after the conversions: the engine speed in tenths of a revolution per minute from the
// gear's ratio and the five stored inputs. Throws EZeroDivide, EInvalidOp or EOverflow.
std::int64_t EngineSpeedTenths(const Extended& ratio, double speed, double circumference,
                               double pinion, double sprocket, double primary);

// The result a count of tenths is shown as: tenths ÷ 10 in Extended, stored as a Double.
double ShownTenths(std::int64_t tenths);

// The engine speed in tenths of a revolution per minute, the integer CalculateEngineSpeed writes
// as text; no value and the same failures as CalculateEngineSpeed. For tests and fuzzing.
std::optional<std::int64_t> EngineSpeedTenths(std::string_view gear, std::string_view speed,
                                              std::string_view circumference,
                                              std::string_view pinion, std::string_view sprocket,
                                              std::string_view primary);

}  // namespace detail

}  // namespace otacky
