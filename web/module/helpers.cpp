// The drivetrain's helpers as JavaScript sees them: the primary ratio from its teeth and the
// drivetrain's ratios (the primary, the secondary, each gear's gearbox and overall ratio). A module
// of its own (helpers.wasm), which the page fetches only when the rider opens the primary's helper
// or the ratios are first drawn: the first visit's module stays as small as it is. Failures become
// values here, as in the calculation's binding and by the same functions (outcome_values.h), so
// that no C++ exception reaches JavaScript.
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
#include "web/module/outcome_values.h"

namespace {

using emscripten::val;
using otacky::web::FailedHelper;
using otacky::web::Outcome;
using otacky::web::OutcomeName;

// What a failure always has here, "" for one that is no helper's (the ratios fail as the engine
// speed command does).
constexpr std::initializer_list<const char*> kFailureFields = {"problem", "where", "typed"};

__attribute__((noinline)) otacky::NumberFormat Format(const std::string& separator) {
    return otacky::NumberFormatOf(std::string_view(separator));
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
    emscripten::function("primaryRatioFromTeeth", &PrimaryRatioFromTeeth);
    emscripten::function("ratios", &Ratios);
    emscripten::function("decimalSeparator", &DecimalSeparator);
}
