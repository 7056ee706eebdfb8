// Fuzzes the reading by ear over any samples (NaN, infinities and huge values among them), any
// sample rate and any range, valid or not. Every input must end in a reading or in
// std::invalid_argument for arguments outside what it reads; a reading is sure only with a speed
// inside its range and a clarity from 0 to 1, and its periodicity holds finite values.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "calculation/sound/engine_by_ear.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const double sample_rate = input.ConsumeBool() ? input.ConsumeFloatingPoint<double>()
                                                   : input.ConsumeIntegralInRange(8000, 96000);
    const otacky::sound::EngineSpeedRange range{input.ConsumeFloatingPointInRange(0.0, 20000.0),
                                                input.ConsumeFloatingPointInRange(0.0, 20000.0)};
    // Samples repeated to a block the reading accepts, so that short inputs reach the analysis.
    std::vector<float> samples;
    const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(0, 60000);
    std::vector<float> pattern;
    while (input.remaining_bytes() >= sizeof(float))
        pattern.push_back(input.ConsumeFloatingPoint<float>());
    for (std::size_t i = 0; i < length && !pattern.empty(); ++i)
        samples.push_back(pattern[i % pattern.size()]);
    otacky::sound::Hearing hearing;
    try {
        hearing = otacky::sound::HearEngineSpeed(samples, sample_rate, range);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    if (hearing.sure &&
        !(hearing.rpm >= range.lowest_rpm * 0.98 && hearing.rpm <= range.highest_rpm * 1.02)) {
        otacky::fuzzing::Fail("a sure reading outside its range");
    }
    if (!(hearing.clarity >= 0 && hearing.clarity <= 1))
        otacky::fuzzing::Fail("a clarity outside 0 to 1");
    for (float value : hearing.periodicity) {
        if (!std::isfinite(value)) otacky::fuzzing::Fail("a periodicity that is not finite");
    }
    return 0;
}
