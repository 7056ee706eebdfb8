// The speedometer command (see speedometer.h).
#include "calculation/speedometer.h"

#include "calculation/command_steps.h"
#include "calculation/helper_inputs.h"

namespace otacky {
namespace {

constexpr HelperField kIndicated{"indicated", HelperField::Accepts::kZeroOrMore};
constexpr HelperField kSetFor{"set-for", HelperField::Accepts::kAboveZero};
constexpr HelperField kNow{"now", HelperField::Accepts::kAboveZero};

std::string Tenths(const Extended& value, std::string_view what, NumberFormat format) {
    try {
        return detail::TenthsText(detail::Tenths(value), format);
    } catch (const Exception&) {
        throw ResultOutOfRange(what);
    }
}

}  // namespace

TrueSpeedResult TrueSpeed(std::string_view indicated, std::string_view circumference_set_for,
                          std::string_view circumference_now, NumberFormat format) {
    // Read in this order, so the first text it cannot use is the one reported.
    const Extended dial = ReadHelperInput(indicated, kIndicated, format);
    const Extended set_for = ReadHelperInput(circumference_set_for, kSetFor, format);
    const Extended now = ReadHelperInput(circumference_now, kNow, format);
    // Each step rounds to Extended; the order is part of the result.
    const Extended speed = detail::Divide(dial * now, set_for);
    Extended error = detail::Divide(set_for - now, now);
    error *= 100;
    return {Tenths(speed, "true-speed", format), Tenths(error, "dial-error", format)};
}

}  // namespace otacky
