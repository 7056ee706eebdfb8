// Fuzzes the tyre and chain commands over texts and either decimal separator. Every input must
// end in results or a failure of the calculation's classes with a message of its exact form.
// A tyre's rolling circumference is 97 % of its free one, within the rounding of both as written,
// marks after a size change nothing, and only a size of ten-digit numbers is too large to round;
// a roll-out of a turn is its distance; a chain needs an even number of links (two or more on
// wheels of a tooth or more), and the same pair on the same chain moves nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/chain.h"
#include "calculation/tyre.h"
#include "fuzz_support.h"

namespace {

using otacky::fuzzing::Fail;

double Number(const std::string& text) {
    return static_cast<double>(otacky::TextToNumber(text));
}

bool HasRunOfDigits(const std::string& text, std::size_t length) {
    std::size_t run = 0;
    for (const char c : text) {
        run = c >= '0' && c <= '9' ? run + 1 : 0;
        if (run == length) return true;
    }
    return false;
}

void CheckTyre(const std::string& size, char separator) {
    try {
        const otacky::TyreCircumferences circumferences = otacky::TyreCircumference(size);
        const double free = Number(circumferences.free);
        const double rolling = Number(circumferences.rolling);
        // Both are written to the millimetre, but with 15 significant digits at most: a free
        // circumference of 27966966434284,6 m is written to a tenth of a metre, and its rolling
        // one to the metre.
        if (!(free >= 0) || std::abs(rolling - free * 0.97) > 0.0011 + free * 1e-14)
            Fail("rolling circumference not 97 % of the free one");
        const otacky::TyreCircumferences marked = otacky::TyreCircumference(size + " 4PR TT");
        if (marked.free != circumferences.free || marked.rolling != circumferences.rolling)
            Fail("marks after a size changed its circumference");
    } catch (const otacky::EConvertError& failure) {
        const std::string expected = "'" + size +
                                     "' není rozměr pneumatiky, jaký je na její bočnici, "
                                     "například 2" +
                                     separator + "75-16 nebo 90/90-16";
        // what() ends at a NUL byte, so compare only up to the first one.
        if (std::string(failure.what()) != expected.substr(0, expected.find('\0')))
            Fail("a size not read, with another message");
    } catch (const otacky::EInvalidOp&) {
        // More thousandths of a metre than a signed 64-bit count holds, as for any result: only
        // a metric size with a width or ratio of ten digits or more comes that far.
        if (!HasRunOfDigits(size, 10)) Fail("a tyre size of fewer digits too large to round");
    } catch (const otacky::Exception&) {
        Fail("a tyre size failed other than as not a size or too large");
    }
}

void CheckRollOut(const std::string& turns, const std::string& distance) {
    try {
        const std::string circumference = otacky::RollOutCircumference(turns, distance);
        // Within half a millimetre, and the Doubles the distance and the result are stored as:
        // a distance of 21111000.7315 m is a few nanometres above or below its text.
        const double length = std::abs(Number(distance));
        if (Number(turns) == 1 && length < 1e12 &&
            std::abs(Number(circumference) - Number(distance)) > 0.0005 + 1e-9 + length * 1e-15)
            Fail("a roll-out of one turn is not its distance");
    } catch (const otacky::Exception& failure) {
        otacky::fuzzing::CheckFailure(failure, {turns, distance});
    }
}

void CheckChain(const std::string (&texts)[6]) {
    try {
        const otacky::ChainForPair chain =
            otacky::ChainLinks(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]);
        // A pair of a tooth or more each needs more than one link; teeth far below one (there
        // are no such wheels, but any number above zero is read) may need none.
        const double links = Number(chain.links);
        const bool a_tooth_or_more = Number(texts[4]) >= 1 && Number(texts[5]) >= 1;
        if (links < (a_tooth_or_more ? 2 : 0) || std::fmod(links, 2) != 0)
            Fail("an odd or no number of links");
        const otacky::ChainForPair same =
            otacky::ChainLinks(texts[0], texts[1], texts[2], texts[3], texts[2], texts[3]);
        if (same.shift != std::optional<std::string>("0"))
            Fail("the same pair on the same chain moved the axle");
    } catch (const otacky::EConvertError& failure) {
        // A text that does not convert or is not above zero, or a chain too short for the pair.
        std::vector<std::string> expected = {"Řetěz o " + texts[1] + " článcích je na pastorek " +
                                             texts[2] + " a rozetu " + texts[3] + " příliš krátký"};
        for (const std::string& text : texts) {
            expected.push_back(otacky::EConvertError(text).what());
            expected.push_back("'" + text +
                               "': rozteč, počet článků i počty zubů musí být větší než nula");
        }
        // what() ends at a NUL byte, so compare only up to the first one.
        const std::string message = failure.what();
        bool known = false;
        for (const std::string& text : expected) {
            known = known || message == text.substr(0, text.find('\0'));
        }
        if (!known) Fail("a chain failure with an unknown message");
    } catch (const otacky::Exception& failure) {
        otacky::fuzzing::CheckFailure(failure,
                                      {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const char separator = provider.ConsumeBool() ? ',' : '.';
    otacky::fuzzing::UseSeparator(separator);
    switch (provider.ConsumeIntegralInRange(0, 2)) {
        case 0:
            CheckTyre(provider.ConsumeRemainingBytesAsString(), separator);
            break;
        case 1: {
            const std::string turns = provider.ConsumeRandomLengthString(64);
            CheckRollOut(turns, provider.ConsumeRemainingBytesAsString());
            break;
        }
        default: {
            std::string texts[6];
            for (std::size_t i = 0; i < 5; ++i) texts[i] = provider.ConsumeRandomLengthString(64);
            texts[5] = provider.ConsumeRemainingBytesAsString();
            CheckChain(texts);
            break;
        }
    }
    return 0;
}
