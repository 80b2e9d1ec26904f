#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "render/sound_recipes.h"
#include "render/synth.h"

using Synth::Noise;
using Synth::Samples;
using Synth::Tone;
using Synth::Wave;

namespace {

// Sample positions where the signal changes sign, from negative to positive or back.
std::vector<double> zero_crossings(const Samples& s, std::size_t end) {
    std::vector<double> at;
    for (std::size_t i = 1; i < end; ++i) {
        if ((s[i - 1] < 0.0) != (s[i] < 0.0)) {
            at.push_back(static_cast<double>(i - 1) + s[i - 1] / (s[i - 1] - s[i]));
        }
    }
    return at;
}

}  // namespace

TEST(AudioSynth, WallToneLastsSixtyMillisecondsAndGlidesFrom140To90Hz) {
    const Tone wall = std::get<Tone>(SoundRecipes::recipe(Sound::WallHit).at(0));
    const Samples s = Synth::tone(wall);
    ASSERT_EQ(s.size(), 1323u);
    // The envelope ends at 0.04 s; the last 0.02 s are silence.
    for (std::size_t i = 882; i < s.size(); ++i) ASSERT_EQ(s[i], 0.0) << i;

    // A triangle crosses zero twice a period: half-periods give the frequency.
    const std::vector<double> at = zero_crossings(s, 882);
    ASSERT_GE(at.size(), 6u);
    const auto hz_between = [&](std::size_t k) { return Synth::RATE / (2.0 * (at[k + 1] - at[k])); };
    EXPECT_NEAR(hz_between(0), 134.5, 1.5);             // from 140 Hz, already gliding
    EXPECT_NEAR(hz_between(at.size() - 2), 95.8, 1.5);  // nearing 90 Hz
    for (std::size_t k = 1; k + 1 < at.size(); ++k) EXPECT_LT(hz_between(k), hz_between(k - 1));
}

TEST(AudioSynth, EnvelopeRisesToGainThenFallsExponentially) {
    // A square wave is ±1, so its samples show the envelope itself.
    const Samples s = Synth::tone(Tone{.freq = 500, .wave = Wave::Square, .dur = 0.1, .gain = 0.5, .attack = 0.02});
    ASSERT_EQ(s.size(), 2646u);
    const struct {
        std::size_t i;
        double envelope;
    } cases[] = {
        {0, 0.0001},                                      // the rise starts at the floor
        {441, 0.5},                                       // gain at the end of the attack
        {1323, 0.5 * std::sqrt(0.0002)},                  // half-way down, geometrically
        {2204, 0.0001 * std::pow(5000.0, 1.0 / 1764.0)},  // one sample before the floor
        {2205, 0.0},                                      // silence from dur on
    };
    for (const auto& c : cases) EXPECT_NEAR(std::abs(s[c.i]), c.envelope, 1e-9) << c.i;
}

TEST(AudioSynth, WaveformsOverOnePeriodAfterTheFirstPhaseStep) {
    // At an eighth of the rate the phase steps by exactly 1/8, starting at 1/8.
    const double f = Synth::RATE / 8.0;
    const Tone base{.freq = f, .wave = Wave::Square, .dur = 0.05, .gain = 0.5};
    const Samples envelope = Synth::tone(base);
    constexpr double R = std::numbers::sqrt2 / 2;
    const struct {
        Wave wave;
        std::vector<double> period;  // phases 1/8, 2/8, … 7/8, 0
    } cases[] = {
        {Wave::Triangle, {-0.5, 0, 0.5, 1, 0.5, 0, -0.5, -1}},
        {Wave::Sawtooth, {-0.75, -0.5, -0.25, 0, 0.25, 0.5, 0.75, -1}},
        {Wave::Sine, {R, 1, R, 0, -R, -1, -R, 0}},
        {Wave::Square, {1, 1, 1, -1, -1, -1, -1, 1}},
    };
    for (const auto& c : cases) {
        Tone t = base;
        t.wave = c.wave;
        const Samples s = Synth::tone(t);
        for (std::size_t i = 0; i < 16; ++i) {
            EXPECT_NEAR(s[i], c.period[i % 8] * std::abs(envelope[i]), 1e-9)
                << static_cast<int>(c.wave) << " sample " << i;
        }
    }
}

TEST(AudioSynth, DelayLeadsWithWholeSamplesOfSilence) {
    const Samples s = Synth::tone(Tone{.freq = 660, .wave = Wave::Sine, .dur = 0.06, .gain = 0.25, .delay = 0.045});
    ASSERT_EQ(s.size(), 992u + 1764u);  // 0.045 s is 992.25 samples
    for (std::size_t i = 0; i < 992; ++i) ASSERT_EQ(s[i], 0.0) << i;
    EXPECT_NE(s[992], 0.0);
}

TEST(AudioSynth, NoiseFadesThroughAOnePoleLowPass) {
    // A source stuck at 1 makes the input a falling ramp the filter lags behind.
    const Samples s = Synth::noise(Noise{.dur = 0.1, .gain = 0.5, .cutoff = 600}, [] { return 1.0; });
    ASSERT_EQ(s.size(), 2205u);
    const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * 600.0 / 22050.0);
    EXPECT_NEAR(s[0], 0.5 * a, 1e-12);
    EXPECT_NEAR(s[1], 0.5 * (a + a * ((1.0 - 1.0 / 2205.0) - a)), 1e-12);
    EXPECT_LT(s.back(), 0.5 * 0.01);  // nearly silent at the end

    EXPECT_EQ(Synth::noise(Noise{.dur = 0.0, .gain = 0.5, .cutoff = 600}, [] { return 1.0; }).size(), 1u);
}

TEST(AudioSynth, MixIsThePlainSumAsLongAsTheLongestPart) {
    Samples mix = {0.5};
    Synth::mix_into(mix, {0.75, -0.25, 0.1});
    Synth::mix_into(mix, {0.25});
    EXPECT_EQ(mix, (Samples{1.5, -0.25, 0.1}));  // not normalised
}

TEST(AudioSynth, ConversionClampsAndTruncatesTowardZero) {
    const Samples in = {1.3, 1.0, -0.5, -1.7, 0.00002, -0.00004, 0.0};
    const Synth::Pcm expected = {32767, 32767, -16383, -32767, 0, -1, 0};
    EXPECT_EQ(Synth::to_pcm(in), expected);
}

TEST(AudioSynth, SeededNoiseRepeatsAndStaysInTheUnitRange) {
    Synth::NoiseSource a = Synth::seeded_noise(12345);
    Synth::NoiseSource b = Synth::seeded_noise(12345);
    double sum = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const double u = a();
        ASSERT_EQ(u, b());
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        sum += u;
    }
    EXPECT_NEAR(sum / 10000.0, 0.5, 0.02);
}
