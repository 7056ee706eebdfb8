// The gears table (see gear_table.h): the texts read once, as every command reads them, then each
// gear computed from the stored numbers through the single commands' steps, so that a row never
// differs from what the calculator shows for that gear.
#include "calculation/gear_table.h"

#include <cstdlib>
#include <limits>

#include "calculation/command_steps.h"
#include "calculation/engine_speed.h"
#include "calculation/gearbox.h"
#include "calculation/road_speed.h"
#include "calculation/stored_input.h"

namespace otacky {
namespace {

using detail::FirstFailure;
using detail::StoredDrivetrain;
using detail::StoredInput;

constexpr int kGears = 3;

// A number of tenths as the calculator writes a result, "+" before one above zero.
std::string SignedText(std::int64_t tenths, NumberFormat format) {
    std::string text = detail::TenthsText(tenths, format);
    return tenths > 0 ? "+" + text : text;
}

// The engine speed in the gear of `ratio`, unrounded and in tenths as shown, or the failure that
// stops it.
struct GearResult {
    PointOutcome outcome = PointOutcome::kNoResult;
    EngineSpeedFigure figure;
    std::string message;
};

GearResult EngineSpeedIn(const Extended& ratio, const StoredInput& speed,
                         const StoredDrivetrain& drivetrain) {
    if (const StoredInput* failed = FirstFailure(speed, drivetrain)) {
        return {*failed->failure, {}, failed->message};
    }
    try {
        const Extended rpm = detail::UnroundedEngineSpeed(
            ratio, speed.value, drivetrain.circumference.value, drivetrain.pinion.value,
            drivetrain.sprocket.value, drivetrain.primary.value);
        return {PointOutcome::kResult, {detail::Tenths(rpm), rpm}, {}};
    } catch (const Exception& failure) {
        return {OutcomeOf(failure), {}, failure.what()};
    }
}

// The road speed in the gear of `ratio` at the engine's limit as RoadSpeed writes it; empty when
// it gives none.
std::string RoadSpeedAt(const Extended& ratio, const StoredInput& limit,
                        const StoredDrivetrain& drivetrain, NumberFormat format) {
    if (FirstFailure(limit, drivetrain)) return "";
    try {
        return detail::TenthsText(
            detail::RoadSpeedTenths(ratio, limit.value, drivetrain.circumference.value,
                                    drivetrain.pinion.value, drivetrain.sprocket.value,
                                    drivetrain.primary.value),
            format);
    } catch (const Exception&) {
        return "";
    }
}

}  // namespace

EngineSpeedChange ChangeOf(const EngineSpeedFigure& now, const EngineSpeedFigure& before,
                           NumberFormat format) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(now.tenths, before.tenths, &difference)) return {};
    EngineSpeedChange change{SignedText(difference, format), ""};
    if (before.tenths == 0) return change;
    try {
        // From the unrounded speeds, rounded once, to tenths: a change of the drivetrain alone
        // scales every gear alike, so every gear shows the same percentage.
        change.percent =
            SignedText(detail::Tenths((now.rpm - before.rpm) * 100 / abs(before.rpm)), format);
    } catch (const Exception&) {
        // A percentage beyond what a result can show is left out.
    }
    return change;
}

std::array<GearTableRow, 3> GearTable(std::string_view speed, const Drivetrain& now,
                                      const std::optional<Drivetrain>& before,
                                      std::optional<std::string_view> limit, NumberFormat format) {
    const StoredInput stored_speed = detail::ReadStored(speed, format);
    const StoredDrivetrain stored_now = detail::ReadStored(now, format);
    std::optional<StoredDrivetrain> stored_before;
    if (before) stored_before = detail::ReadStored(*before, format);
    std::optional<StoredInput> stored_limit;
    if (limit) stored_limit = detail::ReadStored(*limit, format);

    std::array<GearTableRow, kGears> rows;
    for (int gear = 1; gear <= kGears; ++gear) {
        const Extended ratio = *GearRatio(gear);
        GearTableRow& row = rows[gear - 1];
        const GearResult result = EngineSpeedIn(ratio, stored_speed, stored_now);
        row.outcome = result.outcome;
        row.value = std::numeric_limits<double>::quiet_NaN();
        row.text = result.message;
        if (result.outcome == PointOutcome::kResult) {
            row.value = detail::ShownTenths(result.figure.tenths);
            row.text = detail::TenthsText(result.figure.tenths, format);
        }
        if (stored_limit) row.at_limit = RoadSpeedAt(ratio, *stored_limit, stored_now, format);
        if (stored_before && result.outcome == PointOutcome::kResult) {
            const GearResult previous = EngineSpeedIn(ratio, stored_speed, *stored_before);
            if (previous.outcome == PointOutcome::kResult) {
                row.change = ChangeOf(result.figure, previous.figure, format);
            }
        }
    }
    return rows;
}

}  // namespace otacky
