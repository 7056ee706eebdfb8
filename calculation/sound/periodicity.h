// How the pulses' loudness repeats at each lag: the normalized square difference function of the
// envelope, 1 where it repeats exactly after the lag. What the page draws under a reading, and
// how regular the pulses are at the speed found.
#pragma once

#include <cstddef>
#include <vector>

#include "calculation/sound/envelope.h"

namespace otacky::sound {

struct PeriodicityCurve {
    std::vector<double> values;  // at lags 0, 1, … in samples of `rate`
    double rate = 0;
};

// The curve up to a lag of `longest_seconds`, of the envelope without changes slower than
// `slowest_hz` (the loudness drifting as the throttle or the microphone moves), at about 2 kHz:
// lags of half a millisecond are finer than any plot needs, and the curve costs half as much.
PeriodicityCurve PeriodicityOf(const Envelope& envelope, double slowest_hz, double longest_seconds);

// The curve's value at `lag` (in samples, not whole), the best within 3 % of it, 0 beyond.
double PeriodicityNear(const PeriodicityCurve& curve, double lag);

}  // namespace otacky::sound
