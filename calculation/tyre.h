// The wheel's circumference from what a rider knows: the size printed on the tyre's sidewall, or
// a roll-out (the wheel rolled a number of turns over a measured distance). In metres to the
// millimetre, computed and written as the other commands compute and write their results.
#pragma once

#include <string>
#include <string_view>

#include "calculation/helper_inputs.h"
#include "calculation/number/number_text.h"

namespace otacky {

struct TyreCircumferences {
    // π × the tyre's outer diameter.
    std::string free;
    // What it rolls on the road under load: 3 % less.
    std::string rolling;
};

// The circumferences of a tyre of `size` as printed on it: in inches, the section and the rim
// ("2.75-16", "2,75-16", "3.00 x 16", "2.75x16": the section as high as it is wide, diameter
// (rim + 2 × section) × 25.4 mm), or metric, the width in mm, the aspect ratio in % and the rim
// in inches ("90/90-16", "80/90 16", "100/80 R17", "120/70 ZR17": diameter rim × 25.4 +
// 2 × width × ratio / 100 mm). Marks after the size ("4PR", "48J", "TT", "TL") are left aside.
// An en dash, a minus sign, "×" and no-break spaces read as "-", "x" and spaces, as phones type
// them. A size it cannot read (or one too large to write) throws HelperFailure kNotATyreSize at
// "size".
TyreCircumferences TyreCircumference(std::string_view size, NumberFormat format);

// The circumference a roll-out measures: `distance` metres over `turns` turns of the wheel, both
// field texts above zero. Throws HelperFailure: kUnusableInput at "turns" or "distance" for a text
// it cannot use, kResultOutOfRange at "roll-out" for a circumference that rounds to nothing or is
// too large to write.
std::string RollOutCircumference(std::string_view turns, std::string_view distance,
                                 NumberFormat format);

}  // namespace otacky
