// The reading by ear, followed by the tracker as the page runs it, on both sets of generated
// engine sounds: each set's table is printed (so the log shows how far each family is), and each
// set must clear the bar: no sure reading more than 3 % off, of the sure readings 99 % within
// 1 %, and every steady single engine sure in 95 % of its blocks from 0.7 s on, first within 0.7 s.
// The held-back set checks the tuning done on the development set: it is never to be tuned on.
#include "support/sound_sets.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/sound_bar.h"
#include "support/sound_score.h"

namespace otacky::testing {
namespace {

struct SetRow {
    const char* name;
    SetKind kind;
};

// So that a failure names the set rather than dumping the row's bytes.
void PrintTo(const SetRow& row, std::ostream* out) {
    *out << row.name;
}

class SoundSetTest : public ::testing::TestWithParam<SetRow> {};

TEST_P(SoundSetTest, ClearsTheBar) {
    const SetRow& row = GetParam();
    const SetScore score = ScoreSet(SetName(row.kind), DrawSoundSet(row.kind));
    PrintScoreTable(score);
    for (const BarCheck& check : TheBar()) {
        const std::vector<std::string> shortfalls = check.shortfalls(score);
        std::string text;
        for (const std::string& line : shortfalls) text += "\n    " + line;
        EXPECT_TRUE(shortfalls.empty())
            << "the " << score.name << " set falls short of \"" << check.name << "\" in "
            << shortfalls.size() << " ways:" << text;
    }
}

INSTANTIATE_TEST_SUITE_P(BothSets, SoundSetTest,
                         ::testing::Values(SetRow{"development", SetKind::kDevelopment},
                                           SetRow{"held_back", SetKind::kHeldBack}),
                         [](const ::testing::TestParamInfo<SetRow>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace otacky::testing
