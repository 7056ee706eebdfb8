// The engine speed command (see engine_speed.h). Faults are found by testing operands and
// results, never by hardware traps, so the outcome does not depend on the floating-point
// environment the caller left.
#include "calculation/engine_speed.h"

#include "calculation/command_steps.h"
#include "calculation/drivetrain.h"
#include "calculation/number/extended_bits.h"

namespace otacky {
namespace detail {

Extended UnroundedEngineSpeed(const Extended& ratio, double v, double c, double z1, double z2,
                              double p) {
    // Each step rounds to Extended; the order is part of the result.
    Extended a = Divide(FromDouble(v), KilometresPerHourPerMetrePerSecond());  // metres per second
    a = Divide(a, FromDouble(c));                               // wheel turns per second
    const Extended b = Divide(FromDouble(z2), FromDouble(z1));  // secondary ratio
    a *= b;
    a *= ratio;
    a *= FromDouble(p);
    a *= 60;  // crankshaft turns per minute
    return a;
}

std::int64_t EngineSpeedTenths(const Extended& ratio, double v, double c, double z1, double z2,
                               double p) {
    return Tenths(UnroundedEngineSpeed(ratio, v, c, z1, z2, p));
}

std::optional<std::int64_t> EngineSpeedTenths(std::string_view gear, std::string_view speed,
                                              std::string_view circumference,
                                              std::string_view pinion, std::string_view sprocket,
                                              std::string_view primary, NumberFormat format) {
    const std::optional<CommandInputs> read =
        ReadCommandInputs(gear, speed, {circumference, pinion, sprocket, primary}, format);
    if (!read) return std::nullopt;
    return EngineSpeedTenths(read->ratio, read->first, read->circumference, read->pinion,
                             read->sprocket, read->primary);
}

}  // namespace detail

std::optional<std::string> CalculateEngineSpeed(std::string_view gear, std::string_view speed,
                                                std::string_view circumference,
                                                std::string_view pinion, std::string_view sprocket,
                                                std::string_view primary, NumberFormat format) {
    const std::optional<std::int64_t> tenths =
        detail::EngineSpeedTenths(gear, speed, circumference, pinion, sprocket, primary, format);
    if (!tenths) return std::nullopt;
    return detail::TenthsText(*tenths, format);
}

}  // namespace otacky
