// Fuzzes the helpers' commands (tyre, roll-out, chain, speedometer) over texts and either decimal
// separator. Every input must end in results or a HelperFailure that says exactly what went wrong
// and where: a size that is not one, an input named with the text typed into it, a chain too
// short, a result out of range.
// A tyre's rolling circumference is 97 % of its free one, within the rounding of both as written,
// and marks after a size change nothing;
// a roll-out of a turn is its distance; a chain needs an even number of links (two or more on
// wheels of a tooth or more), and the same pair on the same chain moves nothing; the speedometer
// set for the wheel it is on shows the true speed, and one set for a smaller wheel shows less.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "calculation/chain.h"
#include "calculation/speedometer.h"
#include "calculation/tyre.h"
#include "fuzz_support.h"

namespace {

using otacky::fuzzing::Fail;

double Number(const std::string& text, otacky::NumberFormat format) {
    return static_cast<double>(otacky::TextToNumber(text, format));
}

// One of a command's inputs, as its failures name it, and the text it was given.
struct Input {
    std::string_view name;
    std::string_view text;
};

// A helper's failure: an input named with its text, one of `results` out of range, or (where
// `chain_too_short_at` names an input) a chain too short for its pair.
void CheckHelperFailure(const otacky::Exception& thrown, std::initializer_list<Input> inputs,
                        std::initializer_list<std::string_view> results,
                        std::string_view chain_too_short_at = "") {
    const auto* failure = dynamic_cast<const otacky::HelperFailure*>(&thrown);
    if (failure == nullptr) Fail("a helper failed without saying what went wrong and where");
    using Problem = otacky::HelperFailure::Problem;
    const auto named = [&](std::string_view name) {
        for (const Input& input : inputs) {
            if (input.name == name) return failure->typed() == input.text;
        }
        return false;
    };
    switch (failure->problem()) {
        case Problem::kUnusableInput:
            if (named(failure->where())) return;
            break;
        case Problem::kChainTooShort:
            if (!chain_too_short_at.empty() && failure->where() == chain_too_short_at &&
                named(failure->where()))
                return;
            break;
        case Problem::kResultOutOfRange:
            for (const std::string_view result : results) {
                if (failure->where() == result && failure->typed().empty()) return;
            }
            break;
        case Problem::kNotATyreSize:
            break;
    }
    Fail("a helper's failure that names the wrong place or text");
}

void CheckTyre(const std::string& size, otacky::NumberFormat format) {
    try {
        const otacky::TyreCircumferences circumferences = otacky::TyreCircumference(size, format);
        const double free = Number(circumferences.free, format);
        const double rolling = Number(circumferences.rolling, format);
        // Both are written to the millimetre, but with 15 significant digits at most: a free
        // circumference of 27966966434284,6 m is written to a tenth of a metre, and its rolling
        // one to the metre.
        if (!(free >= 0) || std::abs(rolling - free * 0.97) > 0.0011 + free * 1e-14)
            Fail("rolling circumference not 97 % of the free one");
        const otacky::TyreCircumferences marked =
            otacky::TyreCircumference(size + " 4PR TT", format);
        if (marked.free != circumferences.free || marked.rolling != circumferences.rolling)
            Fail("marks after a size changed its circumference");
    } catch (const otacky::HelperFailure& failure) {
        if (failure.problem() != otacky::HelperFailure::Problem::kNotATyreSize ||
            failure.where() != "size" || failure.typed() != size)
            Fail("a size not read, with another failure");
    } catch (const otacky::Exception&) {
        Fail("a tyre size failed other than as not a size");
    }
}

void CheckRollOut(const std::string& turns, const std::string& distance,
                  otacky::NumberFormat format) {
    try {
        const std::string circumference = otacky::RollOutCircumference(turns, distance, format);
        // Within half a millimetre, and the Doubles the distance and the result are stored as:
        // a distance of 21111000.7315 m is a few nanometres above or below its text.
        const double length = std::abs(Number(distance, format));
        if (Number(turns, format) == 1 && length < 1e12 &&
            std::abs(Number(circumference, format) - Number(distance, format)) >
                0.0005 + 1e-9 + length * 1e-15)
            Fail("a roll-out of one turn is not its distance");
    } catch (const otacky::Exception& failure) {
        CheckHelperFailure(failure, {{"turns", turns}, {"distance", distance}}, {"roll-out"});
    }
}

void CheckChain(const std::string (&texts)[6], otacky::NumberFormat format) {
    try {
        const otacky::ChainForPair chain =
            otacky::ChainLinks(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], format);
        // A pair of a tooth or more each needs more than one link; teeth far below one (there
        // are no such wheels, but any number above zero is read) may need none.
        const double links = Number(chain.links, format);
        const bool a_tooth_or_more = Number(texts[4], format) >= 1 && Number(texts[5], format) >= 1;
        if (links < (a_tooth_or_more ? 2 : 0) || std::fmod(links, 2) != 0)
            Fail("an odd or no number of links");
        const otacky::ChainForPair same =
            otacky::ChainLinks(texts[0], texts[1], texts[2], texts[3], texts[2], texts[3], format);
        if (same.shift != std::optional<std::string>("0"))
            Fail("the same pair on the same chain moved the axle");
    } catch (const otacky::Exception& failure) {
        // A text it cannot use, or a chain too short for the pair.
        CheckHelperFailure(failure,
                           {{"pitch", texts[0]},
                            {"links", texts[1]},
                            {"pinion", texts[2]},
                            {"sprocket", texts[3]},
                            {"new-pinion", texts[4]},
                            {"new-sprocket", texts[5]}},
                           {"chain"}, "links");
    }
}

void CheckTrueSpeed(const std::string& indicated, const std::string& set_for,
                    const std::string& now, otacky::NumberFormat format) {
    try {
        const otacky::TrueSpeedResult result = otacky::TrueSpeed(indicated, set_for, now, format);
        const double speed = Number(result.speed, format);
        const double dial = Number(indicated, format);
        if (!(speed >= 0)) Fail("a true speed below zero");
        const otacky::TrueSpeedResult same = otacky::TrueSpeed(indicated, now, now, format);
        if (dial < 1e12 && std::abs(Number(same.speed, format) - dial) > 0.05 + dial * 1e-15)
            Fail("a speedometer set for the wheel it is on is off");
        if (same.error_percent != "0") Fail("a speedometer set for its wheel has an error");
        const double error = Number(result.error_percent, format);
        if ((Number(now, format) > Number(set_for, format) && error > 0) ||
            (Number(now, format) < Number(set_for, format) && error < 0))
            Fail("the dial's error has the wrong sign");
    } catch (const otacky::Exception& failure) {
        CheckHelperFailure(failure, {{"indicated", indicated}, {"set-for", set_for}, {"now", now}},
                           {"true-speed", "dial-error"});
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const otacky::NumberFormat format{provider.ConsumeBool() ? ',' : '.'};
    switch (provider.ConsumeIntegralInRange(0, 3)) {
        case 0:
            CheckTyre(provider.ConsumeRemainingBytesAsString(), format);
            break;
        case 1: {
            const std::string turns = provider.ConsumeRandomLengthString(64);
            CheckRollOut(turns, provider.ConsumeRemainingBytesAsString(), format);
            break;
        }
        case 3: {
            const std::string indicated = provider.ConsumeRandomLengthString(64);
            const std::string set_for = provider.ConsumeRandomLengthString(64);
            CheckTrueSpeed(indicated, set_for, provider.ConsumeRemainingBytesAsString(), format);
            break;
        }
        default: {
            std::string texts[6];
            for (std::size_t i = 0; i < 5; ++i) texts[i] = provider.ConsumeRandomLengthString(64);
            texts[5] = provider.ConsumeRemainingBytesAsString();
            CheckChain(texts, format);
            break;
        }
    }
    return 0;
}
