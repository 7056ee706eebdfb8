// The table beside a calculation: the engine speed in each of the three gears at the entered road
// speed, the road speed each gear reaches at the engine's limit, and the change of each engine
// speed from a previous drivetrain, with every number rounded and written as the calculator
// writes its results.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calculation/drivetrain.h"
#include "calculation/series.h"

namespace otacky {

// An engine speed as computed, in Extended before any rounding, and in tenths of an rpm as shown.
struct EngineSpeedFigure {
    std::int64_t tenths = 0;
    Extended rpm = 0;
};

// An engine speed's change from a previous one: the difference of the shown results in rpm and,
// unless the previous shown result is zero, the difference of the unrounded speeds as a
// percentage of the previous one, each rounded to tenths only at the end and written with "+"
// when it is above zero. Empty texts for a change too large to show.
struct EngineSpeedChange {
    std::string difference;
    std::string percent;
};

EngineSpeedChange ChangeOf(const EngineSpeedFigure& now, const EngineSpeedFigure& before,
                           NumberFormat format);

struct GearTableRow {
    // The engine speed as CalculateEngineSpeed gives it for this gear: its outcome, the text it
    // shows or the failure's message, and the shown number (NaN without a result).
    PointOutcome outcome;
    std::string text;
    double value;
    // The road speed at the engine's limit as RoadSpeed writes it; empty when there is no limit
    // or no result.
    std::string at_limit;
    // The change from the previous drivetrain's engine speed in this gear; none without a
    // previous drivetrain or when either has no result.
    std::optional<EngineSpeedChange> change;
};

// Gears 1, 2 and 3 at `speed` with drivetrain `now`; `before`, the previous drivetrain, and
// `limit`, the engine's limit as typed, when there are such. Never throws for a text: a failure
// is a row's outcome.
std::array<GearTableRow, 3> GearTable(std::string_view speed, const Drivetrain& now,
                                      const std::optional<Drivetrain>& before,
                                      std::optional<std::string_view> limit, NumberFormat format);

}  // namespace otacky
