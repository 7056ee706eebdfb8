// The calculation as JavaScript sees it: the engine speed command over six field texts and the
// decimal separator, its outcome as a plain object. The only file of the web edition that knows
// the core; failures become values here so that no C++ exception reaches JavaScript.
#include <emscripten/bind.h>
#include <emscripten/val.h>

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

}  // namespace

EMSCRIPTEN_BINDINGS(otacky) {
    emscripten::function("calculateEngineSpeed", &CalculateEngineSpeed);
    emscripten::function("decimalSeparator", &DecimalSeparator);
}
