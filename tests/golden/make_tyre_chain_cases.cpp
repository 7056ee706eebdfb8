// Writes the case file of the helpers' commands (tyre, roll-out, chain, speedometer), computed by
// the core, so that the web module can be held to the native digits (tests/web/tyre-chain.test.mjs)
// and the core to its own:
//   build/ci/tests/golden/make_tyre_chain_cases > tests/golden/tyre_chain_cases.tsv
// Sizes as riders write them and as they should not, roll-outs, chains and speedometers with either
// separator.
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "support/golden_file.h"
#include "support/tyre_chain_cases.h"

namespace {

class Cases {
  public:
    Cases(unsigned seed, char separator) : random_(seed), separator_(separator) {}

    template <typename T>
    const T& Pick(const std::vector<T>& choices) {
        return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random_)];
    }
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    // A number with `decimals` places, written with the separator.
    std::string Decimal(int low, int high, int decimals) {
        std::string text = std::to_string(Between(low, high));
        if (decimals == 0) return text;
        std::string fraction;
        for (int i = 0; i < decimals; ++i) fraction += static_cast<char>('0' + Between(0, 9));
        return text + separator_ + fraction;
    }

    std::vector<std::string> Tyre() {
        const std::string mark = Pick<std::string>({"", " TT", " TL", " 4PR TT", " 48J TL", "x"});
        switch (Between(0, 3)) {
            case 0:
                return {Pick<std::string>({"2", "3", "3", "4"}) + Pick<std::string>({".", ","}) +
                        Pick<std::string>({"00", "25", "50", "75", "5"}) +
                        Pick<std::string>(
                            {"-", "x", " x ", "X", " - ", "\u2013", " \u00d7 ", "\u2212"}) +
                        std::to_string(Between(14, 21)) + mark};
            case 1:
                return {std::to_string(Between(7, 16) * 10) + "/" +
                        std::to_string(Between(5, 10) * 10) +
                        Pick<std::string>({"-", " ", " R", "R", " ZR", "ZR", " - "}) +
                        std::to_string(Between(14, 21)) + mark};
            case 2: {
                // A size with a character changed: mostly not a size any more.
                std::string size = "90/90-16";
                size.replace(static_cast<std::size_t>(Between(0, 7)), 1,
                             Pick<std::string>({"a", " ", "/", "-", "0", ".", "ř", "R"}));
                return {size};
            }
            default:
                return {Pick<std::string>({"", "abc", "2.75", "90/90", "16", "2.75-16.5", "0-16",
                                           "2.75 16", "١٢٣", "3.00-16\t4PR"})};
        }
    }

    std::vector<std::string> RollOut() {
        return {Between(0, 9) == 0 ? Pick<std::string>({"0", "deset", ""})
                                   : Decimal(1, 20, Between(0, 1)),
                Decimal(1, 40, Between(0, 3))};
    }

    std::vector<std::string> Chain() {
        const std::string pitch = Pick<std::string>(
            {"12" + std::string(1, separator_) + "7", "12" + std::string(1, separator_) + "7",
             "15" + std::string(1, separator_) + "875", "9" + std::string(1, separator_) + "525"});
        std::vector<std::string> texts = {pitch,
                                          std::to_string(Between(40, 140)),
                                          std::to_string(Between(10, 17)),
                                          std::to_string(Between(40, 80)),
                                          std::to_string(Between(10, 17)),
                                          std::to_string(Between(40, 80))};
        // Now and then a text that is no number, or a count that is not above zero.
        if (Between(0, 15) == 0)
            texts[static_cast<std::size_t>(Between(0, 5))] =
                Pick<std::string>({"x", "0", "-13", ""});
        return texts;
    }

    // The dial, the circumference the speedometer was set for and the wheel's now.
    std::vector<std::string> TrueSpeed() {
        std::vector<std::string> texts = {Decimal(0, 140, Between(0, 1)), Decimal(1, 2, 3),
                                          Decimal(1, 2, 3)};
        if (Between(0, 9) == 0)
            texts[static_cast<std::size_t>(Between(0, 2))] =
                Pick<std::string>({"x", "0", "-60", "", "1E400"});
        return texts;
    }

  private:
    std::mt19937 random_;
    char separator_;
};

}  // namespace

int main() {
    using namespace otacky;
    constexpr int kCasesPerCommand = 300;
    for (const char separator : {',', '.'}) {
        const NumberFormat format{separator};
        Cases cases(20'261'217 + separator, separator);
        for (const std::string command : {"tyre", "rollout", "chain", "truespeed"}) {
            for (int i = 0; i < kCasesPerCommand; ++i) {
                const std::vector<std::string> texts = command == "tyre"      ? cases.Tyre()
                                                       : command == "rollout" ? cases.RollOut()
                                                       : command == "chain"   ? cases.Chain()
                                                                              : cases.TrueSpeed();
                std::cout << command << '\t' << separator;
                for (const std::string& text : texts) std::cout << '\t' << testing::Escape(text);
                for (const std::string& column : testing::CaseOutcome(command, texts, format)) {
                    std::cout << '\t' << testing::Escape(column);
                }
                std::cout << '\n';
            }
        }
    }
    return 0;
}
