// Follows the engine's speed over the blocks a listening reads (several a second): a reading is
// sure only when the blocks around it agree, so that no single block can jump an octave, and the
// speed shown is steadied while the engine holds it. Also keeps the highest speed confirmed by
// the blocks around it. Knows nothing of audio devices: it is given the latest sound each time.
#pragma once

#include <deque>
#include <span>

#include "calculation/sound/engine_by_ear.h"

namespace otacky::sound {

class EngineSpeedTracker {
  public:
    // Throws std::invalid_argument for a range or pulses per revolution as HearEngineSpeed does.
    EngineSpeedTracker(EngineSpeedRange range, double pulses_per_revolution = kSingleTwoStroke);

    // The seconds of the latest sound Hear wants (it reads the end of what it is given).
    double BlockSeconds() const;

    // A reading from the latest sound, `recent` (at least BlockSeconds() of it, at sample_rate),
    // which ends at `end_seconds` on the audio clock. Throws std::invalid_argument for a sample
    // rate HearEngineSpeed refuses.
    Hearing Hear(std::span<const float> recent, double sample_rate, double end_seconds);

    // The highest speed of a sure reading, no higher than the readings before it that confirm it,
    // in rpm (0 before there is one).
    double HighestConfirmedRpm() const { return highest_confirmed_rpm_; }

  private:
    struct Past {
        double end_seconds;
        bool heard;  // the block heard a candidate
        double rpm;
        double beside_rpm;  // a faint repeat beside it (0 for none)
    };

    EngineSpeedRange range_;
    double pulses_per_revolution_;
    std::deque<Past> past_;
    struct SecondEngine {
        double end_seconds = -1e9;  // when it was last heard
        double rpm = 0;
        double other_rpm = 0;
        int times = 0;  // blocks in a row (within kSecondEngineSeconds) that heard it
    };
    SecondEngine second_engine_;
    double steadied_rpm_ = 0;
    double last_confirmed_seconds_ = 0;
    int held_ = 0;
    double highest_confirmed_rpm_ = 0;
};

}  // namespace otacky::sound
