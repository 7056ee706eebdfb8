// The tracker on recorded engines: the loops of Debian's torcs-data, whose repeat rates were
// measured once (tests/recordings/rates.tsv), and trains of xmoto-data's single bangs at known
// rates. A sure reading must be at a rate the sound repeats at; each sound's share of sure
// readings and median sure reading are kept in tests/golden/recordings_readings.tsv, so that a
// change of the reading shows there (OTACKY_REGENERATE=1 writes the file anew).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculation/sound/tracker.h"

namespace otacky::sound {
namespace {

constexpr double kSampleRate = 48000;
// The page's listening: a reading every 0.1 s of the latest 0.6 s.
constexpr double kStepSeconds = 0.1;
constexpr double kBlockSeconds = 0.6;
// Short loops are played round to this length, as the game plays them.
constexpr double kLoopedSeconds = 3;
// How far a sure reading may be from a rate the sound repeats at.
constexpr double kTolerance = 0.03;
constexpr double kPulsesPerRevolution[] = {kSingleTwoStroke, kTwinTwoStroke};

std::string RecordingsFolder() {
    if (const char* folder = std::getenv("OTACKY_RECORDINGS_DIR")) return folder;
    return OTACKY_RECORDINGS_DIR;
}

std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    }
    return value;
}

// A mono 32-bit float WAV file at 48 kHz, as tests/recordings/prepare writes them; throws for
// anything else, so that a broken preparation fails the test.
std::vector<float> ReadWave(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(path +
                                 " is missing: the test's fixture tests/recordings/prepare "
                                 "makes it (tools/install-deps test installs what it needs)");
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error(path + " is no WAV file");
    bool format_ok = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = Little(bytes, at + 4, 4);
        if (id == "fmt ") {
            const auto format = Little(bytes, at + 8, 2);
            format_ok = (format == 3 || format == 0xFFFE) && Little(bytes, at + 10, 2) == 1 &&
                        Little(bytes, at + 12, 4) == kSampleRate && Little(bytes, at + 22, 2) == 32;
        } else if (id == "data") {
            if (!format_ok) throw std::runtime_error(path + " is not mono float at 48 kHz");
            const std::size_t count = std::min(size, bytes.size() - at - 8) / 4;
            std::vector<float> samples(count);
            std::memcpy(samples.data(), bytes.data() + at + 8, count * 4);
            return samples;
        }
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error(path + " holds no samples");
}

struct Recording {
    std::string name;           // the file under the recordings folder
    std::vector<double> rates;  // the rates it repeats at, in pulses per minute
};

std::vector<Recording> ReadRatesTable() {
    std::ifstream file(OTACKY_RECORDINGS_RATES);
    if (!file) throw std::runtime_error("cannot read " OTACKY_RECORDINGS_RATES);
    std::vector<Recording> recordings;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#' || line.rfind("file\t", 0) == 0) continue;
        std::istringstream columns(line);
        std::string path, rates;
        std::getline(columns, path, '\t');
        std::getline(columns, rates, '\t');
        const std::string package = path.substr(0, path.find(':'));
        Recording recording{package + "/" + path.substr(path.rfind('/') + 1), {}};
        std::istringstream each(rates);
        for (std::string rate; std::getline(each, rate, ',');) {
            recording.rates.push_back(std::stod(rate));
        }
        if (recording.rates.empty()) throw std::runtime_error("no rate in: " + line);
        recordings.push_back(recording);
    }
    if (recordings.empty()) throw std::runtime_error(OTACKY_RECORDINGS_RATES " lists nothing");
    return recordings;
}

// The loop played round until it lasts kLoopedSeconds.
std::vector<float> Looped(const std::vector<float>& loop) {
    std::vector<float> samples;
    while (samples.size() < kLoopedSeconds * kSampleRate) {
        samples.insert(samples.end(), loop.begin(), loop.end());
    }
    return samples;
}

// A bang a revolution at `rpm` for kLoopedSeconds, the bangs overlapping where the revolution is
// shorter than the bang, in faint seeded noise (a microphone's own).
std::vector<float> BangTrain(const std::vector<float>& bang, double rpm, std::uint32_t seed) {
    const auto length = static_cast<std::size_t>(kLoopedSeconds * kSampleRate);
    std::vector<float> samples(length);
    std::mt19937 random(seed);
    std::normal_distribution<float> noise(0, 1e-4f);
    for (float& sample : samples) sample = noise(random);
    const double period = 60 / rpm * kSampleRate;
    for (double start = 0; start < static_cast<double>(length); start += period) {
        const auto first = static_cast<std::size_t>(std::lround(start));
        for (std::size_t i = 0; i < bang.size() && first + i < length; ++i) {
            samples[first + i] += bang[i];
        }
    }
    return samples;
}

struct Readings {
    int blocks = 0;
    std::vector<double> sure_rpm;
};

// The page's listening over the whole sound.
Readings Listen(const std::vector<float>& samples, double pulses_per_revolution) {
    EngineSpeedTracker tracker(kWholeRange, pulses_per_revolution);
    const auto block = static_cast<std::size_t>(kBlockSeconds * kSampleRate);
    const auto step = static_cast<std::size_t>(kStepSeconds * kSampleRate);
    Readings readings;
    for (std::size_t end = block; end <= samples.size(); end += step) {
        const std::span<const float> recent(samples.data() + end - block, block);
        const Hearing hearing = tracker.Hear(recent, kSampleRate, end / kSampleRate);
        ++readings.blocks;
        if (hearing.sure) readings.sure_rpm.push_back(hearing.rpm);
    }
    return readings;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The nearest of `rates` to a reading, as the reading's relative distance from it.
double NearestMiss(double pulses_per_minute, const std::vector<double>& rates) {
    double nearest = INFINITY;
    for (double rate : rates) {
        nearest = std::min(nearest, std::abs(pulses_per_minute / rate - 1));
    }
    return nearest;
}

struct Case {
    std::string name;  // the sound and the pulses per revolution
    double pulses_per_revolution;
    std::vector<double> rates;  // pulses per minute
    Readings readings;
};

// The bang trains' rates in rpm, one bang a revolution, over the whole range.
constexpr double kTrainRpm[] = {900, 1500, 2400, 3600, 5000, 7000, 9000, 12000};
constexpr int kBangs = 13;

std::string Formatted(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

std::string CaseName(const std::string& sound, double pulses_per_revolution) {
    return sound + " ppr " + Formatted(pulses_per_revolution, 0);
}

// Every recording and every train, listened to once for all the tests here.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = [] {
        std::vector<Case> all;
        const std::string folder = RecordingsFolder();
        for (const Recording& recording : ReadRatesTable()) {
            const std::vector<float> samples = Looped(ReadWave(folder + "/" + recording.name));
            for (double ppr : kPulsesPerRevolution) {
                all.push_back(
                    {CaseName(recording.name, ppr), ppr, recording.rates, Listen(samples, ppr)});
            }
        }
        for (int bang = 0; bang < kBangs; ++bang) {
            const std::string name = "xmoto-data/engine_" + std::string(bang < 10 ? "0" : "") +
                                     std::to_string(bang) + ".wav";
            const std::vector<float> sound = ReadWave(folder + "/" + name);
            for (double rpm : kTrainRpm) {
                const std::vector<float> train =
                    BangTrain(sound, rpm, static_cast<std::uint32_t>(bang * 100000 + rpm));
                for (double ppr : kPulsesPerRevolution) {
                    all.push_back({CaseName(name + " at " + Formatted(rpm, 0), ppr),
                                   ppr,
                                   {rpm},
                                   Listen(train, ppr)});
                }
            }
        }
        return all;
    }();
    return cases;
}

bool IsTrain(const Case& c) {
    return c.name.rfind("xmoto-data/", 0) == 0;
}

double SureShare(const Case& c) {
    return c.readings.blocks ? static_cast<double>(c.readings.sure_rpm.size()) / c.readings.blocks
                             : 0;
}

// The loops' wrong sure readings, each printed, and how many there may be: none.
constexpr int kKnownWrong = 0;

TEST(RecordingsTest, NoSureReadingAtARateTheLoopDoesNotRepeatAt) {
    int wrong = 0;
    for (const Case& c : Cases()) {
        if (IsTrain(c)) continue;
        for (double rpm : c.readings.sure_rpm) {
            const double pulses_per_minute = rpm * c.pulses_per_revolution;
            if (NearestMiss(pulses_per_minute, c.rates) <= kTolerance) continue;
            ++wrong;
            std::printf(
                "%s: sure of %.1f rpm, %.1f pulses a minute, which the loop does not repeat at\n",
                c.name.c_str(), rpm, pulses_per_minute);
        }
    }
    EXPECT_LE(wrong, kKnownWrong);
}

TEST(RecordingsTest, BangTrainsAreReadAtTheirRateOrNotAtAll) {
    for (double ppr : kPulsesPerRevolution) {
        int blocks = 0;
        std::size_t sure = 0;
        for (const Case& c : Cases()) {
            if (!IsTrain(c) || c.pulses_per_revolution != ppr) continue;
            blocks += c.readings.blocks;
            sure += c.readings.sure_rpm.size();
            // The train's truth is its bangs a minute.
            for (double rpm : c.readings.sure_rpm) {
                EXPECT_LE(NearestMiss(rpm * ppr, c.rates), kTolerance)
                    << c.name << ": sure of " << rpm << " rpm";
            }
        }
        const double share = blocks ? static_cast<double>(sure) / blocks : 0;
        std::cout << "Bang trains, " << ppr
                  << " pulses per revolution: " << Formatted(share * 100, 1) << " % of " << blocks
                  << " readings sure\n";
        RecordProperty("sure_percent_ppr_" + Formatted(ppr, 0), Formatted(share * 100, 1));
    }
}

// The golden file: for each case, its share of sure readings and its median sure reading.
constexpr double kShareTolerance = 0.05;
constexpr double kMedianTolerance = 0.02;

TEST(RecordingsTest, ReadingsAreAsTheGoldenFileKeeps) {
    const char* regenerate = std::getenv("OTACKY_REGENERATE");
    if (regenerate && std::string(regenerate) == "1") {
        std::ofstream file(OTACKY_RECORDINGS_GOLDEN);
        ASSERT_TRUE(file) << "cannot write " OTACKY_RECORDINGS_GOLDEN;
        file << "# Written by recordings_test with OTACKY_REGENERATE=1: each recorded sound's "
                "share of sure readings and median sure reading (rpm, 0 for none).\n"
                "case\tshare_sure\tmedian_sure_rpm\n";
        for (const Case& c : Cases()) {
            file << c.name << '\t' << Formatted(SureShare(c), 3) << '\t'
                 << Formatted(Median(c.readings.sure_rpm), 1) << '\n';
        }
        std::cout << "Wrote " OTACKY_RECORDINGS_GOLDEN "\n";
        return;
    }
    std::ifstream file(OTACKY_RECORDINGS_GOLDEN);
    ASSERT_TRUE(file) << "cannot read " OTACKY_RECORDINGS_GOLDEN;
    std::map<std::string, std::pair<double, double>> kept;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#' || line.rfind("case\t", 0) == 0) continue;
        std::istringstream columns(line);
        std::string name, share, median;
        std::getline(columns, name, '\t');
        std::getline(columns, share, '\t');
        std::getline(columns, median, '\t');
        kept[name] = {std::stod(share), std::stod(median)};
    }
    const std::string again = " (if the change is meant, OTACKY_REGENERATE=1 writes the file anew)";
    for (const Case& c : Cases()) {
        const auto found = kept.find(c.name);
        if (found == kept.end()) {
            ADD_FAILURE() << c.name << " is not in the golden file" << again;
            continue;
        }
        const auto [share, median] = found->second;
        EXPECT_NEAR(SureShare(c), share, kShareTolerance) << c.name << ": share of sure" << again;
        const double now = Median(c.readings.sure_rpm);
        // With no sure reading on one side, the share's check says all there is to say.
        if (median != 0 && now != 0) {
            EXPECT_NEAR(now / median, 1, kMedianTolerance)
                << c.name << ": median sure " << now << " rpm, kept " << median << again;
        }
        kept.erase(found);
    }
    for (const auto& [name, values] : kept) {
        ADD_FAILURE() << name << " is in the golden file but no longer a case" << again;
    }
}

}  // namespace
}  // namespace otacky::sound
