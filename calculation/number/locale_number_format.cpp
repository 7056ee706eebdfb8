// The number format of a C++ locale (see number_text.h): apart from the texts' own code, so that
// a program that never asks a C++ locale (the Win32 window reads the regional settings itself)
// links none of the locale's facets.
#include <locale>

#include "calculation/number/number_text.h"

namespace otacky {

NumberFormat NumberFormatOf(const std::locale& locale) {
    if (!std::has_facet<std::numpunct<char>>(locale)) return NumberFormatOf(std::string_view());
    // A decimal point of more than one byte in UTF-8 shows up here as its lead byte (>= 0x80),
    // an empty one as NUL; neither is a usable separator.
    const char point = std::use_facet<std::numpunct<char>>(locale).decimal_point();
    return NumberFormatOf(std::string_view(&point, 1));
}

}  // namespace otacky
