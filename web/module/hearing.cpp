// The engine's speed by ear as JavaScript sees it: a block of samples (a Float32Array), its sample
// rate and the range of speeds in, a plain object out. A module of its own (hearing.wasm), which
// the page fetches only when the rider starts listening; the only file of the web edition that
// knows the reading. A refused argument becomes a value here, so that no C++ exception reaches
// JavaScript.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <stdexcept>
#include <vector>

#include "calculation/sound/engine_by_ear.h"

namespace {

using emscripten::val;
using otacky::sound::Doubt;

const char* DoubtName(Doubt doubt) {
    switch (doubt) {
        case Doubt::kNone:
            return "";
        case Doubt::kTooShort:
            return "TOO_SHORT";
        case Doubt::kNoPulses:
            return "NO_PULSES";
        case Doubt::kOutsideRange:
            return "OUTSIDE_RANGE";
        case Doubt::kTwoCandidates:
            return "TWO_CANDIDATES";
    }
    return "";
}

// { kind: 'OK' | 'UNSURE' | 'ERROR', rpm, clarity, doubt, otherRpm, periodicity (a Float32Array),
// firstLag, periodicityRate, message }: doubt says why a reading is UNSURE; periodicity is what it
// rests on, at lags firstLag, firstLag + 1, … of periodicityRate per second; message is an
// ERROR's (an argument outside what the reading reads).
val HearEngineSpeed(const val& samples, double sample_rate, double lowest_rpm, double highest_rpm) {
    const std::vector<float> block = emscripten::convertJSArrayToNumberVector<float>(samples);
    val outcome = val::object();
    try {
        const otacky::sound::Hearing hearing =
            otacky::sound::HearEngineSpeed(block, sample_rate, {lowest_rpm, highest_rpm});
        outcome.set("kind", hearing.sure ? "OK" : "UNSURE");
        outcome.set("rpm", hearing.rpm);
        outcome.set("clarity", hearing.clarity);
        outcome.set("doubt", DoubtName(hearing.doubt));
        outcome.set("otherRpm", hearing.other_rpm);
        outcome.set("periodicity",
                    val::global("Float32Array")
                        .new_(emscripten::typed_memory_view(hearing.periodicity.size(),
                                                            hearing.periodicity.data())));
        outcome.set("firstLag", static_cast<double>(hearing.first_lag));
        outcome.set("periodicityRate", hearing.periodicity_rate);
    } catch (const std::invalid_argument& refusal) {
        outcome.set("kind", "ERROR");
        outcome.set("message", std::string(refusal.what()));
    }
    return outcome;
}

// The shortest block, in seconds, that a reading over the range needs.
double ShortestBlockSeconds(double lowest_rpm, double highest_rpm) {
    return otacky::sound::ShortestBlockSeconds({lowest_rpm, highest_rpm});
}

}  // namespace

EMSCRIPTEN_BINDINGS(hearing) {
    emscripten::function("hearEngineSpeed", &HearEngineSpeed);
    emscripten::function("shortestBlockSeconds", &ShortestBlockSeconds);
}
