// The engine speed for many road speeds (see engine_speed_series.h), through the same steps as
// the single command so that a point can never differ from it.
#include "calculation/engine_speed_series.h"

#include <cmath>
#include <limits>
#include <optional>

#include "calculation/engine_speed.h"

namespace otacky {
namespace {

// The outcome of the failure being handled; called only inside a catch block.
PointOutcome CaughtFailure() {
    try {
        throw;
    } catch (const EConvertError&) {
        return PointOutcome::kConvertError;
    } catch (const EZeroDivide&) {
        return PointOutcome::kZeroDivide;
    } catch (const EInvalidOp&) {
        return PointOutcome::kInvalidOp;
    } catch (const EOverflow&) {
        return PointOutcome::kOverflow;
    }
}

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

}  // namespace

std::vector<EngineSpeedPoint> EngineSpeedSeries(std::string_view gear,
                                                std::span<const double> speeds,
                                                std::string_view circumference,
                                                std::string_view pinion, std::string_view sprocket,
                                                std::string_view primary) {
    std::vector<EngineSpeedPoint> points(speeds.size(), {PointOutcome::kNoResult, kNoValue});
    std::optional<Extended> ratio;
    try {
        ratio = GearRatio(detail::ReadInput(gear));
    } catch (const Exception&) {
        points.assign(speeds.size(), {CaughtFailure(), kNoValue});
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
    } catch (const Exception&) {
        drivetrain_failure = CaughtFailure();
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
            } catch (const Exception&) {
                point.outcome = CaughtFailure();
            }
        }
    }
    return points;
}

}  // namespace otacky
