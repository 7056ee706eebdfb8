// A locale with a given decimal point, whatever locales the machine has installed.
#pragma once

#include <locale>

namespace otacky::testing {

// A copy of the classic locale whose numeric settings use `point` as the decimal point.
inline std::locale LocaleWithDecimalPoint(char point) {
    struct Numpunct : std::numpunct<char> {
        explicit Numpunct(char p) : point(p) {}
        char do_decimal_point() const override { return point; }
        char point;
    };
    return std::locale(std::locale::classic(), new Numpunct(point));
}

}  // namespace otacky::testing
