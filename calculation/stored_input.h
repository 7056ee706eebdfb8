// A command's inputs read once and kept as stored, for the commands that compute many points (or
// gears) from the same texts: each input's number, or the failure converting its text raised, so
// that every point reports exactly the failure the single command would.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculation/drivetrain.h"
#include "calculation/number/number_text.h"
#include "calculation/number/outcome.h"

namespace otacky::detail {

struct StoredInput {
    double value = 0;
    // The failure converting the text raised and its message; none when the text converted.
    std::optional<PointOutcome> failure;
    std::string message;
};

// A field text read as every command reads it (ReadInput).
StoredInput ReadStored(std::string_view text, NumberFormat format);

// A number given in place of a text that converts to exactly it; a number that is not finite
// stands for a text beyond the Double range.
StoredInput Given(double number);

// A drivetrain's texts as stored.
struct StoredDrivetrain {
    StoredInput circumference, pinion, sprocket, primary;
};

StoredDrivetrain ReadStored(const Drivetrain& drivetrain, NumberFormat format);

// The first input that failed, in the order a command converts them after its gear: `first` (the
// speed it starts from), then the drivetrain's; null when none did. Its failure is the one the
// single command throws.
const StoredInput* FirstFailure(const StoredInput& first, const StoredDrivetrain& drivetrain);

}  // namespace otacky::detail
