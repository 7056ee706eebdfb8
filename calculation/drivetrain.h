// The drivetrain a command computes over, and reading a command's texts in the calculator's order.
#pragma once

#include <optional>
#include <string_view>

#include "calculation/number/extended.h"
#include "calculation/number/number_text.h"

namespace otacky {

// The field texts of a drivetrain, as typed.
struct Drivetrain {
    std::string_view circumference;
    std::string_view pinion;
    std::string_view sprocket;
    std::string_view primary;
};

namespace detail {

// A command's inputs as stored: the gear's ratio, then the number the command starts from (a road
// or an engine speed) and the drivetrain's four.
struct CommandInputs {
    Extended ratio;
    double first, circumference, pinion, sprocket, primary;
};

// Reads a command's texts in the calculator's order: the gear first (no inputs when it selects no
// gear, and nothing else is read then), then `first` and the drivetrain's texts in turn, so that
// the first text that does not convert is the failure thrown (EConvertError, EOverflow).
std::optional<CommandInputs> ReadCommandInputs(std::string_view gear, std::string_view first,
                                               const Drivetrain& drivetrain, NumberFormat format);

}  // namespace detail

}  // namespace otacky
