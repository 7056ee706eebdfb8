// The front end of the reading by ear: a block of samples at any rate the reading accepts, made
// into what the cues read — the sound at an analysis rate of 8 to 16 kHz, its loudness, and
// whether the microphone clipped. Knows nothing of engines.
#pragma once

#include <span>
#include <vector>

namespace otacky::sound {

struct Block {
    std::vector<double> signal;  // the sound without its mean, at `rate`
    double rate = 0;             // Hz
    double level_db = -120;      // the RMS level of the samples, dB below full scale
    bool clipped = false;        // some samples sit at the block's peak at full scale
};

// Samples that are not finite count as silence. `sample_rate` is one HearEngineSpeed accepts.
Block PrepareBlock(std::span<const float> samples, double sample_rate);

}  // namespace otacky::sound
