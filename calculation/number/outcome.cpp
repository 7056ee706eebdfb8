/*
 * Turns a caught failure into its outcome by testing its dynamic type.
 */
#include "calculation/number/outcome.h"

namespace otacky {

PointOutcome OutcomeOf(const Exception& failure) {
    if (dynamic_cast<const EConvertError*>(&failure)) return PointOutcome::kConvertError;
    if (dynamic_cast<const EZeroDivide*>(&failure)) return PointOutcome::kZeroDivide;
    if (dynamic_cast<const EInvalidOp*>(&failure)) return PointOutcome::kInvalidOp;
    // Whatever else derives from Exception lands here, not only EOverflow.
    return PointOutcome::kOverflow;
}

}  // namespace otacky
