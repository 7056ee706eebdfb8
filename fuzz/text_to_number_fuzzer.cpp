// Fuzzes the reading of a field text. The first byte picks the decimal separator (even: ",",
// odd: "."); the rest is the text. Every input must end in a finite value or EConvertError
// naming the whole text; a value must read the same again from the text NumberToText writes
// for its Double when that Double is finite.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calculation/number/extended_bits.h"
#include "calculation/number/number_text.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const otacky::NumberFormat format{data[0] % 2 == 0 ? ',' : '.'};
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        const otacky::Extended value = otacky::TextToNumber(text, format);
        if (!boost::multiprecision::isfinite(value))
            otacky::fuzzing::Fail("a value that is not finite");
        // Round trip through the program's own output: 15 digits read back round to the
        // same 15 digits.
        if (const std::optional<double> stored = otacky::detail::RoundToDouble(value)) {
            const std::string written = otacky::NumberToText(*stored, format);
            const std::optional<double> again =
                otacky::detail::RoundToDouble(otacky::TextToNumber(written, format));
            if (!again || otacky::NumberToText(*again, format) != written) {
                otacky::fuzzing::Fail("NumberToText output does not read back to itself");
            }
        }
    } catch (const otacky::Exception& failure) {
        if (typeid(failure) != typeid(otacky::EConvertError))
            otacky::fuzzing::Fail("not EConvertError");
        otacky::fuzzing::CheckFailure(failure, {text});
    }
    return 0;
}
