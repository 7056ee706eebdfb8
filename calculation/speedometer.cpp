// The speedometer command (see speedometer.h).
#include "calculation/speedometer.h"

#include "calculation/command_steps.h"
#include "calculation/helper_inputs.h"

namespace otacky {
namespace {

constexpr HelperField kIndicated{"Tachometr ukazuje [km/h]", "rychlost z tachometru, nula nebo víc",
                                 "60", HelperField::Accepts::kZeroOrMore};
constexpr HelperField kSetFor{"Tachometr seřízen na obvod [m]",
                              "obvod kola v metrech větší než nula nebo rozměr pneumatiky", "1,7",
                              HelperField::Accepts::kAboveZero};
constexpr HelperField kNow{"Obvod kola [m]", "obvod kola v metrech větší než nula", "1,7",
                           HelperField::Accepts::kAboveZero};

std::string Tenths(const Extended& value, std::string_view what, NumberFormat format) {
    try {
        return detail::TenthsText(detail::Tenths(value), format);
    } catch (const Exception&) {
        throw ResultOutOfRange(what);
    }
}

}  // namespace

TrueSpeedResult TrueSpeed(std::string_view indicated, std::string_view circumference_set_for,
                          std::string_view circumference_now, NumberFormat format) {
    // Read in this order, so the first text it cannot use is the one reported.
    const Extended dial = ReadHelperInput(indicated, kIndicated, format);
    const Extended set_for = ReadHelperInput(circumference_set_for, kSetFor, format);
    const Extended now = ReadHelperInput(circumference_now, kNow, format);
    // Each step rounds to Extended; the order is part of the result.
    const Extended speed = detail::Divide(dial * now, set_for);
    Extended error = detail::Divide(set_for - now, now);
    error *= 100;
    return {Tenths(speed, "Skutečná rychlost", format),
            Tenths(error, "Odchylka tachometru", format)};
}

}  // namespace otacky
