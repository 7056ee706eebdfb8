#include "calculation/gearbox.h"

#include "calculation/command_steps.h"

namespace otacky {
namespace {

// Gear ratios of the Jawa 20, 21 and 23 gearbox, as published (not derived from tooth counts).
const Extended& FirstGearRatio() {
    static const Extended value = detail::DecimalConstant("26989", -4);
    return value;
}

const Extended& SecondGearRatio() {
    static const Extended value = detail::DecimalConstant("1478571", -6);
    return value;
}

}  // namespace

std::optional<Extended> GearRatio(double gear) {
    if (gear == 1) return FirstGearRatio();
    if (gear == 2) return SecondGearRatio();
    if (gear == 3) return Extended(1);
    return std::nullopt;
}

std::optional<int> SelectedGear(std::string_view gear, NumberFormat format) {
    const double g = detail::ReadInput(gear, format);
    for (int number = 1; number <= 3; ++number) {
        if (g == number) return number;
    }
    return std::nullopt;
}

}  // namespace otacky
