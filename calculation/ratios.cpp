// The drivetrain's ratios (see ratios.h).
#include "calculation/ratios.h"

#include <optional>

#include "calculation/command_steps.h"
#include "calculation/gearbox.h"
#include "calculation/number/extended_bits.h"
#include "calculation/number/failures.h"

namespace otacky {
namespace {

using detail::FromDouble;
using detail::RoundToDouble;

// Both texts start from the Extended; taking the hundredths from the Double would add a rounding.
// A sprocket of 34 over a pinion of 9 gives 3.77777777777778 as the exact text.
RatioFigure FigureOf(const Extended& ratio, NumberFormat format) {
    const std::optional<double> exact = RoundToDouble(ratio);
    if (!exact) throw EOverflow();
    return {NumberToText(detail::ShownHundredths(detail::Hundredths(ratio)), format),
            NumberToText(*exact, format)};
}

}  // namespace

DrivetrainRatios RatiosOf(const Drivetrain& drivetrain, NumberFormat format) {
    const double pinion = detail::ReadInput(drivetrain.pinion, format);
    const double sprocket = detail::ReadInput(drivetrain.sprocket, format);
    const double primary = detail::ReadInput(drivetrain.primary, format);
    // Divided before any figure is made, so a pinion of 0 throws here, once all three texts have
    // converted.
    const Extended secondary = detail::Divide(FromDouble(sprocket), FromDouble(pinion));
    DrivetrainRatios ratios;
    ratios.primary = FigureOf(FromDouble(primary), format);
    ratios.secondary = FigureOf(secondary, format);
    for (int gear = 1; gear <= 3; ++gear) {
        const Extended gearbox = *GearRatio(gear);
        // Each step rounds to Extended, in the engine speed command's order.
        Extended overall = secondary;
        // Another order of the factors could change the last bit, and with it a rounded text.
        overall *= gearbox;
        overall *= FromDouble(primary);
        // One text fills both members, so a gearbox ratio is not cut to the hundredth.
        const std::string published = NumberToText(*RoundToDouble(gearbox), format);
        ratios.gearbox[gear - 1] = {published, published};
        ratios.overall[gear - 1] = FigureOf(overall, format);
    }
    return ratios;
}

}  // namespace otacky
