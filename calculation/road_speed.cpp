// The road speed at an engine speed (see road_speed.h): the engine speed command's conversions,
// fault rules and rounding, with its formula undone step by step in the reverse order.
#include "calculation/road_speed.h"

#include "calculation/command_steps.h"
#include "calculation/drivetrain.h"
#include "calculation/engine_speed.h"
#include "calculation/number/extended_bits.h"

namespace otacky {

namespace detail {

std::int64_t RoadSpeedTenths(const Extended& ratio, double n, double c, double z1, double z2,
                             double p) {
    // Each step rounds to Extended; the order is part of the result.
    Extended a = Divide(FromDouble(n), Extended(60));           // crankshaft turns per second
    a = Divide(a, FromDouble(p));                               // gearbox input turns
    a = Divide(a, ratio);                                       // pinion turns
    const Extended b = Divide(FromDouble(z2), FromDouble(z1));  // secondary ratio
    a = Divide(a, b);                                           // wheel turns per second
    a *= FromDouble(c);                                         // metres per second
    a *= KilometresPerHourPerMetrePerSecond();                  // km/h
    return Tenths(a);
}

}  // namespace detail

std::optional<std::string> RoadSpeed(std::string_view gear, std::string_view engine_speed,
                                     std::string_view circumference, std::string_view pinion,
                                     std::string_view sprocket, std::string_view primary,
                                     NumberFormat format) {
    const std::optional<detail::CommandInputs> read = detail::ReadCommandInputs(
        gear, engine_speed, {circumference, pinion, sprocket, primary}, format);
    if (!read) return std::nullopt;
    return detail::TenthsText(detail::RoadSpeedTenths(read->ratio, read->first, read->circumference,
                                                      read->pinion, read->sprocket, read->primary),
                              format);
}

}  // namespace otacky
