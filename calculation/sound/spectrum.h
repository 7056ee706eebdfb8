// A sound's spectrum as the combs read it: how far each frequency stands out of the noise around
// it, in dB. The noise floor is taken locally, so that the colour of the noise (white, pink,
// brown) and the shape a muffler gives the engine's harmonics do not matter, and a prominence is
// capped, so that one loud whistle counts as one line and no more.
#pragma once

#include <cstddef>
#include <vector>

namespace otacky::sound {

class Prominence {
  public:
    // The spectrum of `values` (sampled at `rate`) under a Hann window, up to `top_hz`.
    Prominence(const std::vector<double>& values, double rate, double top_hz);

    // How far the spectrum stands out at `frequency`, in dB (0 where it does not, and beyond the
    // top): the most of the bins around it, so that a line between two bins counts in full.
    double At(double frequency) const { return ReadBin(most_of_three_db_, frequency); }
    // The power at `frequency` in dB, the most of the bins around it, with no floor and no cap:
    // for comparing lines with each other where both stand far above noise.
    double LevelDb(double frequency) const { return ReadBin(most_of_three_power_db_, frequency); }
    // The same between the two nearest bins, joined by a straight line: sharper, for refining a
    // rate already found.
    double Between(double frequency) const;

    // The highest bin within `half_width_hz` of `frequency`: where its line's peak lies between
    // the bins (a parabola through it and its neighbours), and its prominence.
    struct Peak {
        double frequency = 0;
        double prominence_db = 0;
    };
    Peak PeakNear(double frequency, double half_width_hz) const;

    // The same with the lines of pulses at `pulse_hz` taken out (each harmonic's bins within
    // `half_width_hz`): what stands beside them, for a second engine.
    Prominence WithoutComb(double pulse_hz, double half_width_hz) const;

    // Whether `frequency` lies on a 50 or 60 Hz harmonic below 1 kHz (within two Hz, or a bin and
    // a half where bins are wider): where hum puts its lines.
    bool OnMains(double frequency) const;
    // At(frequency), or -1 where it lies on the mains (OnMains): one lookup for both.
    double AtUnlessMains(double frequency) const {
        return ReadBin(most_of_three_unless_mains_db_, frequency);
    }

    double top_hz() const { return top_hz_; }
    double bin_hz() const { return bin_hz_; }

  private:
    void KeepMostOfThree();
    // Here, to be inlined: every tooth of every comb on the grid reads one.
    double ReadBin(const std::vector<float>& bins, double frequency) const {
        if (!(frequency > 0) || frequency > top_hz_) return 0;
        const auto bin = static_cast<std::size_t>(frequency * bins_per_hz_ + 0.5);
        return bin < bins.size() ? bins[bin] : 0.0;
    }

    std::vector<float> prominence_db_;
    std::vector<float> most_of_three_db_;  // at each bin, the most of it and its two neighbours
    std::vector<float> most_of_three_power_db_;
    std::vector<bool> on_mains_;
    std::vector<float> most_of_three_unless_mains_db_;  // -1 on the mains
    double bin_hz_;
    double bins_per_hz_;  // read at every tooth of every comb: a product is quicker than a quotient
    double top_hz_;
};

}  // namespace otacky::sound
