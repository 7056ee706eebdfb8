// The primary ratio from its teeth, for a rider who knows the teeth of the crankshaft's pinion and
// of the clutch wheel rather than the ratio: the clutch wheel's teeth over the pinion's, to the
// hundredth as the form's hints write it (9 and 34 give 3.78, 11 and 34 give 3.09, 14 and 34 give
// 2.43).
#pragma once

#include <string>
#include <string_view>

#include "calculation/helper_inputs.h"
#include "calculation/number/number_text.h"

namespace otacky {

// From two field texts, read in this order: the pinion's teeth and the clutch wheel's, whole
// numbers above zero. Throws HelperFailure: kUnusableInput at "primary-pinion" or "clutch" for a
// text it cannot use.
std::string PrimaryRatioFromTeeth(std::string_view pinion_teeth, std::string_view clutch_teeth,
                                  NumberFormat format);

}  // namespace otacky
