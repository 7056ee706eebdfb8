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

const Fourier& FourierOfSize(std::size_t size) {
    thread_local std::map<std::size_t, Fourier> made;
    auto found = made.find(size);
    if (found == made.end()) found = made.emplace(size, Fourier(size)).first;
    return found->second;
}

}  // namespace otacky::sound
