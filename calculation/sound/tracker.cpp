// The tracker (see tracker.h): each block read alone, then held against the blocks just before
// it. A sure block is shown only when a block before it heard the same speed (allowing for
// how fast an engine can change it); a block that only just misses being sure keeps a speed
// already followed for a moment; the speed shown is the median of the last readings that agree.
#include "calculation/sound/tracker.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace otacky::sound {
namespace {

// The seconds of sound each block reads.
constexpr double kBlockSeconds = 0.5;
// Readings closer than this share agree, and an engine changes its speed by at most this many
// rpm a second (a blip of the throttle).
constexpr double kAgreement = 0.02;
constexpr double kFastestChange = 12000;
// The blocks before that may confirm a reading, and the seconds they may lie back.
constexpr std::size_t kConfirmingBlocks = 2;
constexpr double kConfirmingSeconds = 0.45;
// The readings kept, and the most that the speed shown is the median of.
constexpr std::size_t kKept = 8;
constexpr std::size_t kSteadied = 5;
// How long a second engine, once heard, is taken to be still there: its comb stands out in some
// blocks and not in others.
constexpr double kSecondEngineSeconds = 2;
// A faint repeat beside the engine's, at this score or more, that the blocks just before heard
// too, at the same speed, is a second engine: noise fits a comb at a new speed each block.
constexpr double kFaintBesideScore = 3.5;
constexpr std::size_t kFaintBesideBlocks = 2;
// Not at a ratio to the engine's speed with a denominator up to this, within this share.
constexpr int kBesideRatioBelow = 5;
constexpr double kBesideRatioNear = 0.01;
// How long a speed followed is remembered without a sure reading.
constexpr double kFollowedSeconds = 1;
// Blocks in a row that may keep a speed followed without being sure themselves.
constexpr int kMostHeld = 3;
// The least uncertainty, as a share of the speed: what one block's comb resolves.
constexpr double kLeastUncertainty = 0.003;

bool Agree(double a, double b, double seconds_apart) {
    if (!(a > 0 && b > 0)) return false;
    return std::abs(a - b) <= kAgreement * std::max(a, b) + kFastestChange * seconds_apart;
}

// Whether `beside` is near `rpm` times a ratio of small whole numbers: lines that the engine's
// own leave beside them (through the window's lobes) fit such a comb, block after block.
bool NearRatioOf(double beside, double rpm) {
    for (int below = 1; below <= kBesideRatioBelow; ++below) {
        const double above = std::round(beside * below / rpm);
        if (above >= 1 &&
            std::abs(beside * below - above * rpm) <= kBesideRatioNear * beside * below) {
            return true;
        }
    }
    return false;
}

double MedianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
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
    Hearing hearing =
        HearEngineSpeed(block, sample_rate, range_, pulses_per_revolution_, steadied_rpm_);
    // A candidate that a later block may be confirmed by: a sure one, or one that only just
    // missed being sure (the same comb, weaker).
    const bool candidate = hearing.rpm > 0 && (hearing.sure || hearing.doubt == Doubt::kNoPulses);
    const double beside_rpm =
        hearing.beside_score >= kFaintBesideScore && !NearRatioOf(hearing.beside_rpm, hearing.rpm)
            ? hearing.beside_rpm
            : 0;
    if (beside_rpm > 0 && hearing.doubt != Doubt::kTwoEngines) {
        std::size_t heard_before = 0, looked = 0;
        for (auto past = past_.rbegin(); past != past_.rend() && looked < kFaintBesideBlocks;
             ++past, ++looked) {
            heard_before += Agree(past->beside_rpm, beside_rpm, 0) ? 1 : 0;
        }
        if (heard_before == kFaintBesideBlocks) {
            second_engine_ = {end_seconds, hearing.rpm, beside_rpm, 2};
        }
    }
    if (hearing.doubt == Doubt::kTwoEngines) {
        // Heard again beside the same speeds: a second engine, not a block that noise misled.
        const bool again = end_seconds - second_engine_.end_seconds <= kSecondEngineSeconds &&
                           (Agree(hearing.rpm, second_engine_.rpm, 0) ||
                            Agree(hearing.rpm, second_engine_.other_rpm, 0));
        second_engine_ = {end_seconds, hearing.rpm, hearing.other_rpm,
                          again ? second_engine_.times + 1 : 1};
    }
    // A speed not yet followed needs two blocks before it to agree, one followed needs one.
    const bool following = steadied_rpm_ > 0 &&
                           end_seconds - last_confirmed_seconds_ <= kFollowedSeconds &&
                           Agree(steadied_rpm_, hearing.rpm, end_seconds - last_confirmed_seconds_);
    const int needed = following ? 1 : 2;
    int agreeing_before = 0;
    double lowest_agreeing = hearing.rpm;
    if (hearing.sure) {
        std::size_t looked = 0;
        for (auto past = past_.rbegin(); past != past_.rend() && looked < kConfirmingBlocks;
             ++past, ++looked) {
            const double apart = end_seconds - past->end_seconds;
            if (apart > kConfirmingSeconds) break;
            if (past->heard && Agree(past->rpm, hearing.rpm, apart)) {
                ++agreeing_before;
                lowest_agreeing = std::min(lowest_agreeing, past->rpm);
            }
        }
    }
    bool confirmed = agreeing_before >= needed;
    // While a second engine was heard lately, neither of the two speeds is sure.
    if (second_engine_.times >= 2 &&
        end_seconds - second_engine_.end_seconds <= kSecondEngineSeconds &&
        (Agree(hearing.rpm, second_engine_.rpm, 0) ||
         Agree(hearing.rpm, second_engine_.other_rpm, 0))) {
        if (hearing.sure || hearing.doubt == Doubt::kNoPulses) {
            hearing.sure = false;
            hearing.doubt = Doubt::kTwoEngines;
            hearing.other_rpm = Agree(hearing.rpm, second_engine_.rpm, 0) ? second_engine_.other_rpm
                                                                          : second_engine_.rpm;
        }
        confirmed = false;
    }
    const bool follows = following && end_seconds - last_confirmed_seconds_ <= kConfirmingSeconds;
    const bool held =
        !confirmed && follows && hearing.doubt == Doubt::kNoPulses && held_ < kMostHeld;
    past_.push_back({end_seconds, candidate, hearing.rpm, beside_rpm});
    if (past_.size() > kKept) past_.pop_front();

    if (!confirmed && !held) {
        held_ = 0;
        if (hearing.sure) {
            hearing.sure = false;
            hearing.doubt = Doubt::kSettling;
        }
        return hearing;
    }
    held_ = held ? held_ + 1 : 0;
    // The median and spread of the latest readings that agree with this one.
    std::vector<double> agreeing;
    for (auto past = past_.rbegin(); past != past_.rend() && agreeing.size() < kSteadied; ++past) {
        if (past->heard && Agree(past->rpm, hearing.rpm, 0)) agreeing.push_back(past->rpm);
    }
    const double steadied = MedianOf(agreeing);
    double spread = 0;
    for (double rpm : agreeing) spread += (rpm - steadied) * (rpm - steadied);
    spread = agreeing.size() > 1 ? std::sqrt(spread / static_cast<double>(agreeing.size() - 1)) : 0;
    // The highest speed: only a confirmed reading's, and no higher than the blocks that
    // confirmed it heard, so that no single block sets it.
    if (confirmed) {
        highest_confirmed_rpm_ =
            std::max(highest_confirmed_rpm_, std::min(steadied, lowest_agreeing));
    }
    steadied_rpm_ = steadied;
    last_confirmed_seconds_ = end_seconds;
    hearing.sure = true;
    hearing.doubt = Doubt::kNone;
    hearing.rpm = steadied;
    hearing.other_rpm = 0;
    hearing.uncertainty_rpm = std::max(kLeastUncertainty * steadied, spread);
    return hearing;
}

}  // namespace otacky::sound
