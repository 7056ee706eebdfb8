// The harmonic comb: how well a pulse rate's harmonics account for a prominence spectrum, and
// how much stands between them. Pulses at a rate f put lines at f, 2f, 3f, …; a weak pulse every
// other one adds lines halfway between (at f/2's odd harmonics), a pulse missing every third turn
// lines at a third of the way; noise puts nothing anywhere in particular. So the lines on the
// comb against the lines between its teeth tell f from f/2, f/3 and 2f: the finest comb that
// holds the lines, with nothing between its teeth, is the pulse rate.
#pragma once

#include "calculation/sound/spectrum.h"

namespace otacky::sound {

struct CombFit {
    double on = 0;         // mean prominence at the harmonics, in dB
    double halves = 0;     // … halfway between two harmonics
    double thirds = 0;     // … a third and two thirds of the way
    double between = 0;    // … a quarter and three quarters of the way: what noise alone gives
    double odd = 0;        // … at the odd harmonics alone
    double even = 0;       // … at the even ones
    double off_third = 0;  // … at the harmonics that are no multiple of three
    double on_third = 0;   // … at those that are
    int harmonics = 0;     // how many harmonics were read
    int odd_harmonics = 0;
    int even_harmonics = 0;
    int off_third_harmonics = 0;
    int on_third_harmonics = 0;

    // Lines on the comb, less lines halfway between its teeth or a third of the way (which a slower
    // rate would hold), in
    // standard deviations of what noise alone gives: a comb of few teeth (a fast rate) lands on
    // a high score by chance more easily than one of many.
    double Score() const;
    // The share of the comb's lines that stands halfway between (0 none, 1 as strong), and a third
    // of the way.
    double HalvesShare() const;
    double ThirdsShare() const;
    // The lines at the odd harmonics against those at the even ones, and the lines at the
    // harmonics that are no multiple of three against those that are: near 1 for pulses at this
    // rate, near 0 where the rate is half or a third of the pulses'.
    double OddShare() const;
    double OffThirdShare() const;
};

// The fit of pulses at `pulse_hz` to `spectrum`, over at most `most_harmonics` harmonics below
// the spectrum's top. With `skip_mains`, what falls on a 50 or 60 Hz harmonic below 1 kHz is not
// read, so that hum counts for no engine.
// With `sharp`, each place is read between its two nearest bins rather than as the most of three.
CombFit FitComb(const Prominence& spectrum, double pulse_hz, int most_harmonics, bool skip_mains,
                bool sharp = false);

// FitComb(…).Score() alone, reading only what it needs: for scoring many rates.
double CombScore(const Prominence& spectrum, double pulse_hz, int most_harmonics, bool skip_mains);

// The rate refined from where the comb's clear lines peak (each harmonic's peak k·f weighed by
// k and by how clearly it stands out), or `pulse_hz` as it was where too few lines are clear.
double RefinedRate(const Prominence& spectrum, double pulse_hz, int most_harmonics,
                   bool skip_mains);

}  // namespace otacky::sound
