// The steps every command of the calculation is made of: reading a field text as a stored input,
// division with its faults, the constants written as decimals, and the
// roundings of a result to tenths (or thousandths) of its unit as the calculator shows it. One
// copy, so that the commands cannot round or fail differently.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calculation/number/failures.h"
#include "calculation/number/number_text.h"

namespace otacky {

namespace detail {

// A field text's number stored as a Double, as every input is; EOverflow beyond the Double range.
double ReadInput(std::string_view text, NumberFormat format);

// The Extended nearest to digits × 10^power_of_ten: a constant exactly as its decimal value,
// where a double literal would already be rounded to 53 bits.
Extended DecimalConstant(std::string_view digits, int power_of_ten);

// π: the Extended nearest to it.
const Extended& Pi();

// km/h per m/s: the Extended nearest to 3.6.
const Extended& KilometresPerHourPerMetrePerSecond();

// Extended division with the faults a division can raise: EZeroDivide for a nonzero number ÷ 0,
// EInvalidOp for 0 ÷ 0.
Extended Divide(const Extended& dividend, const Extended& divisor);

// A result in tenths: `value` stored as a Double (EOverflow beyond its range), times 10 (exact),
// rounded to the nearest integer, halves to even (EInvalidOp outside the signed 64-bit range).
std::int64_t Tenths(const Extended& value);

// The same in hundredths and in thousandths (× 100 and × 1000 are exact too: 53 + 10 bits fit
// Extended's 64).
std::int64_t Hundredths(const Extended& value);
std::int64_t Thousandths(const Extended& value);

// The result a count of tenths is shown as: tenths ÷ 10 in Extended, stored as a Double.
double ShownTenths(std::int64_t tenths);

// A count of tenths written as the calculator writes a result.
std::string TenthsText(std::int64_t tenths, NumberFormat format);

// The result a count of hundredths or thousandths is shown as: ÷ 100 or ÷ 1000 in Extended, as a
// Double.
double ShownHundredths(std::int64_t hundredths);
double ShownThousandths(std::int64_t thousandths);

}  // namespace detail

}  // namespace otacky
