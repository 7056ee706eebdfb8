// The harmonic comb: how well a pulse rate's harmonics account for a prominence spectrum, and
// how much stands between them. Pulses at a rate f put lines at f, 2f, 3f, …; a weak pulse every
// other one adds lines halfway between (at f/2's odd harmonics), a pulse missing every third turn
// lines at a third of the way; noise puts nothing anywhere in particular. So the lines on the
// comb against the lines between its teeth tell f from f/2, f/3 and 2f: the finest comb that
// holds the lines, with nothing between its teeth, is the pulse rate.
#pragma once

#include "calculation/sound/spectrum.h"

namespace otacky::sound {

// How well pulses at `pulse_hz` account for `spectrum`, over at most `most_harmonics` harmonics
// below its top: the lines on the comb's teeth, less those halfway or a third of the way between
// them (which a slower rate would hold), in standard deviations of what noise alone gives, so
// that a comb of few teeth (a fast rate) is not favoured by chance. With `skip_mains`, what falls
// on a 50 or 60 Hz harmonic below 1 kHz is not read, so that hum counts for no engine; with
// `sharp`, each place is read between its two nearest bins rather than as the most of three.
double CombScore(const Prominence& spectrum, double pulse_hz, int most_harmonics, bool skip_mains,
                 bool sharp = false);

// The rate refined from where the comb's clear lines peak (each harmonic's peak k·f weighed by
// k and by how clearly it stands out), or `pulse_hz` as it was where too few lines are clear.
double RefinedRate(const Prominence& spectrum, double pulse_hz, int most_harmonics,
                   bool skip_mains);

}  // namespace otacky::sound
