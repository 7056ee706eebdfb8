// The commands' shared steps (see command_steps.h). Faults are found by testing operands and
// results, never by hardware traps, so no outcome depends on the floating-point environment.
#include "calculation/command_steps.h"

#include "calculation/number/decimal_scaling.h"
#include "calculation/number/extended_bits.h"

namespace otacky {
namespace {

// A result stored as a Double, then scaled exactly by `scale` (10 or 1000) and rounded to an
// integer, halves to even.
std::int64_t Scaled(const Extended& value, int scale) {
    const std::optional<double> stored = detail::RoundToDouble(value);
    if (!stored) throw EOverflow();
    const std::optional<std::int64_t> scaled =
        detail::RoundToInt64(detail::FromDouble(*stored) * scale);
    if (!scaled) throw EInvalidOp();
    return *scaled;
}

}  // namespace

namespace detail {

Extended DecimalConstant(std::string_view digits, int power_of_ten) {
    return *DecimalToExtended(false, digits, power_of_ten);
}

const Extended& Pi() {
    static const Extended value = DecimalConstant("31415926535897932384626433832795", -31);
    return value;
}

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
double ReadInput(std::string_view text, NumberFormat format) {
    const std::optional<double> value = RoundToDouble(TextToNumber(text, format));
    if (!value) throw EOverflow();
    return *value;
}

std::int64_t Tenths(const Extended& value) {
    // stored × 10 is exact in Extended (53 + 4 bits); only the rounding to an integer can fail.
    return Scaled(value, 10);
}

std::int64_t Hundredths(const Extended& value) {
    return Scaled(value, 100);
}

std::int64_t Thousandths(const Extended& value) {
    return Scaled(value, 1000);
}

double ShownTenths(std::int64_t tenths) {
    // |tenths| < 2^63, so tenths ÷ 10 is far inside the Double range.
    return *RoundToDouble(Extended(tenths) / 10);
}

std::string TenthsText(std::int64_t tenths, NumberFormat format) {
    return NumberToText(ShownTenths(tenths), format);
}

double ShownHundredths(std::int64_t hundredths) {
    return *RoundToDouble(Extended(hundredths) / 100);
}

double ShownThousandths(std::int64_t thousandths) {
    return *RoundToDouble(Extended(thousandths) / 1000);
}

}  // namespace detail

}  // namespace otacky
