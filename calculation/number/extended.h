// The number every intermediate result of the calculation is held in.
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>

namespace otacky {

// The 80-bit extended format (64-bit significand, 15-bit exponent), computed in software so that
// results are the same on every processor and under any floating-point environment.
using Extended = boost::multiprecision::cpp_bin_float_double_extended;

}  // namespace otacky
