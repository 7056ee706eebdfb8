// The outcome of the engine speed command, or of the road speed, as a value: a result text, no
// result, or a failure's class and message, so that outcomes from different sources compare
// with ==.
#pragma once

#include "calculation/engine_speed.h"
#include "calculation/road_speed.h"
#include "reference/long_double_reference.h"
#include "support/case_generator.h"

namespace otacky::testing {

// `command` is CalculateEngineSpeed or RoadSpeed.
template <typename Command>
reference::Outcome OutcomeOf(Command command, const Fields& f, NumberFormat format) {
    using Kind = reference::Outcome::Kind;
    try {
        const std::optional<std::string> text = command(f[0], f[1], f[2], f[3], f[4], f[5], format);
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

inline reference::Outcome CalculateOutcome(const Fields& f, NumberFormat format) {
    return OutcomeOf(CalculateEngineSpeed, f, format);
}

// The road speed at an engine speed, the engine speed text in the place of the road speed's.
inline reference::Outcome RoadSpeedOutcome(const Fields& f, NumberFormat format) {
    return OutcomeOf(RoadSpeed, f, format);
}

}  // namespace otacky::testing
