// Writes a set of generated engine sounds as mono WAV files into a folder, with the cases and their
// truth as tables, so that another detector (the page's JavaScript baseline) is scored on the very
// cases the tracker is:
//   cases.tsv  file, family, sample_rate, pulses_per_revolution, lowest_rpm, highest_rpm (the range
//              to listen in), name
//   truth.tsv  file, end_seconds, lowest_rpm, highest_rpm, other_rpm: a row every 0.1 s, the
//              crankshaft's slowest and fastest speed over the last 0.5 s, the second engine's
//              speed (0 without one)
// Samples are 32-bit floats as generated (their level is the generator's), or with --pcm16 16-bit
// integers with the peak at full scale.
//   g++ -O2 -std=c++20 -I. -Itests bench/sound/write_sets.cpp -o /tmp/write_sets
//   /tmp/write_sets --set held-back /tmp/held-back [--pcm16]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/engine_sound.h"
#include "support/sound_score.h"
#include "support/sound_sets.h"

namespace {

using namespace otacky::testing;

// The truth's window and step, as the page reads.
constexpr double kTruthSeconds = 0.5;

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples,
              std::uint32_t rate, bool pcm16) {
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t bytes_per_sample = pcm16 ? 2 : 4;
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * bytes_per_sample);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + data_bytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, pcm16 ? 1 : 3, 2);  // integer PCM or IEEE float
    PutLittleEndian(out, 1, 2);              // mono
    PutLittleEndian(out, rate, 4);
    PutLittleEndian(out, rate * bytes_per_sample, 4);
    PutLittleEndian(out, bytes_per_sample, 2);
    PutLittleEndian(out, 8 * bytes_per_sample, 2);
    out.write("data", 4);
    PutLittleEndian(out, data_bytes, 4);
    float peak = 0;
    for (float value : samples) peak = std::max(peak, std::abs(value));
    for (float value : samples) {
        if (pcm16) {
            const double scaled = peak > 0 ? value / peak * 32767 : 0;
            PutLittleEndian(
                out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(scaled))), 2);
        } else {
            std::uint32_t bits;
            static_assert(sizeof bits == sizeof value);
            std::memcpy(&bits, &value, sizeof bits);
            PutLittleEndian(out, bits, 4);
        }
    }
}

std::string Slug(const std::string& text) {
    std::string slug;
    for (char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (plain) {
            slug += c;
        } else if (!slug.empty() && slug.back() != '-') {
            slug += '-';
        }
    }
    while (!slug.empty() && slug.back() == '-') slug.pop_back();
    return slug;
}

int Usage() {
    std::fprintf(stderr, "usage: write_sets --set development|held-back FOLDER [--pcm16]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string set, folder;
    bool pcm16 = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--set" && i + 1 < argc) {
            set = argv[++i];
        } else if (option == "--pcm16") {
            pcm16 = true;
        } else if (folder.empty() && !option.starts_with("--")) {
            folder = option;
        } else {
            return Usage();
        }
    }
    if (folder.empty() ||
        (set != SetName(SetKind::kDevelopment) && set != SetName(SetKind::kHeldBack))) {
        return Usage();
    }
    const SetKind kind =
        set == SetName(SetKind::kDevelopment) ? SetKind::kDevelopment : SetKind::kHeldBack;
    std::filesystem::create_directories(folder);
    std::ofstream cases(std::filesystem::path(folder) / "cases.tsv");
    std::ofstream truth(std::filesystem::path(folder) / "truth.tsv");
    cases << "file\tfamily\tsample_rate\tpulses_per_revolution\tlowest_rpm\thighest_rpm\tname\n";
    truth << "file\tend_seconds\tlowest_rpm\thighest_rpm\tother_rpm\n";
    int number = 0;
    for (const SoundCase& sound_case : DrawSoundSet(kind)) {
        const EngineSound& sound = sound_case.sound;
        char file[256];
        std::snprintf(file, sizeof file, "%03d-%s.wav", ++number, Slug(sound_case.family).c_str());
        WriteWav(std::filesystem::path(folder) / file, MakeEngineSound(sound),
                 static_cast<std::uint32_t>(sound.sample_rate), pcm16);
        cases << file << '\t' << sound_case.family << '\t' << sound.sample_rate << '\t'
              << sound.pulses_per_revolution << '\t' << sound_case.range.lowest_rpm << '\t'
              << sound_case.range.highest_rpm << '\t' << sound_case.name << '\n';
        const double other = sound.other_engine ? sound.other_engine->rpm : 0;
        for (int k = 1; k * kReadingInterval <= sound.seconds + 1e-9; ++k) {
            const double end = k * kReadingInterval;
            const SpeedInterval speeds =
                SpeedsBetween(sound, std::max(0.0, end - kTruthSeconds), end);
            char row[256];
            std::snprintf(row, sizeof row, "%s\t%.1f\t%.2f\t%.2f\t%.2f\n", file, end,
                          speeds.lowest_rpm, speeds.highest_rpm, other);
            truth << row;
        }
    }
    std::printf("%d cases of the %s set in %s\n", number, set.c_str(), folder.c_str());
}
