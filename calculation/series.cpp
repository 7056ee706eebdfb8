// The commands over many points (see series.h), through the same steps as the single commands so
// that a point can never differ from them.
#include "calculation/series.h"

#include <array>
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
using detail::StoredInput;

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The steps after the conversions: tenths from the gear's ratio and the five stored inputs.
using Steps = std::int64_t (*)(const Extended&, double, double, double, double, double);

std::int64_t EngineSpeedSteps(const Extended& ratio, double v, double c, double z1, double z2,
                              double p) {
    return detail::EngineSpeedTenths(ratio, v, c, z1, z2, p);
}

// One point from its inputs in the order the command converts them: the first that failed
// decides, otherwise the arithmetic does.
SeriesPoint Point(Steps steps, const Extended& ratio,
                  const std::array<const StoredInput*, 5>& inputs) {
    for (const StoredInput* input : inputs) {
        if (input->failure) return {*input->failure, kNoValue};
    }
    try {
        return {PointOutcome::kResult,
                detail::ShownTenths(steps(ratio, inputs[0]->value, inputs[1]->value,
                                          inputs[2]->value, inputs[3]->value, inputs[4]->value))};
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
                                         std::string_view circumference, std::string_view pinion,
                                         std::string_view sprocket, std::string_view primary,
                                         NumberFormat format) {
    GearRead read = ReadGear(gear, numbers.size(), format);
    if (!read.ratio) return std::move(read.shared);
    const StoredInput c = detail::ReadStored(circumference, format);
    const StoredInput z1 = detail::ReadStored(pinion, format);
    const StoredInput z2 = detail::ReadStored(sprocket, format);
    const StoredInput p = detail::ReadStored(primary, format);
    std::vector<SeriesPoint> points;
    points.reserve(numbers.size());
    for (const double number : numbers) {
        const StoredInput first = Given(number);
        points.push_back(Point(steps, *read.ratio, {&first, &c, &z1, &z2, &p}));
    }
    return points;
}

}  // namespace

std::vector<SeriesPoint> EngineSpeedSeries(std::string_view gear, std::span<const double> speeds,
                                           std::string_view circumference, std::string_view pinion,
                                           std::string_view sprocket, std::string_view primary,
                                           NumberFormat format) {
    return AlongFirstInput(EngineSpeedSteps, gear, speeds, circumference, pinion, sprocket, primary,
                           format);
}

std::vector<SeriesPoint> RoadSpeedSeries(std::string_view gear,
                                         std::span<const double> engine_speeds,
                                         std::string_view circumference, std::string_view pinion,
                                         std::string_view sprocket, std::string_view primary,
                                         NumberFormat format) {
    return AlongFirstInput(detail::RoadSpeedTenths, gear, engine_speeds, circumference, pinion,
                           sprocket, primary, format);
}

std::vector<SeriesPoint> EngineSpeedMatrix(std::string_view gear, std::string_view speed,
                                           std::string_view circumference,
                                           std::span<const double> pinions,
                                           std::span<const double> sprockets,
                                           std::string_view primary, NumberFormat format) {
    GearRead read = ReadGear(gear, pinions.size() * sprockets.size(), format);
    if (!read.ratio) return std::move(read.shared);
    const StoredInput v = detail::ReadStored(speed, format);
    const StoredInput c = detail::ReadStored(circumference, format);
    const StoredInput p = detail::ReadStored(primary, format);
    std::vector<SeriesPoint> points;
    points.reserve(pinions.size() * sprockets.size());
    for (const double sprocket : sprockets) {
        const StoredInput z2 = Given(sprocket);
        for (const double pinion : pinions) {
            const StoredInput z1 = Given(pinion);
            points.push_back(Point(EngineSpeedSteps, *read.ratio, {&v, &c, &z1, &z2, &p}));
        }
    }
    return points;
}

}  // namespace otacky
