// Writes the golden file of engine speed cases, computed by the hardware long double reference.
// It runs only where long double is the x87 80-bit format:
//   build/ci/tests/golden/make_golden > tests/golden/engine_speed_cases.tsv
#include <iostream>

#include "reference/long_double_reference.h"
#include "support/case_generator.h"
#include "support/golden_file.h"

int main() {
    using namespace otacky;
    std::string why_not;
    if (!reference::LongDoubleIsExtended(&why_not)) {
        std::cerr << "make_golden: " << why_not << "\n";
        return 1;
    }
    constexpr int kCasesPerSeparator = 12'000;
    for (char separator : {',', '.'}) {
        testing::CaseGenerator generator(7'000'000 + separator, separator);
        for (int i = 0; i < kCasesPerSeparator; ++i) {
            const testing::Fields f = generator.Next();
            const reference::Outcome expected =
                reference::EngineSpeed(f[0], f[1], f[2], f[3], f[4], f[5], separator);
            std::cout << testing::FormatGoldenLine({separator, f, expected}) << "\n";
        }
    }
    return 0;
}
