// The calculation as JavaScript sees it, the module every first visit carries: the engine speed
// command (and the road speed at an engine speed) over a setup's texts by name and the decimal
// separator, its outcome as a plain object; the chain's command alike, whose answer a press draws;
// for charts and tables, the same commands over many speeds or tooth counts in one call, as typed
// arrays (one call rather than one a point: each call costs microseconds of its own). The helpers
// the rider reaches for (the tyre, the roll-out, the speedometer, the drivetrain's) are the
// helpers' module's (helpers.cpp). Failures become values here so that no C++ exception reaches
// JavaScript.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calculation/chain.h"
#include "calculation/command_steps.h"
#include "calculation/engine_speed.h"
#include "calculation/gear_table.h"
#include "calculation/gearbox.h"
#include "calculation/helper_inputs.h"
#include "calculation/road_speed.h"
#include "calculation/series.h"
#include "web/module/outcome_values.h"

namespace {

using emscripten::val;
using otacky::web::Outcome;
using otacky::web::OutcomeName;
using otacky::web::RunHelperCommand;

// The page's decimal separator (the browser's language's) as the number format every call takes,
// read through the same rule as the desktop's regional settings: one ASCII character, otherwise
// ".". The page passes it with every call, so that a change of the browser's language needs no
// call of its own. Out of line, so that each function calls it rather than building its argument
// (smaller wasm).
__attribute__((noinline)) otacky::NumberFormat Format(const std::string& separator) {
    return otacky::NumberFormatOf(std::string_view(separator));
}

// A text of a JavaScript object by its key (a setup's, a chain's).
__attribute__((noinline)) std::string Text(const val& object, const char* key) {
    return object[key].as<std::string>();
}

// A setup as the page passes it, { speed, gear, circumference, pinion, sprocket, primary }: its
// texts, kept here while a command reads views of them. Only the texts a command reads need be
// there.
struct Setup {
    std::string gear, speed, circumference, pinion, sprocket, primary;

    otacky::Drivetrain drivetrain() const { return {circumference, pinion, sprocket, primary}; }
};

// The setup's gear and drivetrain; its speed too with `with_speed`.
__attribute__((noinline)) Setup ReadSetup(const val& setup, bool with_speed) {
    return {Text(setup, "gear"),          with_speed ? Text(setup, "speed") : std::string(),
            Text(setup, "circumference"), Text(setup, "pinion"),
            Text(setup, "sprocket"),      Text(setup, "primary")};
}

// A command over the gear, the speed it starts from and the drivetrain (CalculateEngineSpeed,
// RoadSpeed) as { kind, text }.
template <typename Command>
val RunPointCommand(Command command, const Setup& setup, const std::string& first,
                    const std::string& separator) {
    try {
        const std::optional<std::string> result =
            command(setup.gear, first, setup.circumference, setup.pinion, setup.sprocket,
                    setup.primary, Format(separator));
        return result ? Outcome(OutcomeName(otacky::PointOutcome::kResult), *result)
                      : Outcome(OutcomeName(otacky::PointOutcome::kNoResult), "");
    } catch (const otacky::Exception& failure) {
        return Outcome(OutcomeName(otacky::OutcomeOf(failure)), failure.what());
    }
}

val CalculateEngineSpeed(const val& setup, const std::string& separator) {
    const Setup texts = ReadSetup(setup, true);
    return RunPointCommand(otacky::CalculateEngineSpeed, texts, texts.speed, separator);
}

// The road speed at an engine speed in the setup's gear with its drivetrain (its speed unread), as
// { kind, text } like calculateEngineSpeed.
val RoadSpeed(const val& setup, const std::string& engine_speed, const std::string& separator) {
    return RunPointCommand(otacky::RoadSpeed, ReadSetup(setup, false), engine_speed, separator);
}

// A copy of `values` as a new JavaScript typed array (`type`: "Float64Array", "Uint8Array").
template <typename T>
val TypedArray(const char* type, const std::vector<T>& values) {
    return val::global(type).new_(emscripten::typed_memory_view(values.size(), values.data()));
}

// Points of a series as JavaScript gets them: { values, outcomes }, values a Float64Array of shown
// results (NaN where there is none), outcomes a Uint8Array of outcome numbers (named by
// outcomeName).
// With `with_texts`, the format to write them in, also texts: the points' shown texts, as the
// single command writes them, joined by "\n" ("" where there is no result), for a table that shows
// every point.
val SeriesObject(const std::vector<otacky::SeriesPoint>& points,
                 std::optional<otacky::NumberFormat> with_texts = std::nullopt) {
    std::vector<double> values;
    std::vector<std::uint8_t> outcomes;
    values.reserve(points.size());
    outcomes.reserve(points.size());
    for (const otacky::SeriesPoint& point : points) {
        values.push_back(point.value);
        outcomes.push_back(static_cast<std::uint8_t>(point.outcome));
    }
    val series = val::object();
    series.set("values", TypedArray("Float64Array", values));
    series.set("outcomes", TypedArray("Uint8Array", outcomes));
    if (with_texts) {
        std::string texts;
        for (const otacky::SeriesPoint& point : points) {
            if (&point != points.data()) texts += '\n';
            if (point.outcome == otacky::PointOutcome::kResult) {
                texts += otacky::NumberToText(point.value, *with_texts);
            }
        }
        series.set("texts", texts);
    }
    return series;
}

// An array or typed array of numbers.
std::vector<double> Numbers(const val& array) {
    return emscripten::convertJSArrayToNumberVector<double>(array);
}

// The engine speed in the setup's gear with its drivetrain at each road speed of `speeds` (the
// setup's speed unread), as calculateEngineSpeed gives it point by point, in one call.
val EngineSpeedSeries(const val& setup, const val& speeds, const std::string& separator) {
    const Setup texts = ReadSetup(setup, false);
    return SeriesObject(otacky::EngineSpeedSeries(texts.gear, Numbers(speeds), texts.drivetrain(),
                                                  Format(separator)));
}

// The road speed in the setup's gear with its drivetrain at each engine speed of `engineSpeeds`,
// as roadSpeed gives it point by point, in one call.
val RoadSpeedSeries(const val& setup, const val& engine_speeds, const std::string& separator) {
    const Setup texts = ReadSetup(setup, false);
    return SeriesObject(otacky::RoadSpeedSeries(texts.gear, Numbers(engine_speeds),
                                                texts.drivetrain(), Format(separator)));
}

// The engine speed for every pair of a sprocket of `sprockets` and a pinion of `pinions` in place
// of the setup's (which are not read), as calculateEngineSpeed gives it, in one call: a row for
// each sprocket, in it one for each pinion; with the texts of the points.
val EngineSpeedMatrix(const val& setup, const val& pinions, const val& sprockets,
                      const std::string& separator) {
    const std::string gear = Text(setup, "gear");
    const std::string speed = Text(setup, "speed");
    const std::string circumference = Text(setup, "circumference");
    const std::string primary = Text(setup, "primary");
    const otacky::NumberFormat format = Format(separator);
    return SeriesObject(otacky::EngineSpeedMatrix(gear, speed, {circumference, "", "", primary},
                                                  Numbers(pinions), Numbers(sprockets), format),
                        format);
}

// An outcome number of a series as calculateEngineSpeed names the kind.
std::string OutcomeNumberName(int outcome) {
    return OutcomeName(static_cast<otacky::PointOutcome>(outcome));
}

// A field text's number as every command reads and stores it, as { kind, text, value }: kind "OK"
// and the number, or the failure's kind and message (value NaN).
val ReadNumber(const std::string& text, const std::string& separator) {
    double value = std::numeric_limits<double>::quiet_NaN();
    val outcome = val::null();
    try {
        value = otacky::detail::ReadInput(text, Format(separator));
        outcome = Outcome(OutcomeName(otacky::PointOutcome::kResult), "");
    } catch (const otacky::Exception& failure) {
        outcome = Outcome(OutcomeName(otacky::OutcomeOf(failure)), failure.what());
    }
    outcome.set("value", value);
    return outcome;
}

// The gears table of a press in one call: for gears 1 to 3 at the setup's speed with its
// drivetrain (its gear unread), { kind, text, value, atLimit, difference, percent }: the engine
// speed as calculateEngineSpeed gives it (value its number, NaN without a result), the road speed
// at `limit` ("" without one), and the change from the `previous` setup's drivetrain (or null) as
// texts (null where nothing is compared; percent "" against a previous engine speed of zero).
// `limit` is a text or null.
val GearTable(const val& setup, const val& previous, const val& limit,
              const std::string& separator) {
    const std::string speed = Text(setup, "speed");
    const Setup now{"",
                    "",
                    Text(setup, "circumference"),
                    Text(setup, "pinion"),
                    Text(setup, "sprocket"),
                    Text(setup, "primary")};
    std::optional<Setup> before;
    if (!previous.isNull() && !previous.isUndefined()) {
        before = Setup{"",
                       "",
                       Text(previous, "circumference"),
                       Text(previous, "pinion"),
                       Text(previous, "sprocket"),
                       Text(previous, "primary")};
    }
    std::optional<std::string> limit_text;
    if (limit.isString()) limit_text = limit.as<std::string>();
    const auto rows = otacky::GearTable(
        speed, now.drivetrain(),
        before ? std::optional<otacky::Drivetrain>(before->drivetrain()) : std::nullopt,
        limit_text ? std::optional<std::string_view>(*limit_text) : std::nullopt,
        Format(separator));
    val table = val::array();
    for (const otacky::GearTableRow& row : rows) {
        val shown = Outcome(OutcomeName(row.outcome), row.text);
        shown.set("value", row.value);
        shown.set("atLimit", row.at_limit);
        shown.set("difference", row.change ? val(row.change->difference) : val::null());
        shown.set("percent", row.change ? val(row.change->percent) : val::null());
        table.call<void>("push", shown);
    }
    return table;
}

// The chain for a new pair, from { pitch, links, pinion, sprocket, newPinion, newSprocket }: the
// chain on the bike (its pitch, its links, the pair it runs on) and the new pair; as { kind,
// text, centre, links, shift }: text is the links the new pair needs; shift "" when the chain on
// the bike is too short for it.
val ChainLinks(const val& chain, const std::string& separator) {
    return RunHelperCommand(
        [&] {
            return otacky::ChainLinks(Text(chain, "pitch"), Text(chain, "links"),
                                      Text(chain, "pinion"), Text(chain, "sprocket"),
                                      Text(chain, "newPinion"), Text(chain, "newSprocket"),
                                      Format(separator));
        },
        [](val& outcome, const otacky::ChainForPair& chain) {
            outcome.set("text", chain.links);
            outcome.set("centre", chain.centre);
            outcome.set("links", chain.links);
            outcome.set("shift", chain.shift.value_or(""));
        },
        {"centre", "links", "shift"});
}

// The separator the module reads and writes numbers with, given the browser's.
std::string DecimalSeparator(const std::string& separator) {
    return std::string(1, Format(separator).decimal_separator);
}

// The gear a gear text selects (1, 2 or 3); 0 for none, also when the text does not convert.
int SelectedGear(const std::string& gear, const std::string& separator) {
    try {
        return otacky::SelectedGear(gear, Format(separator)).value_or(0);
    } catch (const otacky::Exception&) {
        return 0;
    }
}

// A number as the calculator writes its results (for the chart's scale).
std::string NumberToText(double value, const std::string& separator) {
    return otacky::NumberToText(value, Format(separator));
}

}  // namespace

EMSCRIPTEN_BINDINGS(otacky) {
    emscripten::function("calculateEngineSpeed", &CalculateEngineSpeed);
    emscripten::function("roadSpeed", &RoadSpeed);
    emscripten::function("decimalSeparator", &DecimalSeparator);
    emscripten::function("selectedGear", &SelectedGear);
    emscripten::function("readNumber", &ReadNumber);
    emscripten::function("numberToText", &NumberToText);
    emscripten::function("engineSpeedSeries", &EngineSpeedSeries);
    emscripten::function("roadSpeedSeries", &RoadSpeedSeries);
    emscripten::function("engineSpeedMatrix", &EngineSpeedMatrix);
    emscripten::function("gearTable", &GearTable);
    emscripten::function("outcomeName", &OutcomeNumberName);
    emscripten::function("chainLinks", &ChainLinks);
}
