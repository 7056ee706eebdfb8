// The calculation in software Extended beside the same work in hardware long double.
//   build/ci/bench/calculation_bench --benchmark_repetitions=10
//   --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "calculation/engine_speed.h"
#include "reference/long_double_reference.h"

namespace {

// Decimal comma for the software side, so that "1,7" and "2,43" convert; the long double calls
// take the same separator as a plain ','.
constexpr otacky::NumberFormat kComma{','};

void CalculateEngineSpeed(benchmark::State& state) {
    for (auto _ : state) {
        // DoNotOptimize keeps the otherwise unused result alive, so the compiler cannot drop the
        // work being timed. At a gear ratio of 1 these inputs give 65 / 3.6 / 1.7 × 55 / 13 × 2.43
        // × 60, about 6551.47, shown as 6551.5: the number the text benchmarks below write.
        benchmark::DoNotOptimize(
            otacky::CalculateEngineSpeed("3", "65", "1,7", "13", "55", "2,43", kComma));
    }
}
BENCHMARK(CalculateEngineSpeed);

void CalculateEngineSpeedLongDouble(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            otacky::reference::EngineSpeed("3", "65", "1,7", "13", "55", "2,43", ','));
    }
}
BENCHMARK(CalculateEngineSpeedLongDouble);

void TextToNumber(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(otacky::TextToNumber("2,43", kComma));
}
BENCHMARK(TextToNumber);

void TextToNumberLongDouble(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(otacky::reference::TextToLongDouble("2,43", ','));
}
BENCHMARK(TextToNumberLongDouble);

void NumberToText(benchmark::State& state) {
    // 6551.5 is exact in binary, so both sides format the same value.
    for (auto _ : state) benchmark::DoNotOptimize(otacky::NumberToText(6551.5, kComma));
}
BENCHMARK(NumberToText);

void NumberToTextLongDouble(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(otacky::reference::DoubleToText(6551.5, ','));
}
BENCHMARK(NumberToTextLongDouble);

}  // namespace
