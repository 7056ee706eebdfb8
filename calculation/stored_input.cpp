// Inputs read once (see stored_input.h).
#include "calculation/stored_input.h"

#include <cmath>

#include "calculation/command_steps.h"

namespace otacky::detail {

StoredInput ReadStored(std::string_view text, NumberFormat format) {
    try {
        return {ReadInput(text, format), std::nullopt, {}};
    } catch (const Exception& failure) {
        // Point checks failure before it uses value, so this 0 never enters its arithmetic.
        return {0, OutcomeOf(failure), failure.what()};
    }
}

StoredInput Given(double number) {
    // NaN and both infinities stop here; message copies the temporary's text before it is
    // destroyed.
    if (!std::isfinite(number)) return {0, PointOutcome::kOverflow, EOverflow().what()};
    return {number, std::nullopt, {}};
}

}  // namespace otacky::detail
