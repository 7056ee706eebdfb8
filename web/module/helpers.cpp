// The helpers as JavaScript sees them, the commands the rider reaches for beside a field rather
// than at every press: the wheel's (the circumference of a tyre of a size, of a roll-out, and the
// speed the bike really goes when the speedometer was set for another wheel), the primary ratio
// from its teeth and the drivetrain's ratios (the primary, the secondary, each gear's gearbox and
// overall ratio). A module of its own (helpers.wasm), which the page fetches only when the rider
// reaches for one of them, opens the speeds at an engine speed or the ratios are first drawn: the
// first visit's module (binding.cpp) stays within its budget. Failures become values here, as in
// the calculation's binding and by the same functions (outcome_values.h), so that no C++
// exception reaches JavaScript.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <initializer_list>
#include <string>

#include "calculation/helper_inputs.h"
#include "calculation/number/failures.h"
#include "calculation/number/number_text.h"
#include "calculation/number/outcome.h"
#include "calculation/primary_ratio.h"
#include "calculation/ratios.h"
#include "calculation/speedometer.h"
#include "calculation/tyre.h"
#include "web/module/outcome_values.h"

namespace {

using emscripten::val;
using otacky::web::FailedHelper;
using otacky::web::Outcome;
using otacky::web::OutcomeName;
using otacky::web::RunHelperCommand;

// What a failure always has here, "" for one that is no helper's (the ratios fail as the engine
// speed command does).
constexpr std::initializer_list<const char*> kFailureFields = {"problem", "where", "typed"};

// The page's decimal separator as the number format every call takes (see binding.cpp).
__attribute__((noinline)) otacky::NumberFormat Format(const std::string& separator) {
    return otacky::NumberFormatOf(std::string_view(separator));
}

// The dial's rule as the page reads it.
const char* DialRuleName(otacky::DialRule rule) {
    switch (rule) {
        case otacky::DialRule::kWithin:
            return "WITHIN";
        case otacky::DialRule::kShowsLess:
            return "SHOWS_LESS";
        case otacky::DialRule::kShowsTooMuch:
            return "SHOWS_TOO_MUCH";
    }
    return "WITHIN";
}

// The circumferences of a tyre of a size as printed on it, as { kind, text, free, rolling }:
// text is the rolling one, what goes into the circumference field.
val TyreCircumference(const std::string& size, const std::string& separator) {
    return RunHelperCommand([&] { return otacky::TyreCircumference(size, Format(separator)); },
                            [](val& outcome, const otacky::TyreCircumferences& circumferences) {
                                outcome.set("text", circumferences.rolling);
                                outcome.set("free", circumferences.free);
                                outcome.set("rolling", circumferences.rolling);
                            },
                            {"free", "rolling"});
}

// The circumference a roll-out measures, as { kind, text }.
val RollOutCircumference(const std::string& turns, const std::string& distance,
                         const std::string& separator) {
    return RunHelperCommand(
        [&] { return otacky::RollOutCircumference(turns, distance, Format(separator)); },
        [](val& outcome, const std::string& circumference) { outcome.set("text", circumference); },
        {});
}

// The speed the bike really goes when the dial shows `indicated`, the speedometer set for one
// circumference and the wheel now of another, as { kind, text, error, rule, withinUpTo, dialUpTo }:
// text the true speed in km/h, error the dial's error in per cent of it (positive: the dial shows
// more), rule whether the dial keeps the type-approval rule there (WITHIN, SHOWS_LESS or
// SHOWS_TOO_MUCH), and where it shows more than a tenth over, the true speed and the dial's up to
// which it keeps it ("" otherwise).
val TrueSpeed(const std::string& indicated, const std::string& circumference_set_for,
              const std::string& circumference_now, const std::string& separator) {
    return RunHelperCommand(
        [&] {
            return otacky::TrueSpeed(indicated, circumference_set_for, circumference_now,
                                     Format(separator));
        },
        [](val& outcome, const otacky::TrueSpeedResult& result) {
            outcome.set("text", result.speed);
            outcome.set("error", result.error_percent);
            outcome.set("rule", DialRuleName(result.rule));
            outcome.set("withinUpTo", result.within_up_to);
            outcome.set("dialUpTo", result.dial_up_to);
        },
        {"error", "rule", "withinUpTo", "dialUpTo"});
}

// The primary ratio from the teeth of the crankshaft's pinion and of the clutch wheel, as { kind,
// text }: text the ratio to the hundredth, what goes into the primary's field.
val PrimaryRatioFromTeeth(const std::string& pinion, const std::string& clutch,
                          const std::string& separator) {
    try {
        return Outcome(OutcomeName(otacky::PointOutcome::kResult),
                       otacky::PrimaryRatioFromTeeth(pinion, clutch, Format(separator)));
    } catch (const otacky::Exception& failure) {
        return FailedHelper(failure, kFailureFields);
    }
}

val FigureOf(const otacky::RatioFigure& figure) {
    val shown = val::object();
    shown.set("shown", figure.shown);
    shown.set("exact", figure.exact);
    return shown;
}

// The ratios of a drivetrain's { pinion, sprocket, primary } texts, as { kind, primary, secondary,
// gearbox, overall }: each a { shown, exact } (to the hundredth, and the figure behind it in full),
// gearbox and overall an array for gears 1 to 3; or a failure as the engine speed command has it.
val Ratios(const val& drivetrain, const std::string& separator) {
    try {
        const auto text = [&](const char* key) { return drivetrain[key].as<std::string>(); };
        const std::string pinion = text("pinion"), sprocket = text("sprocket"),
                          primary = text("primary");
        const otacky::DrivetrainRatios ratios =
            otacky::RatiosOf({"", pinion, sprocket, primary}, Format(separator));
        val outcome = val::object();
        outcome.set("kind", OutcomeName(otacky::PointOutcome::kResult));
        outcome.set("primary", FigureOf(ratios.primary));
        outcome.set("secondary", FigureOf(ratios.secondary));
        val gearbox = val::array(), overall = val::array();
        for (int gear = 0; gear < 3; ++gear) {
            gearbox.set(gear, FigureOf(ratios.gearbox[gear]));
            overall.set(gear, FigureOf(ratios.overall[gear]));
        }
        outcome.set("gearbox", gearbox);
        outcome.set("overall", overall);
        return outcome;
    } catch (const otacky::Exception& failure) {
        return FailedHelper(failure, kFailureFields);
    }
}

// The separator the module reads and writes numbers with, given the browser's.
std::string DecimalSeparator(const std::string& separator) {
    return std::string(1, Format(separator).decimal_separator);
}

}  // namespace

EMSCRIPTEN_BINDINGS(otacky_helpers) {
    emscripten::function("tyreCircumference", &TyreCircumference);
    emscripten::function("rollOutCircumference", &RollOutCircumference);
    emscripten::function("trueSpeed", &TrueSpeed);
    emscripten::function("primaryRatioFromTeeth", &PrimaryRatioFromTeeth);
    emscripten::function("ratios", &Ratios);
    emscripten::function("decimalSeparator", &DecimalSeparator);
}
