// The tracker (see tracker.h): each block read alone, then held against the blocks before it.
#include "calculation/sound/tracker.h"

#include <algorithm>
#include <cmath>

namespace otacky::sound {
namespace {

// The seconds of sound each block reads.
constexpr double kBlockSeconds = 0.5;
// Readings closer than this share agree.
constexpr double kAgreement = 0.02;
// The blocks kept to confirm a reading.
constexpr std::size_t kKept = 8;

bool Agree(double a, double b) {
    return a > 0 && b > 0 && std::abs(a - b) <= kAgreement * std::max(a, b);
}

}  // namespace

EngineSpeedTracker::EngineSpeedTracker(EngineSpeedRange range, double pulses_per_revolution)
    : range_(range), pulses_per_revolution_(pulses_per_revolution) {
    // The same checks as a reading's, on an empty block at a rate that passes.
    (void)HearEngineSpeed({}, kLowestSampleRate, range, pulses_per_revolution);
}

double EngineSpeedTracker::BlockSeconds() const {
    return std::max(kBlockSeconds, ShortestBlockSeconds(range_, pulses_per_revolution_));
}

Hearing EngineSpeedTracker::Hear(std::span<const float> recent, double sample_rate,
                                 double end_seconds) {
    const auto wanted = static_cast<std::size_t>(std::ceil(BlockSeconds() * sample_rate));
    const std::span<const float> block =
        recent.size() > wanted ? recent.subspan(recent.size() - wanted) : recent;
    Hearing hearing = HearEngineSpeed(block, sample_rate, range_, pulses_per_revolution_);
    const bool confirmed =
        hearing.sure && !past_.empty() && past_.back().sure && Agree(past_.back().rpm, hearing.rpm);
    past_.push_back({end_seconds, hearing.rpm > 0, hearing.rpm, hearing.sure});
    if (past_.size() > kKept) past_.pop_front();
    if (hearing.sure && !confirmed) {
        hearing.sure = false;
        hearing.doubt = Doubt::kSettling;
    }
    if (confirmed) {
        highest_confirmed_rpm_ = std::max(highest_confirmed_rpm_, hearing.rpm);
        steadied_rpm_ = hearing.rpm;
    }
    return hearing;
}

}  // namespace otacky::sound
