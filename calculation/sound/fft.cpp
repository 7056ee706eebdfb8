// The radix-2 transform (see fft.h): bit-reversed order, then butterflies.
#include "calculation/sound/fft.h"

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace otacky::sound {
namespace {

// Butterflies shorter than this are done group by group.
constexpr std::size_t kGroupedBelow = 256;

// A product as the definition has it: std::complex's own checks for infinities and NaNs, which
// no transform here meets, cost more than the product itself in WebAssembly.
std::complex<double> Times(std::complex<double> a, std::complex<double> b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

}  // namespace

std::size_t PowerOfTwoAtLeast(std::size_t size) {
    std::size_t power = 1;
    while (power < size) power *= 2;
    return power;
}

Fourier::Fourier(std::size_t size) : size_(size), twiddles_(size / 2) {
    if (size == 0 || (size & (size - 1)) != 0) {
        throw std::invalid_argument("the transform's size must be a power of two");
    }
    // From cos and sin of each angle, not by repeated multiplication, whose rounding errors would
    // grow with the size.
    for (std::size_t k = 0; k < size / 2; ++k) {
        const double angle =
            -2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(size);
        twiddles_[k] = {std::cos(angle), std::sin(angle)};
    }
}

void Fourier::Transform(std::vector<std::complex<double>>& values, bool inverse) const {
    if (values.size() != size_) throw std::invalid_argument("the values are not of this size");
    for (std::size_t i = 1, j = 0; i < size_; ++i) {
        std::size_t bit = size_ >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    // The inverse transform's twiddles are the conjugates.
    const double sign = inverse ? -1.0 : 1.0;
    // On split real and imaginary parts (the compiler keeps them in registers), each twiddle
    // loaded once for all the butterflies that use it.
    double* data = reinterpret_cast<double*>(values.data());
    for (std::size_t length = 2; length <= size_; length *= 2) {
        const std::size_t half = length / 2;
        const std::size_t stride = size_ / length;
        // Short butterflies group by group (the data is read in order), long ones twiddle by
        // twiddle (each loaded once for all the groups that use it).
        const auto butterfly = [&](std::size_t start, std::size_t k) {
            const double wr = twiddles_[k * stride].real();
            const double wi = sign * twiddles_[k * stride].imag();
            double* even = data + 2 * start;
            double* odd = data + 2 * (start + half);
            const double product_real = odd[0] * wr - odd[1] * wi;
            const double product_imag = odd[0] * wi + odd[1] * wr;
            odd[0] = even[0] - product_real;
            odd[1] = even[1] - product_imag;
            even[0] += product_real;
            even[1] += product_imag;
        };
        if (half < kGroupedBelow) {
            for (std::size_t group = 0; group < size_; group += length) {
                for (std::size_t k = 0; k < half; ++k) butterfly(group + k, k);
            }
        } else {
            for (std::size_t k = 0; k < half; ++k) {
                for (std::size_t start = k; start < size_; start += length) butterfly(start, k);
            }
        }
    }
    if (inverse) {
        const double scale = 1.0 / static_cast<double>(size_);
        for (auto& value : values) value *= scale;
    }
}

// Real values x of size n are taken as n/2 complex values z = x[2m] + i·x[2m + 1]. With Z their
// transform, the transforms of the even and of the odd values are E[k] = (Z[k] + conj Z[-k]) / 2
// and O[k] = (Z[k] - conj Z[-k]) / 2i, and X[k] = E[k] + w^k·O[k], w the size's root of unity.
std::vector<std::complex<double>> Fourier::TransformReal(const std::vector<double>& values) const {
    if (size_ < 2 || values.size() > size_) {
        throw std::invalid_argument("the values do not fit a real transform of this size");
    }
    const std::size_t half = size_ / 2;
    std::vector<std::complex<double>> packed(half);
    for (std::size_t m = 0; m < half; ++m) {
        const double even = 2 * m < values.size() ? values[2 * m] : 0.0;
        const double odd = 2 * m + 1 < values.size() ? values[2 * m + 1] : 0.0;
        packed[m] = {even, odd};
    }
    FourierOfSize(half).Transform(packed, false);
    std::vector<std::complex<double>> bins(half + 1);
    for (std::size_t k = 0; k <= half; ++k) {
        const std::complex<double> z = packed[k % half];
        const std::complex<double> mirrored = std::conj(packed[(half - k) % half]);
        const std::complex<double> even = 0.5 * (z + mirrored);
        const std::complex<double> odd = Times({0, -0.5}, z - mirrored);
        const std::complex<double> twiddle = k < half ? twiddles_[k] : std::complex<double>(-1, 0);
        bins[k] = even + Times(twiddle, odd);
    }
    return bins;
}

// The steps of TransformReal backwards: E[k] = (X[k] + conj X[n/2 - k]) / 2, O[k] = (X[k] -
// conj X[n/2 - k]) / 2 · w^-k, Z = E + i·O, and z's parts are the even and the odd values.
std::vector<double> Fourier::InverseReal(const std::vector<std::complex<double>>& bins) const {
    const std::size_t half = size_ / 2;
    if (size_ < 2 || bins.size() != half + 1) {
        throw std::invalid_argument("the bins do not fit a real transform of this size");
    }
    std::vector<std::complex<double>> packed(half);
    for (std::size_t k = 0; k < half; ++k) {
        const std::complex<double> mirrored = std::conj(bins[half - k]);
        const std::complex<double> even = 0.5 * (bins[k] + mirrored);
        const std::complex<double> odd = Times(0.5 * (bins[k] - mirrored), std::conj(twiddles_[k]));
        packed[k] = even + std::complex<double>(-odd.imag(), odd.real());  // + i·odd
    }
    FourierOfSize(half).Transform(packed, true);
    std::vector<double> values(size_);
    for (std::size_t m = 0; m < half; ++m) {
        values[2 * m] = packed[m].real();
        values[2 * m + 1] = packed[m].imag();
    }
    return values;
}

const Fourier& FourierOfSize(std::size_t size) {
    thread_local std::map<std::size_t, Fourier> made;
    auto found = made.find(size);
    if (found == made.end()) found = made.emplace(size, Fourier(size)).first;
    return found->second;
}

}  // namespace otacky::sound
