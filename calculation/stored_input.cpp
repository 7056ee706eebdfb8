// Inputs read once (see stored_input.h).
#include "calculation/stored_input.h"

#include <cmath>
#include <initializer_list>

#include "calculation/command_steps.h"

namespace otacky::detail {

StoredInput ReadStored(std::string_view text, NumberFormat format) {
    try {
        return {ReadInput(text, format), std::nullopt, {}};
    } catch (const Exception& failure) {
        // The 0 only fills the place, so test failure before using value; what() is copied into
        // message because the exception ends with this block.
        return {0, OutcomeOf(failure), failure.what()};
    }
}

StoredInput Given(double number) {
    // NaN lands here as well as both infinities; EOverflow is built only for its message, not
    // thrown.
    if (!std::isfinite(number)) return {0, PointOutcome::kOverflow, EOverflow().what()};
    return {number, std::nullopt, {}};
}

StoredDrivetrain ReadStored(const Drivetrain& drivetrain, NumberFormat format) {
    return {ReadStored(drivetrain.circumference, format), ReadStored(drivetrain.pinion, format),
            ReadStored(drivetrain.sprocket, format), ReadStored(drivetrain.primary, format)};
}

// The pointer returned points into the caller's own arguments, so it must not outlive them.
const StoredInput* FirstFailure(const StoredInput& first, const StoredDrivetrain& drivetrain) {
    // List order decides: with pinion and primary both failed, pinion is returned.
    for (const StoredInput* input : {&first, &drivetrain.circumference, &drivetrain.pinion,
                                     &drivetrain.sprocket, &drivetrain.primary}) {
        if (input->failure) return input;
    }
    return nullptr;
}

}  // namespace otacky::detail
