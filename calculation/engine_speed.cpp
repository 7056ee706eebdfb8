// The engine speed command (see engine_speed.h). Faults are found by testing operands and
// results, never by hardware traps, so the outcome does not depend on the floating-point
// environment the caller left.
#include "calculation/engine_speed.h"

#include "calculation/decimal_scaling.h"
#include "calculation/extended_bits.h"

namespace otacky {
namespace {

// The constants are the Extended nearest to their decimal values; a double literal would
// already be rounded to 53 bits.
Extended DecimalConstant(std::string_view digits, int power_of_ten) {
    return *detail::DecimalToExtended(false, digits, power_of_ten);
}

// Gear ratios of the Jawa 20, 21 and 23 gearbox, as published (not derived from tooth counts).
const Extended& FirstGearRatio() {
    static const Extended value = DecimalConstant("26989", -4);
    return value;
}

const Extended& SecondGearRatio() {
    static const Extended value = DecimalConstant("1478571", -6);
    return value;
}

}  // namespace

std::optional<Extended> GearRatio(double gear) {
    if (gear == 1) return FirstGearRatio();
    if (gear == 2) return SecondGearRatio();
    if (gear == 3) return Extended(1);
    return std::nullopt;
}

std::optional<int> SelectedGear(std::string_view gear) {
    const double g = detail::ReadInput(gear);
    for (int number = 1; number <= 3; ++number) {
        if (g == number) return number;
    }
    return std::nullopt;
}

namespace detail {

const Extended& KilometresPerHourPerMetrePerSecond() {
    static const Extended value = DecimalConstant("36", -1);
    return value;
}

Extended Divide(const Extended& dividend, const Extended& divisor) {
    if (divisor == 0) {
        if (dividend == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    return dividend / divisor;
}

// Every input is stored as a Double, rounded from the Extended the text converts to.
double ReadInput(std::string_view text) {
    const std::optional<double> value = RoundToDouble(TextToNumber(text));
    if (!value) throw EOverflow();
    return *value;
}

std::int64_t EngineSpeedTenths(const Extended& ratio, double v, double c, double z1, double z2,
                               double p) {
    // Each step rounds to Extended; the order is part of the result.
    Extended a = Divide(FromDouble(v), KilometresPerHourPerMetrePerSecond());  // metres per second
    a = Divide(a, FromDouble(c));                               // wheel turns per second
    const Extended b = Divide(FromDouble(z2), FromDouble(z1));  // secondary ratio
    a *= b;
    a *= ratio;
    a *= FromDouble(p);
    a *= 60;  // crankshaft turns per minute
    return Tenths(a);
}

std::int64_t Tenths(const Extended& value) {
    const std::optional<double> stored = RoundToDouble(value);
    if (!stored) throw EOverflow();
    // stored × 10 is exact in Extended (53 + 4 bits); only the rounding to an integer can fail.
    const std::optional<std::int64_t> tenths = RoundToInt64(FromDouble(*stored) * 10);
    if (!tenths) throw EInvalidOp();
    return *tenths;
}

double ShownTenths(std::int64_t tenths) {
    // |tenths| < 2^63, so tenths ÷ 10 is far inside the Double range.
    return *RoundToDouble(Extended(tenths) / 10);
}

std::optional<std::int64_t> EngineSpeedTenths(std::string_view gear, std::string_view speed,
                                              std::string_view circumference,
                                              std::string_view pinion, std::string_view sprocket,
                                              std::string_view primary) {
    const std::optional<Extended> ratio = GearRatio(ReadInput(gear));
    if (!ratio) return std::nullopt;

    // Converted in this order, so the first bad text is the one reported.
    const double v = ReadInput(speed);
    const double c = ReadInput(circumference);
    const double z1 = ReadInput(pinion);
    const double z2 = ReadInput(sprocket);
    const double p = ReadInput(primary);
    return EngineSpeedTenths(*ratio, v, c, z1, z2, p);
}

}  // namespace detail

std::optional<std::string> CalculateEngineSpeed(std::string_view gear, std::string_view speed,
                                                std::string_view circumference,
                                                std::string_view pinion, std::string_view sprocket,
                                                std::string_view primary) {
    const std::optional<std::int64_t> tenths =
        detail::EngineSpeedTenths(gear, speed, circumference, pinion, sprocket, primary);
    if (!tenths) return std::nullopt;
    return NumberToText(detail::ShownTenths(*tenths));
}

}  // namespace otacky
