// The calculation as JavaScript sees it: the engine speed command over six field texts and the
// decimal separator, its outcome as a plain object. The only file of the web edition that knows
// the core; failures become values here so that no C++ exception reaches JavaScript.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <limits>
#include <optional>
#include <string>

#include "calculation/engine_speed.h"

namespace {

using emscripten::val;

// The separator as the browser's language gives it, through the same rule as the desktop's
// regional settings: one ASCII character, otherwise ".".
void LoadSeparator(const std::string& separator) {
    otacky::LoadDecimalSeparator(std::string_view(separator));
}

val Outcome(const char* kind, const std::string& text) {
    val outcome = val::object();
    outcome.set("kind", kind);
    outcome.set("text", text);
    return outcome;
}

val CalculateEngineSpeed(const std::string& gear, const std::string& speed,
                         const std::string& circumference, const std::string& pinion,
                         const std::string& sprocket, const std::string& primary,
                         const std::string& separator) {
    LoadSeparator(separator);
    try {
        const std::optional<std::string> result =
            otacky::CalculateEngineSpeed(gear, speed, circumference, pinion, sprocket, primary);
        return result ? Outcome("OK", *result) : Outcome("NONE", "");
    } catch (const otacky::EConvertError& failure) {
        return Outcome("EConvertError", failure.what());
    } catch (const otacky::EZeroDivide& failure) {
        return Outcome("EZeroDivide", failure.what());
    } catch (const otacky::EInvalidOp& failure) {
        return Outcome("EInvalidOp", failure.what());
    } catch (const otacky::EOverflow& failure) {
        return Outcome("EOverflow", failure.what());
    }
}

// The separator the module reads and writes numbers with, given the browser's.
std::string DecimalSeparator(const std::string& separator) {
    LoadSeparator(separator);
    return std::string(1, otacky::DecimalSeparator());
}

// The gear a gear text selects (1, 2 or 3); 0 for none, also when the text does not convert.
int SelectedGear(const std::string& gear, const std::string& separator) {
    LoadSeparator(separator);
    try {
        return otacky::SelectedGear(gear).value_or(0);
    } catch (const otacky::Exception&) {
        return 0;
    }
}

// A field text's number as the calculation reads it, for laying out the chart; NaN when the text
// does not convert.
double FieldValue(const std::string& text, const std::string& separator) {
    LoadSeparator(separator);
    try {
        return static_cast<double>(otacky::TextToNumber(text));
    } catch (const otacky::Exception&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

// A number as the calculator writes its results (for the chart's scale).
std::string NumberToText(double value, const std::string& separator) {
    LoadSeparator(separator);
    return otacky::NumberToText(value);
}

}  // namespace

EMSCRIPTEN_BINDINGS(otacky) {
    emscripten::function("calculateEngineSpeed", &CalculateEngineSpeed);
    emscripten::function("decimalSeparator", &DecimalSeparator);
    emscripten::function("selectedGear", &SelectedGear);
    emscripten::function("fieldValue", &FieldValue);
    emscripten::function("numberToText", &NumberToText);
}
