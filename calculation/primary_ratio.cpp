// The primary ratio from its teeth (see primary_ratio.h).
#include "calculation/primary_ratio.h"

#include "calculation/command_steps.h"

namespace otacky {
namespace {

constexpr HelperField kPinion{"primary-pinion", HelperField::Accepts::kWholeAboveZero};
constexpr HelperField kClutch{"clutch", HelperField::Accepts::kWholeAboveZero};

}  // namespace

std::string PrimaryRatioFromTeeth(std::string_view pinion_teeth, std::string_view clutch_teeth,
                                  NumberFormat format) {
    // Both reads stay outside the try, so a text that cannot be used keeps the failure naming its
    // own field; with two bad texts the pinion's comes first.
    const Extended pinion = ReadHelperInput(pinion_teeth, kPinion, format);
    const Extended clutch = ReadHelperInput(clutch_teeth, kClutch, format);
    try {
        return NumberToText(
            detail::ShownHundredths(detail::Hundredths(detail::Divide(clutch, pinion))), format);
    } catch (const Exception&) {
        // An Exception carries only a message, so it is exchanged here for a failure that names
        // the result.
        throw ResultOutOfRange("primary-ratio");
    }
}

}  // namespace otacky
