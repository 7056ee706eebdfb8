// The engine speed command for many road speeds at once, for drawing a gear's line: every point
// follows exactly the rules of CalculateEngineSpeed, and a point that fails is reported as such
// without stopping the others.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "calculation/failures.h"

namespace otacky {

// What CalculateEngineSpeed does for one point: a result, no result, or the failure it raises.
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

struct EngineSpeedPoint {
    PointOutcome outcome;
    // The shown result as the Double NumberToText writes; NaN for any other outcome.
    double value;
};

// The engine speed at each road speed, as CalculateEngineSpeed gives it for the same texts with
// the speed text replaced by one that converts to exactly that speed (a speed that is not finite
// counts as a text beyond the Double range). The texts are converted once; the order in which
// faults are found, and so the failure each point reports, is the command's.
std::vector<EngineSpeedPoint> EngineSpeedSeries(std::string_view gear,
                                                std::span<const double> speeds,
                                                std::string_view circumference,
                                                std::string_view pinion, std::string_view sprocket,
                                                std::string_view primary);

}  // namespace otacky
