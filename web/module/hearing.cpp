// The engine's speed by ear as JavaScript sees it: the limits of what it reads, a reading of one
// block, and a tracker that follows the speed over the blocks a listening reads (a Float32Array
// of the latest sound, its sample rate and its end on the audio clock in, a plain object out). A
// module of its own (hearing.wasm), which the page fetches only when the rider starts listening;
// the only file of the web edition that knows the reading. A refused argument becomes a value
// here, so that no C++ exception reaches JavaScript.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculation/sound/engine_by_ear.h"
#include "calculation/sound/tracker.h"

namespace {

using emscripten::val;
using otacky::sound::Doubt;
using otacky::sound::EngineSpeedTracker;
using otacky::sound::Hearing;

const char* DoubtName(Doubt doubt) {
    switch (doubt) {
        case Doubt::kNone:
            return "";
        case Doubt::kTooShort:
            return "TOO_SHORT";
        case Doubt::kTooQuiet:
            return "TOO_QUIET";
        case Doubt::kClipped:
            return "CLIPPED";
        case Doubt::kNoPulses:
            return "NO_PULSES";
        case Doubt::kOutsideRange:
            return "OUTSIDE_RANGE";
        case Doubt::kTwoCandidates:
            return "TWO_CANDIDATES";
        case Doubt::kTwoEngines:
            return "TWO_ENGINES";
        case Doubt::kSparkCut:
            return "SPARK_CUT";
        case Doubt::kSettling:
            return "SETTLING";
        case Doubt::kUnsteady:
            return "UNSTEADY";
    }
    return "";
}

val ErrorOutcome(const std::invalid_argument& refusal) {
    val outcome = val::object();
    outcome.set("kind", "ERROR");
    outcome.set("message", std::string(refusal.what()));
    return outcome;
}

// { kind: 'OK' | 'UNSURE', rpm, uncertaintyRpm, clarity, doubt, otherRpm, levelDb, clipped,
// toneHz, periodicity (a Float32Array), firstLag, periodicityRate }: doubt says why a reading is
// UNSURE; periodicity is what it rests on, at lags firstLag, firstLag + 1, … of periodicityRate
// per second.
val OutcomeOf(const Hearing& hearing) {
    val outcome = val::object();
    outcome.set("kind", hearing.sure ? "OK" : "UNSURE");
    outcome.set("rpm", hearing.rpm);
    outcome.set("uncertaintyRpm", hearing.uncertainty_rpm);
    outcome.set("clarity", hearing.clarity);
    outcome.set("doubt", DoubtName(hearing.doubt));
    outcome.set("otherRpm", hearing.other_rpm);
    outcome.set("levelDb", hearing.level_db);
    outcome.set("clipped", hearing.clipped);
    outcome.set("toneHz", hearing.tone_hz);
    outcome.set("periodicity", val::global("Float32Array")
                                   .new_(emscripten::typed_memory_view(
                                       hearing.periodicity.size(), hearing.periodicity.data())));
    outcome.set("firstLag", static_cast<double>(hearing.first_lag));
    outcome.set("periodicityRate", hearing.periodicity_rate);
    return outcome;
}

// One block alone; an ERROR ({ kind, message }) for an argument outside what the reading reads.
val HearEngineSpeed(const val& samples, double sample_rate, double lowest_rpm, double highest_rpm,
                    double pulses_per_revolution) {
    const std::vector<float> block = emscripten::convertJSArrayToNumberVector<float>(samples);
    try {
        return OutcomeOf(otacky::sound::HearEngineSpeed(
            block, sample_rate, {lowest_rpm, highest_rpm}, pulses_per_revolution));
    } catch (const std::invalid_argument& refusal) {
        return ErrorOutcome(refusal);
    }
}

// A listening's tracker, as JavaScript holds it (deleted with .delete()).
class Tracker {
  public:
    explicit Tracker(std::unique_ptr<EngineSpeedTracker> tracker) : tracker_(std::move(tracker)) {}

    double BlockSeconds() const { return tracker_->BlockSeconds(); }

    // The reading's outcome with highestRpm, the highest speed confirmed so far (0 before one).
    val Hear(const val& samples, double sample_rate, double end_seconds) {
        const std::vector<float> block = emscripten::convertJSArrayToNumberVector<float>(samples);
        try {
            val outcome = OutcomeOf(tracker_->Hear(block, sample_rate, end_seconds));
            outcome.set("highestRpm", tracker_->HighestConfirmedRpm());
            return outcome;
        } catch (const std::invalid_argument& refusal) {
            return ErrorOutcome(refusal);
        }
    }

  private:
    std::unique_ptr<EngineSpeedTracker> tracker_;
};

// { kind: 'OK', tracker } or an ERROR for a range or an engine the reading does not read.
val CreateTracker(double lowest_rpm, double highest_rpm, double pulses_per_revolution) {
    try {
        // Moved into its val: val::set takes a const reference and would copy the move-only
        // Tracker.
        val tracker(Tracker(std::make_unique<EngineSpeedTracker>(
            otacky::sound::EngineSpeedRange{lowest_rpm, highest_rpm}, pulses_per_revolution)));
        val outcome = val::object();
        outcome.set("kind", "OK");
        outcome.set("tracker", tracker);
        return outcome;
    } catch (const std::invalid_argument& refusal) {
        return ErrorOutcome(refusal);
    }
}

val Range(otacky::sound::EngineSpeedRange range) {
    val pair = val::array();
    pair.call<void>("push", range.lowest_rpm);
    pair.call<void>("push", range.highest_rpm);
    return pair;
}

// What the reading reads: { lowestRpm, highestRpm, lowestSampleRate, highestSampleRate,
// wholeRange, idleRange, pulsesPerRevolution: { singleTwoStroke, twinTwoStroke, singleFourStroke,
// fourCylinderFourStroke } }.
val Limits() {
    using namespace otacky::sound;
    val limits = val::object();
    limits.set("lowestRpm", kLowestEngineSpeed);
    limits.set("highestRpm", kHighestEngineSpeed);
    limits.set("lowestSampleRate", kLowestSampleRate);
    limits.set("highestSampleRate", kHighestSampleRate);
    limits.set("wholeRange", Range(kWholeRange));
    limits.set("idleRange", Range(kIdleRange));
    val pulses = val::object();
    pulses.set("singleTwoStroke", kSingleTwoStroke);
    pulses.set("twinTwoStroke", kTwinTwoStroke);
    pulses.set("singleFourStroke", kSingleFourStroke);
    pulses.set("fourCylinderFourStroke", kFourCylinderFourStroke);
    limits.set("pulsesPerRevolution", pulses);
    return limits;
}

// The shortest block, in seconds, that a reading over the range needs.
double ShortestBlockSeconds(double lowest_rpm, double highest_rpm, double pulses_per_revolution) {
    return otacky::sound::ShortestBlockSeconds({lowest_rpm, highest_rpm}, pulses_per_revolution);
}

}  // namespace

EMSCRIPTEN_BINDINGS(hearing) {
    emscripten::class_<Tracker>("EngineSpeedTracker")
        .function("blockSeconds", &Tracker::BlockSeconds)
        .function("hear", &Tracker::Hear);
    emscripten::function("hearEngineSpeed", &HearEngineSpeed);
    emscripten::function("createTracker", &CreateTracker);
    emscripten::function("limits", &Limits);
    emscripten::function("shortestBlockSeconds", &ShortestBlockSeconds);
}
