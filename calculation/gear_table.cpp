// The gears table (see gear_table.h), through the single commands so that a row never differs
// from what the calculator shows for that gear.
#include "calculation/gear_table.h"

#include <cstdlib>
#include <limits>

#include "calculation/command_steps.h"
#include "calculation/drivetrain.h"
#include "calculation/engine_speed.h"
#include "calculation/road_speed.h"

namespace otacky {
namespace {

constexpr int kGears = 3;

// A number of tenths as the calculator writes a result, "+" before one above zero.
std::string SignedText(std::int64_t tenths) {
    std::string text = NumberToText(detail::ShownTenths(tenths));
    return tenths > 0 ? "+" + text : text;
}

// The engine speed in `gear`, unrounded and in tenths as shown, or the failure that stops it.
struct GearResult {
    PointOutcome outcome = PointOutcome::kNoResult;
    EngineSpeedFigure figure;
    std::string message;
};

GearResult EngineSpeedIn(int gear, std::string_view speed, const Drivetrain& drivetrain) {
    try {
        const std::optional<detail::CommandInputs> read =
            detail::ReadCommandInputs(std::to_string(gear), speed, drivetrain);
        if (!read) return {};
        const Extended rpm =
            detail::UnroundedEngineSpeed(read->ratio, read->first, read->circumference,
                                         read->pinion, read->sprocket, read->primary);
        return {PointOutcome::kResult, {detail::Tenths(rpm), rpm}, {}};
    } catch (const Exception& failure) {
        return {OutcomeOf(failure), {}, failure.what()};
    }
}

std::string RoadSpeedAt(int gear, std::string_view limit, const Drivetrain& drivetrain) {
    try {
        return RoadSpeed(std::to_string(gear), limit, drivetrain.circumference, drivetrain.pinion,
                         drivetrain.sprocket, drivetrain.primary)
            .value_or("");
    } catch (const Exception&) {
        return "";
    }
}

}  // namespace

EngineSpeedChange ChangeOf(const EngineSpeedFigure& now, const EngineSpeedFigure& before) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(now.tenths, before.tenths, &difference)) return {};
    EngineSpeedChange change{SignedText(difference), ""};
    if (before.tenths == 0) return change;
    try {
        // From the unrounded speeds, rounded once, to tenths: a change of the drivetrain alone
        // scales every gear alike, so every gear shows the same percentage.
        change.percent = SignedText(detail::Tenths((now.rpm - before.rpm) * 100 / abs(before.rpm)));
    } catch (const Exception&) {
        // A percentage beyond what a result can show is left out.
    }
    return change;
}

std::array<GearTableRow, 3> GearTable(std::string_view speed, const Drivetrain& now,
                                      const std::optional<Drivetrain>& before,
                                      std::optional<std::string_view> limit) {
    std::array<GearTableRow, kGears> rows;
    for (int gear = 1; gear <= kGears; ++gear) {
        GearTableRow& row = rows[gear - 1];
        const GearResult result = EngineSpeedIn(gear, speed, now);
        row.outcome = result.outcome;
        row.value = std::numeric_limits<double>::quiet_NaN();
        row.text = result.message;
        if (result.outcome == PointOutcome::kResult) {
            row.value = detail::ShownTenths(result.figure.tenths);
            row.text = NumberToText(row.value);
        }
        if (limit) row.at_limit = RoadSpeedAt(gear, *limit, now);
        if (before && result.outcome == PointOutcome::kResult) {
            const GearResult previous = EngineSpeedIn(gear, speed, *before);
            if (previous.outcome == PointOutcome::kResult) {
                row.change = ChangeOf(result.figure, previous.figure);
            }
        }
    }
    return rows;
}

}  // namespace otacky
