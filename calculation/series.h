// The calculator's commands over many points at once, for drawing lines and filling tables: the
// engine speed at many road speeds or for many pairs of tooth counts, the road speed at many
// engine speeds. Every point follows exactly the rules of the single command, and a point that
// fails is reported as such without stopping the others.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "calculation/drivetrain.h"
#include "calculation/number/number_text.h"
#include "calculation/number/outcome.h"

namespace otacky {

struct SeriesPoint {
    PointOutcome outcome;
    // The shown result as the Double NumberToText writes; NaN for any other outcome.
    double value;
};

// In every series a number given for a point stands for a field text that converts to exactly
// that number (a number that is not finite, for a text beyond the Double range). The texts are
// converted once; the order in which faults are found, and so the failure each point reports, is
// the single command's.

// The engine speed at each road speed, as CalculateEngineSpeed gives it.
std::vector<SeriesPoint> EngineSpeedSeries(std::string_view gear, std::span<const double> speeds,
                                           const Drivetrain& drivetrain, NumberFormat format);

// The engine speed, as CalculateEngineSpeed gives it, for every pair of a sprocket and a pinion:
// a row for each sprocket, in it a point for each pinion. The pairs stand for the drivetrain's
// pinion and sprocket, whose texts are not read.
std::vector<SeriesPoint> EngineSpeedMatrix(std::string_view gear, std::string_view speed,
                                           const Drivetrain& drivetrain,
                                           std::span<const double> pinions,
                                           std::span<const double> sprockets, NumberFormat format);

// The road speed at each engine speed, as RoadSpeed gives it.
std::vector<SeriesPoint> RoadSpeedSeries(std::string_view gear,
                                         std::span<const double> engine_speeds,
                                         const Drivetrain& drivetrain, NumberFormat format);

}  // namespace otacky
