#include "calculation/drivetrain.h"

#include "calculation/command_steps.h"
#include "calculation/gearbox.h"

namespace otacky::detail {

std::optional<CommandInputs> ReadCommandInputs(std::string_view gear, std::string_view first,
                                               const Drivetrain& drivetrain) {
    const std::optional<Extended> ratio = GearRatio(ReadInput(gear));
    if (!ratio) return std::nullopt;
    // Each in its own statement: the order of the reads is the order of the failures.
    CommandInputs inputs{*ratio, 0, 0, 0, 0, 0};
    inputs.first = ReadInput(first);
    inputs.circumference = ReadInput(drivetrain.circumference);
    inputs.pinion = ReadInput(drivetrain.pinion);
    inputs.sprocket = ReadInput(drivetrain.sprocket);
    inputs.primary = ReadInput(drivetrain.primary);
    return inputs;
}

}  // namespace otacky::detail
