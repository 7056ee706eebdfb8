// The commands over many points (see series.h), through the same steps as the single commands so
// that a point can never differ from them.
#include "calculation/series.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "calculation/command_steps.h"
#include "calculation/engine_speed.h"
#include "calculation/gearbox.h"
#include "calculation/road_speed.h"
#include "calculation/stored_input.h"

namespace otacky {
namespace {

using detail::Given;
using detail::StoredDrivetrain;
using detail::StoredInput;

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The steps after the conversions: tenths from the gear's ratio and the five stored inputs.
using Steps = std::int64_t (*)(const Extended&, double, double, double, double, double);

std::int64_t EngineSpeedSteps(const Extended& ratio, double v, double c, double z1, double z2,
                              double p) {
    return detail::EngineSpeedTenths(ratio, v, c, z1, z2, p);
}

// One point from its inputs: the first that failed decides, otherwise the arithmetic does.
SeriesPoint Point(Steps steps, const Extended& ratio, const StoredInput& first,
                  const StoredDrivetrain& drivetrain) {
    if (const StoredInput* failed = detail::FirstFailure(first, drivetrain)) {
        return {*failed->failure, kNoValue};
    }
    try {
        return {PointOutcome::kResult,
                detail::ShownTenths(steps(ratio, first.value, drivetrain.circumference.value,
                                          drivetrain.pinion.value, drivetrain.sprocket.value,
                                          drivetrain.primary.value))};
    } catch (const Exception& failure) {
        return {OutcomeOf(failure), kNoValue};
    }
}

// The gear text read first, as every command does: its ratio, or the outcome all `count` points
// share when it selects no gear or does not convert.
struct GearRead {
    std::optional<Extended> ratio;
    std::vector<SeriesPoint> shared;
};

GearRead ReadGear(std::string_view gear, std::size_t count, NumberFormat format) {
    try {
        if (std::optional<Extended> ratio = GearRatio(detail::ReadInput(gear, format))) {
            return {ratio, {}};
        }
        return {std::nullopt, std::vector<SeriesPoint>(count, {PointOutcome::kNoResult, kNoValue})};
    } catch (const Exception& failure) {
        return {std::nullopt, std::vector<SeriesPoint>(count, {OutcomeOf(failure), kNoValue})};
    }
}

// A command over many numbers given for its second input (the speed it starts from).
std::vector<SeriesPoint> AlongFirstInput(Steps steps, std::string_view gear,
                                         std::span<const double> numbers,
                                         const Drivetrain& drivetrain, NumberFormat format) {
    GearRead read = ReadGear(gear, numbers.size(), format);
    if (!read.ratio) return std::move(read.shared);
    const StoredDrivetrain stored = detail::ReadStored(drivetrain, format);
    std::vector<SeriesPoint> points;
    points.reserve(numbers.size());
    for (const double number : numbers) {
        points.push_back(Point(steps, *read.ratio, Given(number), stored));
    }
    return points;
}

}  // namespace

std::vector<SeriesPoint> EngineSpeedSeries(std::string_view gear, std::span<const double> speeds,
                                           const Drivetrain& drivetrain, NumberFormat format) {
    return AlongFirstInput(EngineSpeedSteps, gear, speeds, drivetrain, format);
}

std::vector<SeriesPoint> RoadSpeedSeries(std::string_view gear,
                                         std::span<const double> engine_speeds,
                                         const Drivetrain& drivetrain, NumberFormat format) {
    return AlongFirstInput(detail::RoadSpeedTenths, gear, engine_speeds, drivetrain, format);
}

std::vector<SeriesPoint> EngineSpeedMatrix(std::string_view gear, std::string_view speed,
                                           const Drivetrain& drivetrain,
                                           std::span<const double> pinions,
                                           std::span<const double> sprockets, NumberFormat format) {
    GearRead read = ReadGear(gear, pinions.size() * sprockets.size(), format);
    if (!read.ratio) return std::move(read.shared);
    const StoredInput v = detail::ReadStored(speed, format);
    // The pairs take the place of the pinion's and the sprocket's texts, which are not read.
    StoredDrivetrain stored{detail::ReadStored(drivetrain.circumference, format),
                            {},
                            {},
                            detail::ReadStored(drivetrain.primary, format)};
    std::vector<SeriesPoint> points;
    points.reserve(pinions.size() * sprockets.size());
    for (const double sprocket : sprockets) {
        stored.sprocket = Given(sprocket);
        for (const double pinion : pinions) {
            stored.pinion = Given(pinion);
            points.push_back(Point(EngineSpeedSteps, *read.ratio, v, stored));
        }
    }
    return points;
}

}  // namespace otacky
