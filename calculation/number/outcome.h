// A calculation's outcome as a value, for the commands over many points: each point keeps its
// own, and a failing point stops no other.
#pragma once

#include <cstdint>

#include "calculation/number/failures.h"

namespace otacky {

// What the single command does for one point: a result, no result, or the failure it raises.
enum class PointOutcome : std::uint8_t {
    kResult,
    kNoResult,
    kConvertError,
    kZeroDivide,
    kInvalidOp,
    kOverflow,
};

// The outcome a failure of the calculation stands for.
PointOutcome OutcomeOf(const Exception& failure);

}  // namespace otacky
