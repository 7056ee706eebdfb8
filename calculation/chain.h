// The secondary chain for another pinion and sprocket: from the chain on the bike (its pitch and
// number of links) and the pair it runs on, the centre distance of the wheels; then, for the new
// pair, the links it needs at that distance, or how far the rear axle moves with the same chain.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculation/helper_inputs.h"
#include "calculation/number/number_text.h"

namespace otacky {

struct ChainForPair {
    // The centre distance of pinion and sprocket now, in mm to a tenth.
    std::string centre;
    // The links the new pair needs at that distance: the smallest even number not shorter.
    std::string links;
    // How far the rear axle moves, in mm to a tenth, with the chain on the bike on the new pair
    // (positive: backwards, away from the pinion); none when that chain is too short for it.
    std::optional<std::string> shift;
};

// From six field texts, read in this order: the pitch in mm (12.7 for the 1/2" chains of these
// machines), the links, the pinion and sprocket now, and the new pinion and sprocket. By the
// standard length L = 2C/p + (z1 + z2)/2 + p((z2 − z1)/2π)²/C, solved for the centre distance C
// where needed. The links are a whole number: an odd count is a chain closed with an offset link.
// Throws HelperFailure: kUnusableInput at "pitch", "links", "pinion", "sprocket", "new-pinion" or
// "new-sprocket" for a text it cannot use (not a number, not above zero, links not whole),
// kChainTooShort at "links" for a chain too short for the pair it runs on now, and
// kResultOutOfRange at "chain" for a result too large to write.
ChainForPair ChainLinks(std::string_view pitch, std::string_view links, std::string_view pinion,
                        std::string_view sprocket, std::string_view new_pinion,
                        std::string_view new_sprocket, NumberFormat format);

}  // namespace otacky
