// The engine speed for many road speeds (see engine_speed_series.h), through the same steps as
// the single command so that a point can never differ from it.
#include "calculation/engine_speed_series.h"

#include <cmath>
#include <limits>
#include <optional>

#include "calculation/engine_speed.h"

namespace otacky {
namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

}  // namespace

PointOutcome OutcomeOf(const Exception& failure) {
    if (dynamic_cast<const EConvertError*>(&failure)) return PointOutcome::kConvertError;
    if (dynamic_cast<const EZeroDivide*>(&failure)) return PointOutcome::kZeroDivide;
    if (dynamic_cast<const EInvalidOp*>(&failure)) return PointOutcome::kInvalidOp;
    return PointOutcome::kOverflow;
}

std::vector<EngineSpeedPoint> EngineSpeedSeries(std::string_view gear,
                                                std::span<const double> speeds,
                                                std::string_view circumference,
                                                std::string_view pinion, std::string_view sprocket,
                                                std::string_view primary) {
    std::vector<EngineSpeedPoint> points(speeds.size(), {PointOutcome::kNoResult, kNoValue});
    std::optional<Extended> ratio;
    try {
        ratio = GearRatio(detail::ReadInput(gear));
    } catch (const Exception& failure) {
        points.assign(speeds.size(), {OutcomeOf(failure), kNoValue});
        return points;
    }
    if (!ratio) return points;

    // The speed is converted before the drivetrain texts: a speed beyond the Double range fails
    // first, whatever they hold. Otherwise the first drivetrain text that fails decides.
    double c = 0, z1 = 0, z2 = 0, p = 0;
    std::optional<PointOutcome> drivetrain_failure;
    try {
        c = detail::ReadInput(circumference);
        z1 = detail::ReadInput(pinion);
        z2 = detail::ReadInput(sprocket);
        p = detail::ReadInput(primary);
    } catch (const Exception& failure) {
        drivetrain_failure = OutcomeOf(failure);
    }

    for (std::size_t i = 0; i < speeds.size(); ++i) {
        EngineSpeedPoint& point = points[i];
        if (!std::isfinite(speeds[i])) {
            point.outcome = PointOutcome::kOverflow;
        } else if (drivetrain_failure) {
            point.outcome = *drivetrain_failure;
        } else {
            try {
                point = {PointOutcome::kResult, detail::ShownTenths(detail::EngineSpeedTenths(
                                                    *ratio, speeds[i], c, z1, z2, p))};
            } catch (const Exception& failure) {
                point.outcome = OutcomeOf(failure);
            }
        }
    }
    return points;
}

}  // namespace otacky
