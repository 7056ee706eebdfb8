// Scores the reading by ear on the development and the held-back sets of generated engine sounds
// and prints each set's table, its wrong readings and where it falls short of the bar that the
// sound sets' test asserts. The held-back set is for checking, never for tuning.
//
// Quickest, without CMake (a few seconds to build):
//   g++ -O2 -std=c++20 -I. -Itests bench/sound/score_sets.cpp calculation/sound/*.cpp -o /tmp/score
//   /tmp/score --set development
// or in the benchmarks' presets: build/ci/bench/score_sets. Options:
//   --set development|held-back   one set only (both by default)
//   --family NAME                 only the cases of that family ("steady single", …)
//   --case SUBSTRING              only the cases whose name holds it
//   --cases                       a line for every case scored as well
//   --doubts                      why the settled blocks of each family were unsure
//   --development-seed N          the development set drawn with another seed (more to tune on)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/sound_bar.h"
#include "support/sound_score.h"
#include "support/sound_sets.h"

namespace {

using namespace otacky::testing;

const char* DoubtName(int doubt) {
    static const char* const kNames[] = {
        "none",           "too-short",   "too-quiet", "clipped",  "no-pulses", "outside-range",
        "two-candidates", "two-engines", "spark-cut", "settling", "unsteady"};
    return doubt >= 0 && doubt < static_cast<int>(std::size(kNames)) ? kNames[doubt] : "?";
}

// For each family, how many of its settled blocks were unsure for each reason.
void PrintDoubts(const SetScore& score) {
    std::map<std::string, std::map<int, int>> by_family;
    for (const CaseScore& one : score.cases) {
        for (const auto& [doubt, count] : one.settled_doubts) {
            by_family[one.family][static_cast<int>(doubt)] += count;
        }
    }
    for (const auto& [family, counts] : by_family) {
        std::printf("%-26s", family.c_str());
        for (const auto& [doubt, count] : counts) std::printf(" %s %d", DoubtName(doubt), count);
        std::printf("\n");
    }
}

int Usage() {
    std::fprintf(stderr,
                 "usage: score_sets [--set development|held-back] [--family NAME] "
                 "[--case SUBSTRING] [--cases] [--doubts] [--development-seed N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<SetKind> kinds = {SetKind::kDevelopment, SetKind::kHeldBack};
    std::optional<std::string> family, name_part;
    bool each_case = false;
    bool doubts = false;
    std::optional<std::uint32_t> development_seed;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--cases") {
            each_case = true;
            continue;
        }
        if (option == "--doubts") {
            doubts = true;
            continue;
        }
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (option == "--set" && value == SetName(SetKind::kDevelopment)) {
            kinds = {SetKind::kDevelopment};
        } else if (option == "--set" && value == SetName(SetKind::kHeldBack)) {
            kinds = {SetKind::kHeldBack};
        } else if (option == "--family") {
            family = value;
        } else if (option == "--case") {
            name_part = value;
        } else if (option == "--development-seed") {
            development_seed = static_cast<std::uint32_t>(std::stoul(value));
        } else {
            return Usage();
        }
    }
    for (const SetKind kind : kinds) {
        std::vector<SoundCase> chosen;
        for (SoundCase& sound_case : DrawSoundSet(kind, development_seed)) {
            if (family && sound_case.family != *family) continue;
            if (name_part && sound_case.name.find(*name_part) == std::string::npos) continue;
            chosen.push_back(std::move(sound_case));
        }
        const auto start = std::chrono::steady_clock::now();
        const SetScore score = ScoreSet(SetName(kind), chosen);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (each_case) {
            for (const CaseScore& one : score.cases) {
                std::printf("%s: %d blocks, %d sure, %d within 1 %%, %d wrong, first sure %.1f s\n",
                            one.name.c_str(), one.blocks, one.sure, one.within, one.wrong,
                            one.first_sure);
            }
        }
        PrintScoreTable(score);
        if (doubts) PrintDoubts(score);
        std::printf("scored in %.1f s\n", took.count());
        for (const BarCheck& check : TheBar()) {
            const std::vector<std::string> shortfalls = check.shortfalls(score);
            std::printf("%s: %s\n", shortfalls.empty() ? "meets" : "FALLS SHORT", check.name);
            for (const std::string& line : shortfalls) std::printf("    %s\n", line.c_str());
        }
    }
}
