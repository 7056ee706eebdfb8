// The reading by ear, followed by the tracker as the page runs it, on both sets of generated
// engine sounds. Each set's table is printed, with where it still falls short of the bar (no sure
// reading more than 3 % off, of the sure readings 99 % within 1 %, every steady single engine
// sure in 95 % of its blocks from 0.7 s on, first within 0.7 s), so the log shows how far each
// family is. What each family reaches now is kept in tests/golden/sound_sets.tsv, and a change
// may not make a family worse: more wrong readings, fewer within 1 %, fewer sure. A change that
// makes one better regenerates the file (OTACKY_REGENERATE=1), so that the gain is kept too.
// The held-back set checks the tuning done on the development set: it is never to be tuned on.
#include "support/sound_sets.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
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

// A family's figures as the golden file keeps them.
struct FamilyFigures {
    int blocks = 0, sure = 0, within = 0, wrong = 0;
};

std::map<std::string, FamilyFigures> FiguresOf(const SetScore& score) {
    std::map<std::string, FamilyFigures> figures;
    for (const CaseScore& scored : score.cases) {
        FamilyFigures& family = figures[scored.family];
        family.blocks += scored.blocks;
        family.sure += scored.sure;
        family.within += scored.within;
        family.wrong += scored.wrong;
    }
    return figures;
}

const char* const kGolden = OTACKY_SOUND_SETS_GOLDEN;

// The golden rows of one set: set, family, blocks, sure, within 1 %, wrong.
std::map<std::string, FamilyFigures> GoldenOf(const std::string& set) {
    std::map<std::string, FamilyFigures> golden;
    std::ifstream file(kGolden);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, family;
        FamilyFigures figures;
        std::getline(fields, name, '\t');
        std::getline(fields, family, '\t');
        fields >> figures.blocks >> figures.sure >> figures.within >> figures.wrong;
        if (name == set) golden[family] = figures;
    }
    return golden;
}

void Regenerate(const std::string& set, const std::map<std::string, FamilyFigures>& figures) {
    std::vector<std::string> kept;
    {
        std::ifstream file(kGolden);
        std::string line;
        while (std::getline(file, line)) {
            if (line.rfind(set + "\t", 0) != 0 && !line.empty() && line[0] != '#') {
                kept.push_back(line);
            }
        }
    }
    std::ofstream file(kGolden);
    file << "# set\tfamily\tblocks\tsure\twithin 1 %\twrong (more than 3 % off)\n";
    for (const std::string& line : kept) file << line << '\n';
    for (const auto& [family, f] : figures) {
        file << set << '\t' << family << '\t' << f.blocks << '\t' << f.sure << '\t' << f.within
             << '\t' << f.wrong << '\n';
    }
}

TEST_P(SoundSetTest, NoFamilyGetsWorse) {
    const SetRow& row = GetParam();
    const SetScore score = ScoreSet(SetName(row.kind), DrawSoundSet(row.kind));
    PrintScoreTable(score);
    for (const BarCheck& check : TheBar()) {
        const std::vector<std::string> shortfalls = check.shortfalls(score);
        std::printf("%s: %s\n", shortfalls.empty() ? "meets" : "FALLS SHORT", check.name);
    }
    const std::map<std::string, FamilyFigures> figures = FiguresOf(score);
    if (std::getenv("OTACKY_REGENERATE")) {
        Regenerate(row.name, figures);
        return;
    }
    const std::map<std::string, FamilyFigures> golden = GoldenOf(row.name);
    ASSERT_EQ(golden.size(), figures.size())
        << "the golden file " << kGolden << " does not hold this set's families";
    for (const auto& [family, now] : figures) {
        SCOPED_TRACE(family);
        const FamilyFigures& kept = golden.at(family);
        ASSERT_EQ(now.blocks, kept.blocks) << "the set changed: regenerate the golden file";
        // Two readings of slack: another compiler's rounding may tip a block at the edge.
        EXPECT_LE(now.wrong, kept.wrong + 2) << "more sure readings more than 3 % off";
        EXPECT_GE(now.within, kept.within - now.blocks / 100) << "fewer sure readings within 1 %";
        EXPECT_GE(now.sure, kept.sure - now.blocks / 50) << "fewer sure readings";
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
