// Fuzzes the engine speed command over six texts and either decimal separator. Every input must
// end in a result, no result, or one of the four failures with its exact message. A result text
// read back must lie within half a unit of its last written digit of the tenths it came from
// (plus the Double rounding of those tenths, which the text is written from). The series forms at
// the numbers the texts convert to must give the command's outcome and result.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "calculation/command_steps.h"
#include "calculation/engine_speed.h"
#include "calculation/series.h"
#include "fuzz_support.h"

namespace {

using Exact = boost::multiprecision::cpp_bin_float_100;

// The place value of the last digit a result text writes: 10^(exponent - fraction digits).
Exact LastDigitUnit(const std::string& text, char separator) {
    const std::size_t e = text.find('E');
    const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    const std::string mantissa = text.substr(0, e);
    const std::size_t point = mantissa.find(separator);
    const int fraction_digits =
        point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    return boost::multiprecision::pow(Exact(10), exponent - fraction_digits);
}

void CheckResultText(const std::string& text, std::int64_t tenths, otacky::NumberFormat format) {
    const Exact shown(otacky::TextToNumber(text, format));
    const Exact exact = Exact(tenths) / 10;
    const Exact bound =
        LastDigitUnit(text, format.decimal_separator) / 2 + abs(exact) * Exact(0x1p-52);
    if (abs(shown - exact) > bound) otacky::fuzzing::Fail("result text too far from its tenths");
}

// The number a series is given for a text: what it converts to, infinity beyond the Double range,
// none when it does not convert.
std::optional<double> SeriesNumber(const std::string& text, otacky::NumberFormat format) {
    try {
        return otacky::detail::ReadInput(text, format);
    } catch (const otacky::EOverflow&) {
        return std::numeric_limits<double>::infinity();
    } catch (const otacky::Exception&) {
        return std::nullopt;
    }
}

void CheckPoint(const otacky::SeriesPoint& point, otacky::PointOutcome expected,
                const std::optional<std::string>& result, otacky::NumberFormat format) {
    if (point.outcome != expected) otacky::fuzzing::Fail("series and command disagree");
    if (result && otacky::NumberToText(point.value, format) != *result)
        otacky::fuzzing::Fail("series and command give different results");
}

// The series at the speed the speed text converts to, and the matrix at the pinion and sprocket
// the tooth count texts convert to, must give the command's outcome.
void CheckSeriesPoints(const std::array<std::string, 6>& texts, otacky::PointOutcome expected,
                       const std::optional<std::string>& result, otacky::NumberFormat format) {
    const auto& [gear, speed, circumference, pinion, sprocket, primary] = texts;
    if (const std::optional<double> v = SeriesNumber(speed, format)) {
        CheckPoint(otacky::EngineSpeedSeries(gear, std::span(&*v, 1),
                                             {circumference, pinion, sprocket, primary}, format)[0],
                   expected, result, format);
    }
    const std::optional<double> z1 = SeriesNumber(pinion, format);
    const std::optional<double> z2 = SeriesNumber(sprocket, format);
    if (z1 && z2) {
        CheckPoint(
            otacky::EngineSpeedMatrix(gear, speed, {circumference, pinion, sprocket, primary},
                                      std::span(&*z1, 1), std::span(&*z2, 1), format)[0],
            expected, result, format);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const otacky::NumberFormat format{provider.ConsumeBool() ? ',' : '.'};
    std::array<std::string, 6> texts;
    for (std::size_t i = 0; i < 5; ++i) texts[i] = provider.ConsumeRandomLengthString(64);
    texts[5] = provider.ConsumeRemainingBytesAsString();
    const auto& [gear, speed, circumference, pinion, sprocket, primary] = texts;
    try {
        const std::optional<std::string> text = otacky::CalculateEngineSpeed(
            gear, speed, circumference, pinion, sprocket, primary, format);
        const std::optional<std::int64_t> tenths = otacky::detail::EngineSpeedTenths(
            gear, speed, circumference, pinion, sprocket, primary, format);
        if (text.has_value() != tenths.has_value())
            otacky::fuzzing::Fail("result and tenths disagree");
        if (text) CheckResultText(*text, *tenths, format);
        CheckSeriesPoints(texts,
                          text ? otacky::PointOutcome::kResult : otacky::PointOutcome::kNoResult,
                          text, format);
    } catch (const otacky::Exception& failure) {
        otacky::fuzzing::CheckFailure(failure,
                                      {gear, speed, circumference, pinion, sprocket, primary});
        CheckSeriesPoints(texts, otacky::OutcomeOf(failure), std::nullopt, format);
    }
    return 0;
}
