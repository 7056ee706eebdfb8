// The speedometer after a tyre change: it still counts the wheel's turns as if the wheel had the
// circumference it was set for, so what the dial shows is off by the ratio of the two.
#pragma once

#include <string>
#include <string_view>

#include "calculation/helper_inputs.h"
#include "calculation/number/number_text.h"

namespace otacky {

// Whether a dial keeps the rule of type approval and roadworthiness checks (UN Regulation 39): it
// never shows less than the true speed, nor more than a tenth of it plus 4 km/h.
enum class DialRule {
    kWithin,
    kShowsLess,     // at every speed: the wheel is now bigger than the speedometer was set for
    kShowsTooMuch,  // at this speed: more than a tenth plus 4 km/h over
};

struct TrueSpeedResult {
    // The speed the bike really goes, in km/h to a tenth: the dial × now ÷ set for.
    std::string speed;
    // How far the dial is off from it, in per cent of it to a tenth: positive when the dial shows
    // more than the bike goes, negative when less.
    std::string error_percent;
    // The rule at this dial reading, from the unrounded speeds.
    DialRule rule = DialRule::kWithin;
    // Where the dial shows more than a tenth over, the true speed up to which it keeps the rule
    // all the same (the 4 km/h cover the rest), and what the dial shows there, in km/h to a tenth;
    // empty otherwise.
    std::string within_up_to;
    std::string dial_up_to;
};

// From three field texts, read in this order: what the dial shows (km/h, zero or more), the
// circumference the speedometer was set for and the wheel's circumference now (metres, above
// zero). In Extended, rounded as the calculator's results are. Throws HelperFailure: kUnusableInput
// at "indicated", "set-for" or "now" for a text it cannot use, kResultOutOfRange at "true-speed",
// "dial-error" or "within-up-to" for a result too large to write.
TrueSpeedResult TrueSpeed(std::string_view indicated, std::string_view circumference_set_for,
                          std::string_view circumference_now, NumberFormat format);

}  // namespace otacky
