// The speedometer after a tyre change: it still counts the wheel's turns as if the wheel had the
// circumference it was set for, so what the dial shows is off by the ratio of the two.
#pragma once

#include <string>
#include <string_view>

#include "calculation/helper_inputs.h"
#include "calculation/number/number_text.h"

namespace otacky {

struct TrueSpeedResult {
    // The speed the bike really goes, in km/h to a tenth: the dial × now ÷ set for.
    std::string speed;
    // How far the dial is off from it, in per cent of it to a tenth: positive when the dial shows
    // more than the bike goes, negative when less.
    std::string error_percent;
};

// From three field texts, read in this order: what the dial shows (km/h, zero or more), the
// circumference the speedometer was set for and the wheel's circumference now (metres, above
// zero). In Extended, rounded as the calculator's results are. Throws HelperFailure: kUnusableInput
// at "indicated", "set-for" or "now" for a text it cannot use, kResultOutOfRange at "true-speed" or
// "dial-error" for a result too large to write.
TrueSpeedResult TrueSpeed(std::string_view indicated, std::string_view circumference_set_for,
                          std::string_view circumference_now, NumberFormat format);

}  // namespace otacky
