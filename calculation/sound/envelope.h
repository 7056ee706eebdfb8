// The pulses' loudness over time: the envelope of the band the exhaust's pulses ring in. Each
// pulse rings the exhaust and the muffler, so the envelope rises once a pulse whatever pitch the
// ringing has, while a whistle, mains hum or a steady tone has an envelope that does not move.
#pragma once

#include <vector>

#include "calculation/sound/front_end.h"

namespace otacky::sound {

struct Envelope {
    std::vector<double> values;  // the band's loudness, at `rate`
    double rate = 0;             // about 4 kHz
};

// The envelope of the band from `low_hz` to `high_hz` (soft edges; the mains' 50 and 60 Hz
// harmonics taken out up to 300 Hz).
Envelope BandEnvelope(const Block& block, double low_hz, double high_hz);

}  // namespace otacky::sound
