// The radix-2 transform against the definition of the discrete Fourier transform, on seeded
// random values at several powers of two; a forward and an inverse transform giving the values
// back; the power of two a size rounds up to; and the sizes it refuses.
#include "calculation/sound/fft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <stdexcept>
#include <vector>

namespace otacky::sound {
namespace {

using Complex = std::complex<double>;

std::vector<Complex> RandomValues(std::size_t size, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(-1, 1);
    std::vector<Complex> values(size);
    for (Complex& value : values) value = {uniform(random), uniform(random)};
    return values;
}

// The transform as defined, term by term, in long double so that it is the more exact of the two;
// the roots of unity from a table, each from cos and sin of its own angle.
std::vector<Complex> NaiveTransform(const std::vector<Complex>& values, bool inverse) {
    const std::size_t size = values.size();
    const long double sign = inverse ? 1 : -1;
    std::vector<std::complex<long double>> roots(size);
    for (std::size_t m = 0; m < size; ++m) {
        const long double angle = sign * 2 * std::numbers::pi_v<long double> *
                                  static_cast<long double>(m) / static_cast<long double>(size);
        roots[m] = {std::cos(angle), std::sin(angle)};
    }
    std::vector<Complex> out(size);
    for (std::size_t k = 0; k < size; ++k) {
        std::complex<long double> sum = 0;
        for (std::size_t n = 0; n < size; ++n) {
            sum += std::complex<long double>(values[n]) * roots[(k * n) % size];
        }
        if (inverse) sum /= static_cast<long double>(size);
        out[k] = Complex(sum);
    }
    return out;
}

double LargestDifference(const std::vector<Complex>& a, const std::vector<Complex>& b) {
    double largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

struct SizeCase {
    const char* name;
    std::size_t size;
};

const SizeCase kSizes[] = {
    {"one value", 1},    {"two values", 2},  {"four values", 4},
    {"eight values", 8}, {"sixty-four", 64}, {"two hundred and fifty-six", 256},
    {"1024", 1024},      {"4096", 4096},
};

// A transformed value is a sum of `size` random terms, of about √size; each passes log2(size)
// butterflies, each rounding by an ulp or so. A wrong twiddle or a missed swap is off by the
// order of the value itself, far beyond this.
double Tolerance(std::size_t size) {
    const double n = static_cast<double>(size);
    return 8 * std::numeric_limits<double>::epsilon() * std::sqrt(n) * (std::log2(n) + 1);
}

TEST(FourierTest, MatchesTheDefinitionForwardAndInverse) {
    for (const SizeCase& row : kSizes) {
        for (const bool inverse : {false, true}) {
            for (std::uint32_t seed : {1u, 2u, 3u}) {
                SCOPED_TRACE(::testing::Message()
                             << row.name << (inverse ? ", inverse" : "") << ", seed " << seed);
                const std::vector<Complex> values = RandomValues(row.size, seed);
                std::vector<Complex> fast = values;
                Fourier(row.size).Transform(fast, inverse);
                const double scale = inverse ? 1.0 / static_cast<double>(row.size) : 1.0;
                EXPECT_LE(LargestDifference(fast, NaiveTransform(values, inverse)),
                          scale * Tolerance(row.size));
            }
        }
    }
}

TEST(FourierTest, AnInverseTransformGivesTheValuesBack) {
    for (const SizeCase& row : kSizes) {
        SCOPED_TRACE(row.name);
        const std::vector<Complex> values = RandomValues(row.size, 7);
        const Fourier fourier(row.size);
        std::vector<Complex> round_trip = values;
        fourier.Transform(round_trip, false);
        fourier.Transform(round_trip, true);
        EXPECT_LE(LargestDifference(round_trip, values), Tolerance(row.size));
    }
}

// The real transform against the definition, for values filling the size and for fewer (the
// rest zeros, as a padded block is); and its inverse giving the values back, zeros and all.
TEST(FourierTest, TransformsRealValuesAsTheDefinitionAndBack) {
    for (const SizeCase& row : kSizes) {
        if (row.size < 2) continue;
        for (const std::size_t filled : {row.size, row.size / 2 + 1}) {
            SCOPED_TRACE(::testing::Message() << row.name << ", " << filled << " values");
            std::vector<double> values(filled);
            std::vector<Complex> as_complex(row.size);
            const std::vector<Complex> random = RandomValues(filled, 11);
            for (std::size_t i = 0; i < filled; ++i) as_complex[i] = values[i] = random[i].real();
            const Fourier fourier(row.size);
            const std::vector<Complex> bins = fourier.TransformReal(values);
            ASSERT_EQ(bins.size(), row.size / 2 + 1);
            std::vector<Complex> expected = NaiveTransform(as_complex, false);
            expected.resize(bins.size());
            EXPECT_LE(LargestDifference(bins, expected), Tolerance(row.size));
            const std::vector<double> back = fourier.InverseReal(bins);
            ASSERT_EQ(back.size(), row.size);
            for (std::size_t i = 0; i < row.size; ++i) {
                EXPECT_NEAR(back[i], i < filled ? values[i] : 0.0, Tolerance(row.size)) << i;
            }
        }
    }
}

TEST(FourierTest, RefusesValuesOfAnotherSize) {
    const struct {
        const char* name;
        std::size_t transform, values;
    } cases[] = {
        {"one fewer", 8, 7},
        {"one more", 8, 9},
        {"none", 4, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<Complex> values(row.values);
        EXPECT_THROW(Fourier(row.transform).Transform(values, false), std::invalid_argument);
    }
    EXPECT_THROW(Fourier(8).TransformReal(std::vector<double>(9)), std::invalid_argument);
    EXPECT_THROW(Fourier(1).TransformReal(std::vector<double>(1)), std::invalid_argument);
    EXPECT_THROW(Fourier(8).InverseReal(std::vector<Complex>(4)), std::invalid_argument);
}

TEST(FourierTest, RefusesASizeThatIsNotAPowerOfTwo) {
    const struct {
        const char* name;
        std::size_t size;
    } cases[] = {
        {"zero", 0},
        {"three", 3},
        {"six", 6},
        {"one more than a power", 1025},
        {"one less than a power", 1023},
        {"a sum of two powers", 768},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(Fourier{row.size}, std::invalid_argument);
    }
}

TEST(FourierTest, RoundsASizeUpToAPowerOfTwo) {
    const struct {
        const char* name;
        std::size_t size, power;
    } cases[] = {
        {"nothing", 0, 1},
        {"one", 1, 1},
        {"two", 2, 2},
        {"three", 3, 4},
        {"five", 5, 8},
        {"a power", 4096, 4096},
        {"one past a power", 4097, 8192},
        {"one short of a power", 65535, 65536},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PowerOfTwoAtLeast(row.size), row.power);
    }
}

}  // namespace
}  // namespace otacky::sound
