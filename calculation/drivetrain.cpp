#include "calculation/drivetrain.h"

#include "calculation/command_steps.h"
#include "calculation/gearbox.h"

namespace otacky::detail {

std::optional<CommandInputs> ReadCommandInputs(std::string_view gear, std::string_view first,
                                               const Drivetrain& drivetrain, NumberFormat format) {
    const std::optional<Extended> ratio = GearRatio(ReadInput(gear, format));
    if (!ratio) return std::nullopt;
    // Each in its own statement: the order of the reads is the order of the failures.
    CommandInputs inputs{*ratio, 0, 0, 0, 0, 0};
    inputs.first = ReadInput(first, format);
    inputs.circumference = ReadInput(drivetrain.circumference, format);
    inputs.pinion = ReadInput(drivetrain.pinion, format);
    inputs.sprocket = ReadInput(drivetrain.sprocket, format);
    inputs.primary = ReadInput(drivetrain.primary, format);
    return inputs;
}

}  // namespace otacky::detail
