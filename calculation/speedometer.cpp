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

// No speedometer's dial goes further, in km/h.
constexpr int kFastestDialSpeed = 1000;

// The most the rule lets a dial show: this share of the true speed, and 4 km/h beyond.
const Extended& RuleShare() {
    static const Extended share = detail::DecimalConstant("11", -1);
    return share;
}

// The dial shows speed × set for ÷ now: less at every speed when the wheel is bigger now; more
// than the rule's share over when set for > 1.1 × now, which the allowance covers up to the speed
// where (set for ÷ now − 1.1) × speed reaches it: 4 × now ÷ (set for − 1.1 × now).
void AddDialRule(TrueSpeedResult& result, const Extended& dial, const Extended& speed,
                 const Extended& set_for, const Extended& now, NumberFormat format) {
    const Extended allowance = 4;
    if (dial < speed) {
        result.rule = DialRule::kShowsLess;
    } else if (dial > speed * RuleShare() + allowance) {
        result.rule = DialRule::kShowsTooMuch;
    }
    const Extended over_share = set_for - now * RuleShare();
    if (!(over_share > 0)) return;
    const Extended up_to = detail::Divide(allowance * now, over_share);
    // A dial a hair over a tenth (1.1 typed is a Double a little above it) keeps the rule at any
    // speed a dial shows.
    if (up_to > kFastestDialSpeed) return;
    const Extended dial_up_to = detail::Divide(up_to * set_for, now);
    result.within_up_to = Tenths(up_to, "within-up-to", format);
    result.dial_up_to = Tenths(dial_up_to, "within-up-to", format);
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
    TrueSpeedResult result;
    result.speed = Tenths(speed, "true-speed", format);
    result.error_percent = Tenths(error, "dial-error", format);
    AddDialRule(result, dial, speed, set_for, now, format);
    return result;
}

}  // namespace otacky
