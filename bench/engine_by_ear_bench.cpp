// One reading by ear: half a second of a generated engine at 48 kHz (the page's block), and a
// second at 96 kHz, the most a block holds.
//   build/ci/bench/engine_by_ear_bench --benchmark_repetitions=5
//   --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <vector>

#include "calculation/sound/engine_by_ear.h"
#include "support/engine_sound.h"

namespace {

void HearEngineSpeed(benchmark::State& state, double sample_rate, double seconds) {
    otacky::testing::EngineSound sound;
    sound.sample_rate = sample_rate;
    sound.seconds = seconds;
    sound.rpm = 4500;
    sound.snr_db = 6;
    sound.jitter = 0.02;
    const std::vector<float> samples = otacky::testing::MakeEngineSound(sound);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            otacky::sound::HearEngineSpeed(samples, sample_rate, {900, 12000}));
    }
}
BENCHMARK_CAPTURE(HearEngineSpeed, half_second_48kHz, 48000, 0.5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HearEngineSpeed, second_96kHz, 96000, 1.0)->Unit(benchmark::kMillisecond);

}  // namespace
