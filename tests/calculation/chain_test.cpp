// The chain for another pinion and sprocket: the centre distance of the pair on the bike, the
// links a new pair needs there (even, never short), how far the axle moves with the same chain,
// and the messages for texts that are not numbers, for non-positive counts and for a chain too
// short. Expected figures worked out to fifty digits by the same standard formula.
#include "calculation/chain.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/helper_failure_text.h"

namespace otacky {
namespace {

struct ChainCase {
    const char* name;
    // pitch, links, pinion, sprocket now, new pinion, new sprocket
    const char* texts[6];
    const char* centre;
    const char* links;
    std::optional<std::string> shift;
};

TEST(ChainLinksTest, CentreDistanceLinksForTheNewPairAndTheAxlesMove) {
    const NumberFormat format{','};
    const ChainCase cases[] = {
        {"the same pair needs the same chain",
         {"12,7", "118", "13", "55", "13", "55"},
         "526,6",
         "118",
         "0"},
        // 118.449 links: 119 is odd, so 120; the same chain pulls the axle 2.9 mm forwards.
        {"a tooth more on the pinion",
         {"12,7", "118", "13", "55", "14", "55"},
         "526,6",
         "120",
         "-2,9"},
        {"two more on the sprocket",
         {"12,7", "118", "13", "55", "13", "57"},
         "526,6",
         "120",
         "-7,1"},
        {"a smaller pair", {"12,7", "118", "13", "55", "12", "50"}, "526,6", "116", "20,5"},
        {"from another chain", {"12,7", "120", "15", "40", "13", "55"}, "585,2", "128", "-45,8"},
        {"the largest pair in the matrix",
         {"12,7", "118", "13", "55", "15", "80"},
         "526,6",
         "134",
         "-99,1"},
    };
    for (const ChainCase& c : cases) {
        const ChainForPair chain = ChainLinks(c.texts[0], c.texts[1], c.texts[2], c.texts[3],
                                              c.texts[4], c.texts[5], format);
        EXPECT_EQ(chain.centre, c.centre) << c.name;
        EXPECT_EQ(chain.links, c.links) << c.name;
        EXPECT_EQ(chain.shift, c.shift) << c.name;
    }
}

TEST(ChainLinksTest, AnOddCountIsAChainWithAnOffsetLinkAndFitsWhereItIs) {
    const NumberFormat format{','};
    const ChainForPair chain = ChainLinks("12,7", "121", "13", "55", "13", "55", format);
    EXPECT_EQ(chain.links, "122");
    EXPECT_EQ(chain.shift, std::optional<std::string>("0"));
}

TEST(ChainLinksTest, AChainThatCannotReachTheNewPairGivesTheLinksButNoShift) {
    const NumberFormat format{','};
    // 60 links go round 13/55 (a short centre distance), but not round 15/80.
    const ChainForPair chain = ChainLinks("12,7", "60", "13", "55", "15", "80", format);
    EXPECT_FALSE(chain.shift.has_value());
    EXPECT_GT(std::stoi(chain.links), 60);
}

TEST(ChainLinksTest, ATextItCannotUseIsNamedWithItsInputAndTooShortAChain) {
    const NumberFormat format{','};
    using enum HelperFailure::Problem;
    struct Case {
        const char* texts[6];
        std::string failure;
    };
    const Case cases[] = {
        {{"1/2\"", "118", "13", "55", "14", "55"}, FailureText(kUnusableInput, "pitch", "1/2\"")},
        {{"0", "118", "13", "55", "14", "55"}, FailureText(kUnusableInput, "pitch", "0")},
        {{"12,7", "0", "13", "55", "14", "55"}, FailureText(kUnusableInput, "links", "0")},
        // A chain has whole links.
        {{"12,7", "120,5", "13", "55", "14", "55"}, FailureText(kUnusableInput, "links", "120,5")},
        {{"12,7", "-118", "13", "55", "14", "55"}, FailureText(kUnusableInput, "links", "-118")},
        {{"12,7", "118", "-13", "55", "14", "55"}, FailureText(kUnusableInput, "pinion", "-13")},
        {{"12,7", "118", "13", "", "14", "55"}, FailureText(kUnusableInput, "sprocket", "")},
        {{"12,7", "118", "13", "55", "x", "55"}, FailureText(kUnusableInput, "new-pinion", "x")},
        {{"12,7", "118", "13", "55", "14", "0"}, FailureText(kUnusableInput, "new-sprocket", "0")},
        {{"12,7", "30", "13", "55", "14", "55"}, FailureText(kChainTooShort, "links", "30")},
        {{"1E300", "118", "13", "55", "14", "55"}, FailureText(kResultOutOfRange, "chain")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FailureOf([&] {
                      ChainLinks(c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.texts[4],
                                 c.texts[5], format);
                  }),
                  c.failure)
            << c.texts[0] << " " << c.texts[1];
    }
}

}  // namespace
}  // namespace otacky
