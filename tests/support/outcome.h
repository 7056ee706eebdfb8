// The engine speed command's outcome as a value: a result text, no result, or a failure's class
// and message, so that outcomes from different sources compare with ==.
#pragma once

#include "calculation/engine_speed.h"
#include "reference/long_double_reference.h"
#include "support/case_generator.h"

namespace otacky::testing {

inline reference::Outcome CalculateOutcome(const Fields& f) {
    using Kind = reference::Outcome::Kind;
    try {
        const std::optional<std::string> text =
            CalculateEngineSpeed(f[0], f[1], f[2], f[3], f[4], f[5]);
        return text ? reference::Outcome{Kind::kResult, *text}
                    : reference::Outcome{Kind::kNoResult, ""};
    } catch (const EConvertError& e) {
        return {Kind::kConvertError, e.what()};
    } catch (const EZeroDivide& e) {
        return {Kind::kZeroDivide, e.what()};
    } catch (const EInvalidOp& e) {
        return {Kind::kInvalidOp, e.what()};
    } catch (const EOverflow& e) {
        return {Kind::kOverflow, e.what()};
    }
}

}  // namespace otacky::testing
