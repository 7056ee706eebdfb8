// The chain command (see chain.h), in Extended step by step; lengths rounded to tenths of a
// millimetre and link counts to thousandths of a link, as the other commands round.
#include "calculation/chain.h"

#include <cstdint>

#include "calculation/command_steps.h"
#include "calculation/helper_inputs.h"
#include "calculation/number/extended_bits.h"

namespace otacky {
namespace {

// The square root by Newton's steps from a power of two above it: the steps fall towards the root
// and stop where one no longer does. Extended arithmetic only, so the same on every machine (and
// without the library's own square root, which would add to the web module's size).
Extended SquareRoot(const Extended& value) {
    if (value <= 0) return 0;
    const detail::ExtendedParts parts = detail::Decompose(value);
    Extended root = detail::Compose({false, std::uint64_t{1} << 63, (parts.exponent + 2) / 2});
    for (;;) {
        const Extended next = (root + value / root) / 2;
        if (next >= root) return root;
        root = next;
    }
}

struct Pair {
    Extended pinion, sprocket;
};

// (z1 + z2) / 2 and ((z2 − z1) / 2π)², the pair's terms of the chain's length.
Extended HalfSum(const Pair& pair) {
    return (pair.pinion + pair.sprocket) / 2;
}

Extended SquaredSpread(const Pair& pair) {
    const Extended spread = (pair.sprocket - pair.pinion) / (2 * detail::Pi());
    return spread * spread;
}

// The centre distance at which `links` links of `pitch` run on `pair`; none when they are too
// few to go round it.
std::optional<Extended> CentreDistance(const Extended& pitch, const Extended& links,
                                       const Pair& pair) {
    const Extended free = links - HalfSum(pair);
    const Extended discriminant = free * free - 8 * SquaredSpread(pair);
    if (free <= 0 || discriminant < 0) return std::nullopt;
    return pitch / 4 * (free + SquareRoot(discriminant));
}

// The chain's length in links at `centre`.
Extended Length(const Extended& pitch, const Extended& centre, const Pair& pair) {
    return 2 * centre / pitch + HalfSum(pair) + pitch * SquaredSpread(pair) / centre;
}

// Millimetres to a tenth as the calculator writes a result.
std::string Millimetres(const Extended& millimetres, NumberFormat format) {
    return detail::TenthsText(detail::Tenths(millimetres), format);
}

constexpr HelperField kPitch{"pitch", HelperField::Accepts::kAboveZero};
constexpr HelperField kLinks{"links", HelperField::Accepts::kWholeAboveZero};
constexpr HelperField kPinion{"pinion", HelperField::Accepts::kAboveZero};
constexpr HelperField kSprocket{"sprocket", HelperField::Accepts::kAboveZero};
constexpr HelperField kNewPinion{"new-pinion", HelperField::Accepts::kAboveZero};
constexpr HelperField kNewSprocket{"new-sprocket", HelperField::Accepts::kAboveZero};

// The chain for the new pair from `links` of `pitch` at `centre`.
ChainForPair ForPair(const Extended& pitch, const Extended& links, const Extended& centre,
                     const Pair& next, NumberFormat format) {
    // Thousandths first, so that a length the pair needs exactly is not taken for a link more.
    const std::int64_t thousandths = detail::Thousandths(Length(pitch, centre, next));
    std::int64_t needed = thousandths / 1000 + (thousandths % 1000 > 0 ? 1 : 0);
    if (needed % 2 != 0) ++needed;  // a chain is closed with an inner and an outer link in turn

    ChainForPair chain{Millimetres(centre, format),
                       NumberToText(static_cast<double>(needed), format), std::nullopt};
    if (const std::optional<Extended> moved = CentreDistance(pitch, links, next)) {
        chain.shift = Millimetres(*moved - centre, format);
    }
    return chain;
}

}  // namespace

ChainForPair ChainLinks(std::string_view pitch_text, std::string_view links_text,
                        std::string_view pinion, std::string_view sprocket,
                        std::string_view new_pinion, std::string_view new_sprocket,
                        NumberFormat format) {
    // Read in this order, so the first text it cannot use is the one reported.
    const Extended pitch = ReadHelperInput(pitch_text, kPitch, format);
    const Extended links = ReadHelperInput(links_text, kLinks, format);
    const Pair now{ReadHelperInput(pinion, kPinion, format),
                   ReadHelperInput(sprocket, kSprocket, format)};
    const Pair next{ReadHelperInput(new_pinion, kNewPinion, format),
                    ReadHelperInput(new_sprocket, kNewSprocket, format)};

    const std::optional<Extended> centre = CentreDistance(pitch, links, now);
    if (!centre) {
        throw HelperFailure(HelperFailure::Problem::kChainTooShort, kLinks.name, links_text);
    }
    try {
        return ForPair(pitch, links, *centre, next, format);
    } catch (const Exception&) {
        throw ResultOutOfRange("chain");
    }
}

}  // namespace otacky
