// Test helpers that fix the decimal separator, whatever locales the machine has installed.
#pragma once

#include <locale>

#include "calculation/number/number_text.h"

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

// Loads `separator` for the lifetime of the object, then "." again.
class ScopedDecimalSeparator {
  public:
    explicit ScopedDecimalSeparator(char separator) {
        LoadDecimalSeparator(LocaleWithDecimalPoint(separator));
    }
    ~ScopedDecimalSeparator() { LoadDecimalSeparator(std::locale::classic()); }
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;
};

}  // namespace otacky::testing
