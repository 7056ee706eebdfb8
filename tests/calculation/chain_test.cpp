// The chain for another pinion and sprocket: the centre distance of the pair on the bike, the
// links a new pair needs there (even, never short), how far the axle moves with the same chain,
// and the messages for texts that are not numbers, for non-positive counts and for a chain too
// short. Expected figures worked out to fifty digits by the same standard formula.
#include "calculation/chain.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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

TEST(ChainLinksTest, ATextItCannotUseIsNamedInCzechWithItsFieldAndTooShortAChain) {
    const NumberFormat format{','};
    struct Case {
        const char* texts[6];
        const char* message;
    };
    const Case cases[] = {
        {{"1/2\"", "118", "13", "55", "14", "55"},
         "Pole „Rozteč řetězu [mm]“: „1/2\"“ nelze použít; zadejte rozteč v milimetrech větší než "
         "nula, například 12,7"},
        {{"0", "118", "13", "55", "14", "55"},
         "Pole „Rozteč řetězu [mm]“: „0“ nelze použít; zadejte rozteč v milimetrech větší než "
         "nula, například 12,7"},
        {{"12,7", "0", "13", "55", "14", "55"},
         "Pole „Počet článků řetězu“: „0“ nelze použít; zadejte celý počet článků větší než nula, "
         "například 118"},
        // A chain has whole links.
        {{"12,7", "120,5", "13", "55", "14", "55"},
         "Pole „Počet článků řetězu“: „120,5“ nelze použít; zadejte celý počet článků větší než "
         "nula, například 118"},
        {{"12,7", "-118", "13", "55", "14", "55"},
         "Pole „Počet článků řetězu“: „-118“ nelze použít; zadejte celý počet článků větší než "
         "nula, například 118"},
        {{"12,7", "118", "-13", "55", "14", "55"},
         "Pole „Řetěz běží na pastorku [z]“: „-13“ nelze použít; zadejte počet zubů větší než "
         "nula, například 13"},
        {{"12,7", "118", "13", "", "14", "55"},
         "Pole „a na rozetě [z]“: „“ nelze použít; zadejte počet zubů větší než nula, například "
         "55"},
        {{"12,7", "118", "13", "55", "x", "55"},
         "Pole „Počet zubů pastorku sekundárního převodu [z]“: „x“ nelze použít; zadejte počet "
         "zubů větší než nula, například 13"},
        {{"12,7", "118", "13", "55", "14", "0"},
         "Pole „Počet zubů rozety [z]“: „0“ nelze použít; zadejte počet zubů větší než nula, "
         "například 55"},
        {{"12,7", "30", "13", "55", "14", "55"},
         "Řetěz o 30 článcích je na pastorek 13 a rozetu 55 příliš krátký"},
        {{"1E300", "118", "13", "55", "14", "55"},
         "Délka řetězu nebo posun osy vychází mimo rozsah, který lze zapsat; zkontrolujte "
         "zadané hodnoty"},
    };
    for (const Case& c : cases) {
        try {
            ChainLinks(c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.texts[4], c.texts[5],
                       format);
            ADD_FAILURE() << c.message;
        } catch (const EConvertError& failure) {
            EXPECT_STREQ(failure.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace otacky
