// A radix-2 fast Fourier transform of complex doubles, in place, for the sound analysis. Small and
// self-contained so that the native build and the WebAssembly module compile the same code.
#pragma once

#include <complex>
#include <cstddef>
#include <vector>

namespace otacky::sound {

// The smallest power of two not below `size` (1 for 0).
std::size_t PowerOfTwoAtLeast(std::size_t size);

// Transforms of one size, a power of two: its twiddles are computed once, for every transform.
class Fourier {
  public:
    // Throws std::invalid_argument when `size` is not a power of two.
    explicit Fourier(std::size_t size);

    std::size_t size() const { return size_; }

    // The discrete Fourier transform of `values` (of this size); with `inverse`, the inverse
    // transform, scaled by 1/size so that a forward and an inverse transform give the values back.
    void Transform(std::vector<std::complex<double>>& values, bool inverse) const;

    // The transform of real `values` (at most size() of them, the rest taken as zeros): bins 0 to
    // size()/2, the others being their conjugates. Through a transform of half the size, so at
    // about half the cost. Needs a size of at least 2.
    std::vector<std::complex<double>> TransformReal(const std::vector<double>& values) const;
    // The inverse: the real values (size() of them) of a spectrum whose bins 0 to size()/2 are
    // `bins` and whose others are their conjugates.
    std::vector<double> InverseReal(const std::vector<std::complex<double>>& bins) const;

  private:
    std::size_t size_;
    std::vector<std::complex<double>> twiddles_;
};

// The transform of one size, made once per size and thread (its twiddles cost more to compute
// than a transform).
const Fourier& FourierOfSize(std::size_t size);

}  // namespace otacky::sound
