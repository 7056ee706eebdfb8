// The decision on one block: from the cues — the comb over the sound's own spectrum and over
// its envelope's — the pulse rate and whether it is sure, or why not. A rate is sure only where
// both cues agree on it, nothing between its harmonics makes a slower rate as likely, and no
// second, unrelated comb stands beside it.
#pragma once

#include "calculation/sound/engine_by_ear.h"
#include "calculation/sound/spectrum.h"

namespace otacky::sound {

struct PulseRange {
    double lowest_hz;
    double highest_hz;
};

struct BlockDecision {
    bool sure = false;
    Doubt doubt = Doubt::kNoPulses;
    double pulse_hz = 0;  // the best candidate (0 when there is none)
    double other_hz = 0;  // with kTwoCandidates and kTwoEngines
    // The best comb unrelated to the candidate, beside its lines, and its score in the sound's
    // own spectrum: too faint alone to name a second engine, but one that repeats block after
    // block is one (0 where the decision did not get that far).
    double beside_hz = 0;
    double beside_score = 0;
};

// `sound` is the spectrum of the block itself, `envelope` that of its band envelope. With
// `expected_hz` (the rate followed so far, 0 for none), a block too weak to be sure gives that
// rate as its candidate (kNoPulses) where its combs still hold it.
BlockDecision Decide(const Prominence& sound, const Prominence& envelope, PulseRange range,
                     double expected_hz = 0);

}  // namespace otacky::sound
