// The decision (see decision.h). Every rate from a third of the range's slowest to twice its
// fastest is scored on a grid by both combs; the best rate is refined, then held against the
// rates that could be mistaken for it: its half and third (a weak pulse every other turn, a spark
// cut), what each cue prefers on its own, and the best rate unrelated to it (a second engine).
#include "calculation/sound/decision.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "calculation/sound/comb.h"

namespace otacky::sound {
namespace {

// The harmonics each comb reads: many in the sound (its lines stay sharp up to where the jitter
// blurs them), few in the envelope (which falls off with frequency).
constexpr int kSoundHarmonics = 40;
constexpr int kEnvelopeHarmonics = 12;
// The grid's step and the harmonics its combs read (few, so that a step between two rates
// still finds their lines), and the refinement's step.
constexpr double kGridStep = 0.005;
constexpr int kGridSoundHarmonics = 24;
constexpr int kGridEnvelopeHarmonics = 10;
constexpr double kFineStep = 0.001;
// The grid spans a third of the range's slowest rate to this many times its fastest.
constexpr double kGridTop = 3.2;
// Scores (in noise's standard deviations, summed over both cues) below which the combs hold
// nothing, and at which a block can be sure.
constexpr double kLeastScore = 6;
constexpr double kSureScore = 7;
// What a block must score at the rate followed so far to hold it.
constexpr double kHeldScore = 3;
// A cue that prefers an unrelated rate by this much more than it scores the candidate
// contradicts it.
constexpr double kContradiction = 2;
constexpr double kMeaningfulCueScore = 5;
// The lines a slower comb adds between a faster one's teeth, against those on them (see
// LinesBetween): the pulses are the faster rate's where they stand below kFaster of the way from
// noise to the lines on the teeth, or more than kFasterDropDb below them; the slower rate's where
// they stand above kSlower of the way and less than kSlowerDropDb below; between, both are
// candidates. The harmonics read for it: the low ones, which a rate a little off still hits.
constexpr double kFaster = 0.45;
constexpr double kFasterDropDb = 12;
constexpr double kSlower = 0.6;
constexpr double kSlowerDropDb = 2.5;
constexpr int kBetweenHarmonics = 12;
// Teeth standing out this far (dB above the noise between them, on average) make a cue clear.
constexpr double kClearContrastDb = 6;
// The most turns a limiter's pattern of firing and cut turns is looked for over.
constexpr int kLongestPattern = 12;
// An unrelated comb scoring this share of the candidate's is a second engine.
constexpr double kSecondEngine = 0.25;
constexpr double kSecondEngineCue = 1.5;
// A comb this near the candidate's is its own, a little off (its high harmonics slip between the
// lines taken out).
constexpr double kSameEngine = 0.06;
// Rates nearer than this share agree; an unrelated rate lies further than kRelated from every
// small ratio of the candidate (a comb's score falls off over a few per cent).
constexpr double kSameRate = 0.015;
constexpr double kRelated = 0.03;

struct Scored {
    double hz;
    double sound;
    double envelope;
    double Total() const { return sound + envelope; }
};

// The grid's coarser score.
Scored GridScoreAt(const Prominence& sound, const Prominence& envelope, double hz) {
    return {hz, CombScore(sound, hz, kGridSoundHarmonics, true),
            CombScore(envelope, hz, kGridEnvelopeHarmonics, false)};
}

Scored ScoreAt(const Prominence& sound, const Prominence& envelope, double hz, bool sharp = false) {
    return {hz, CombScore(sound, hz, kSoundHarmonics, true, sharp),
            CombScore(envelope, hz, kEnvelopeHarmonics, false, sharp)};
}

bool Near(double a, double b, double share) {
    return std::abs(a - b) <= share * std::max(a, b);
}

// Whether `a` and `b` are in a ratio of small whole numbers, or one a multiple of the other (one
// comb's teeth on the other's).
bool Related(double a, double b) {
    const double ratio = std::max(a, b) / std::min(a, b);
    if (std::abs(ratio - std::round(ratio)) <= kRelated * ratio) return true;
    for (int p = 1; p <= 4; ++p) {
        for (int q = 1; q <= 4; ++q) {
            if (Near(a * q, b * p, kRelated)) return true;
        }
    }
    return false;
}

bool Inside(double hz, PulseRange range) {
    return hz >= range.lowest_hz * (1 - kSameRate / 2) &&
           hz <= range.highest_hz * (1 + kSameRate / 2);
}

// The best rate within a grid step or so of `hz`, read sharply; scored as the grid scores.
Scored Refined(const Prominence& sound, const Prominence& envelope, double hz) {
    double best_hz = hz;
    double best_total = ScoreAt(sound, envelope, hz, true).Total();
    for (double at = hz * (1 - kGridStep * 1.5); at <= hz * (1 + kGridStep * 1.5);
         at *= 1 + kFineStep) {
        const double total = ScoreAt(sound, envelope, at, true).Total();
        if (total > best_total) {
            best_hz = at;
            best_total = total;
        }
    }
    // Then from the lines' own peaks: the sound's, whose harmonics go highest, or else the
    // envelope's.
    double refined = RefinedRate(sound, best_hz, kSoundHarmonics, true);
    if (refined == best_hz) refined = RefinedRate(envelope, best_hz, kEnvelopeHarmonics, false);
    return ScoreAt(sound, envelope, refined);
}

// For pulses at `slower_hz` · `factor`, the lines that the slower rate adds between their
// harmonics, against the lines on them, in the cue whose lines on the teeth stand out most.
struct Between {
    double share = 1;    // from noise (0) to as strong as the lines on the teeth (1), on average
    double drop_db = 0;  // the median of how far each stands below the teeth either side
    bool other_cue_faster = false;  // the other cue's lines clearly hold the faster rate
    bool OwnFaster() const { return share < kFaster || drop_db > kFasterDropDb; }
    bool Faster() const { return other_cue_faster || OwnFaster(); }
    bool Slower() const { return !other_cue_faster && share >= kSlower && drop_db < kSlowerDropDb; }
};

double MedianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

Between LinesBetween(const Prominence& sound, const Prominence& envelope, double slower_hz,
                     int factor) {
    Between clearest;
    double clearest_contrast = 0;
    bool faster_somewhere = false;
    const double faster_hz = slower_hz * factor;
    for (const Prominence* spectrum : {&sound, &envelope}) {
        // At each tooth of the faster comb: the tooth, the slower comb's teeth below it, and the
        // places halfway between those, where neither comb has a line (noise).
        double on = 0, between = 0, noise = 0;
        int teeth = 0, places = 0;
        std::vector<double> drops;
        for (int k = 1; k <= kBetweenHarmonics && k * faster_hz <= spectrum->top_hz(); ++k) {
            const double tooth = spectrum->At(k * faster_hz);
            on += tooth;
            ++teeth;
            for (int j = 0; j < factor; ++j) {
                noise += spectrum->At(k * faster_hz - (j + 0.5) * slower_hz);
                if (j == 0) continue;
                const double line = spectrum->At(k * faster_hz - j * slower_hz);
                between += line;
                ++places;
                // Against the teeth on either side, weighed by nearness: a muffler's
                // resonance tilts the lines between two teeth as it tilts the teeth.
                const double here = spectrum->LevelDb(k * faster_hz);
                const double below = k > 1 ? spectrum->LevelDb((k - 1) * faster_hz) : here;
                const double nearness = static_cast<double>(j) / factor;
                drops.push_back((1 - nearness) * here + nearness * below -
                                spectrum->LevelDb(k * faster_hz - j * slower_hz));
            }
        }
        if (teeth < 2) continue;
        on /= teeth;
        between /= places;
        noise /= teeth * factor;
        const Between read{std::clamp((between - noise) / (on - noise), 0.0, 1.0), MedianOf(drops)};
        // A cue whose teeth stand out and whose lines hold only the faster rate rules out the
        // slower one: a steady tone between the harmonics beats with them in the envelope at
        // the slower rate, but adds no lines of its own between them in the sound.
        if (on - noise >= kClearContrastDb && read.OwnFaster()) faster_somewhere = true;
        // The cue whose teeth stand out most from its noise tells best; tooth by tooth, so that
        // a muffler that makes some harmonics loud and others weak moves the median little.
        if (on - noise <= clearest_contrast) continue;
        clearest_contrast = on - noise;
        clearest = read;
    }
    clearest.other_cue_faster = faster_somewhere && !clearest.OwnFaster();
    return clearest;
}

// How a block can be taken for another rate: none, or the faster and the slower candidate.
struct Ambiguity {
    int factor = 0;
    double faster_hz = 0;
    double slower_hz = 0;
};

BlockDecision DecideAlone(const Prominence& sound, const Prominence& envelope, PulseRange range);

}  // namespace

BlockDecision Decide(const Prominence& sound, const Prominence& envelope, PulseRange range,
                     double expected_hz) {
    BlockDecision decision = DecideAlone(sound, envelope, range);
    // A block too weak for a rate of its own may still hold the rate followed so far.
    if (decision.sure || decision.doubt != Doubt::kNoPulses || !(expected_hz > 0)) return decision;
    const Scored held = Refined(sound, envelope, expected_hz);
    if (held.Total() >= kHeldScore && Near(held.hz, expected_hz, kSameRate)) {
        decision.pulse_hz = held.hz;
    }
    return decision;
}

namespace {

BlockDecision DecideAlone(const Prominence& sound, const Prominence& envelope, PulseRange range) {
    BlockDecision decision;
    std::vector<Scored> grid;
    for (double hz = range.lowest_hz / 3.2; hz <= range.highest_hz * kGridTop;
         hz *= 1 + kGridStep) {
        grid.push_back(GridScoreAt(sound, envelope, hz));
    }
    const auto total_less = [](const Scored& a, const Scored& b) { return a.Total() < b.Total(); };
    Scored best =
        Refined(sound, envelope, std::max_element(grid.begin(), grid.end(), total_less)->hz);
    if (best.Total() < kLeastScore) return decision;

    // Up to the fastest rate whose harmonics hold the lines: a slower comb's extra teeth fall
    // between them on nothing.
    Ambiguity ambiguity;
    for (bool moved = true; moved;) {
        moved = false;
        for (int factor : {2, 3, 4, 5}) {
            if (best.hz * factor > range.highest_hz * kGridTop) continue;
            const Between between = LinesBetween(sound, envelope, best.hz, factor);
            if (between.Faster()) {
                best = Refined(sound, envelope, best.hz * factor);
                moved = true;
                ambiguity = {};
                break;
            }
            if (!between.Slower() && ambiguity.factor == 0) {
                ambiguity = {factor, best.hz * factor, best.hz};
            }
        }
    }
    // Down: lines between the teeth of the rate found make a slower one a candidate too.
    for (int factor : {2, 3, 4, 5}) {
        if (ambiguity.factor != 0) break;
        if (!LinesBetween(sound, envelope, best.hz / factor, factor).Faster()) {
            ambiguity = {factor, best.hz, best.hz / factor};
        }
    }
    // A limiter's pattern repeats over more turns than a spark cut's: lines that stand out
    // every so many of the slow rate's teeth are the pulses of a faster one.
    for (int factor = 6; factor <= kLongestPattern && ambiguity.factor == 0; ++factor) {
        if (best.hz * factor > range.highest_hz * kGridTop) break;
        if (!LinesBetween(sound, envelope, best.hz, factor).Slower()) {
            ambiguity = {factor, best.hz * factor, best.hz};
        }
    }
    // The range settles an ambiguity where it holds only one of the two.
    if (ambiguity.factor != 0) {
        const bool faster_inside = Inside(ambiguity.faster_hz, range);
        const bool slower_inside = Inside(ambiguity.slower_hz, range);
        if (faster_inside != slower_inside) {
            best =
                ScoreAt(sound, envelope, faster_inside ? ambiguity.faster_hz : ambiguity.slower_hz);
            ambiguity = {};
        }
    }
    decision.pulse_hz = best.hz;
    if (!Inside(best.hz, range) && ambiguity.factor == 0) {
        decision.doubt = Doubt::kOutsideRange;
        return decision;
    }
    if (ambiguity.factor == 2) {
        decision.doubt = Doubt::kTwoCandidates;
        decision.pulse_hz = ambiguity.faster_hz;
        decision.other_hz = ambiguity.slower_hz;
        return decision;
    }
    if (ambiguity.factor >= 3) {
        // Pulses missing in a pattern of three or more: the faster rate with a spark cut.
        decision.doubt = Doubt::kSparkCut;
        decision.pulse_hz = ambiguity.faster_hz;
        return decision;
    }
    // The grid's comparisons on the grid's own scale.
    const Scored best_on_grid = GridScoreAt(sound, envelope, best.hz);
    // Each cue's own preference inside the range, where it is unrelated to the candidate.
    for (bool sound_cue : {true, false}) {
        const auto cue = [&](const Scored& s) { return sound_cue ? s.sound : s.envelope; };
        const Scored* preferred = nullptr;
        for (const Scored& s : grid) {
            if (Inside(s.hz, range) && (!preferred || cue(s) > cue(*preferred))) preferred = &s;
        }
        if (preferred && cue(*preferred) >= kMeaningfulCueScore &&
            !Related(preferred->hz, best.hz) && !Near(preferred->hz, best.hz, kSameEngine) &&
            cue(*preferred) > cue(best_on_grid) + kContradiction) {
            decision.doubt = Doubt::kUnsteady;
            decision.other_hz = preferred->hz;
            return decision;
        }
    }
    // The best rate beside the candidate's lines: another comb than the candidate's own.
    const double width = std::max(2 * sound.bin_hz(), 0.01 * best.hz);
    const Prominence sound_beside = sound.WithoutComb(best.hz, width);
    const Prominence envelope_beside = envelope.WithoutComb(best.hz, width);
    Scored second{0, 0, 0};
    for (const Scored& s : grid) {
        if (!Inside(s.hz, range) || Related(s.hz, best.hz) || Near(s.hz, best.hz, kSameEngine)) {
            continue;
        }
        const Scored beside = GridScoreAt(sound_beside, envelope_beside, s.hz);
        if (beside.Total() > second.Total()) second = beside;
    }
    decision.beside_hz = second.hz;
    decision.beside_score = second.sound;
    // Lines of another engine show in both cues; a comb that noise happens to fit, in one.
    if (second.Total() >= std::max(kLeastScore, kSecondEngine * best_on_grid.Total()) &&
        std::min(second.sound, second.envelope) >= kSecondEngineCue) {
        decision.doubt = Doubt::kTwoEngines;
        decision.other_hz = second.hz;
        return decision;
    }
    if (best.Total() < kSureScore) {
        decision.doubt = Doubt::kNoPulses;
        return decision;
    }
    decision.sure = true;
    decision.doubt = Doubt::kNone;
    return decision;
}

}  // namespace
}  // namespace otacky::sound
