// The engine speed command, and the road speed at an engine speed, computed a second, independent
// way: with the compiler's long double and the C library (strtold, printf, the <cfenv> status
// flags). Where long double is the x87 80-bit format this must agree with the calculation bit for
// bit, which the tests check.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace otacky::reference {

// Whether long double here is the x87 80-bit format with the FPU set to 64-bit precision; when
// not, `why_not` says what differs.
bool LongDoubleIsExtended(std::string* why_not);

struct Outcome {
    enum class Kind { kResult, kNoResult, kConvertError, kZeroDivide, kInvalidOp, kOverflow };
    Kind kind;
    std::string text;  // the result text, or the failure's message

    bool operator==(const Outcome&) const = default;
};

// The value of a field text, or no value when it does not convert.
std::optional<long double> TextToLongDouble(std::string_view text, char separator);

// The general format with 15 significant digits.
std::string DoubleToText(double value, char separator);

Outcome EngineSpeed(std::string_view gear, std::string_view speed, std::string_view circumference,
                    std::string_view pinion, std::string_view sprocket, std::string_view primary,
                    char separator);

// The road speed at an engine speed: the same reading of the texts, the formula undone.
Outcome RoadSpeed(std::string_view gear, std::string_view engine_speed,
                  std::string_view circumference, std::string_view pinion,
                  std::string_view sprocket, std::string_view primary, char separator);

}  // namespace otacky::reference
