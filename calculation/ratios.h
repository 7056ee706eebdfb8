// The drivetrain's ratios as the calculation has them: the primary as typed, the secondary (the
// rear sprocket's teeth over the pinion's), each gear's gearbox ratio and each gear's overall
// ratio, the crankshaft's turns for one turn of the wheel (secondary × gearbox × primary, in the
// engine speed command's order).
#pragma once

#include <array>
#include <string>

#include "calculation/drivetrain.h"
#include "calculation/number/number_text.h"

namespace otacky {

struct RatioFigure {
    // To the hundredth, as the form's hints write a ratio (the gearbox's as published).
    std::string shown;
    // The Extended the calculation holds, as the nearest Double, in full.
    std::string exact;
};

struct DrivetrainRatios {
    RatioFigure primary;
    RatioFigure secondary;
    std::array<RatioFigure, 3> gearbox;  // gears 1, 2 and 3
    std::array<RatioFigure, 3> overall;
};

// From the drivetrain's pinion, sprocket and primary texts (its circumference is not read), read
// in that order as the engine speed command reads them. Throws as it does: EConvertError or
// EOverflow for the first text that does not convert, EZeroDivide or EInvalidOp for a pinion of 0.
DrivetrainRatios RatiosOf(const Drivetrain& drivetrain, NumberFormat format);

}  // namespace otacky
