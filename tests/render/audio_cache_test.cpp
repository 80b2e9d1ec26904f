/*
 * Plays sounds on a fake voice pool and checks which sample buffer each request ends up with.
 * play_one runs a request, copies what landed on voice 0 and frees that voice, so the next request
 * finds it first again. Equal pointers show that the cache was reused, samples equal to render()'s
 * show that the right recipe and frequency were chosen, and cached_sounds() counts the buffers
 * kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "audio_fake_voices.h"
#include "render/game_audio.h"
#include "render/sound_recipes.h"

namespace {

// Each sound plays on voice 0, which the test frees again before the next one.
struct Played {
    // Kept only for comparing: the audio owns this buffer, while samples is a copy.
    const std::int16_t* pcm;
    std::vector<std::int16_t> samples;
};

template <typename Request>
Played play_one(FakeVoices& voices, Request request) {
    // The request has to start a sound, since stopping a voice leaves its pointer in place and
    // voice 0 would otherwise still show the previous sound.
    request();
    Played p{voices.voices[0].pcm, voices.buffer(0)};
    voices.stop(0);
    return p;
}

Synth::Pcm render(const Synth::Recipe& recipe) {
    // Seeding a new noise source on each call makes the result depend on the recipe alone.
    return Synth::render(recipe, Synth::seeded_noise(GameAudio::NOISE_SEED));
}

}  // namespace

TEST(AudioPitch, PentatonicFrequencies) {
    // Five indices double the frequency, so index 24 is index 4 four octaves up: about 554.99 *
    // 16.
    const struct {
        int index;
        double hz;
    } cases[] = {{0, 330.0}, {1, 370.41}, {3, 494.44}, {4, 554.99}, {5, 660.0}, {10, 1320.0}, {24, 8879.87}};
    for (const auto& c : cases) EXPECT_NEAR(GameAudio::penta_freq(c.index), c.hz, 0.005) << c.index;
}

TEST(AudioCache, PegHitsClampTheComboAndShareOneBufferPerKindAndStep) {
    FakeVoices voices;
    GameAudio audio(voices);
    const Played top = play_one(voices, [&] { audio.peg_hit(30, PegType::Blue); });
    const Played top_again = play_one(voices, [&] { audio.peg_hit(24, PegType::Blue); });
    EXPECT_EQ(top.pcm, top_again.pcm);
    EXPECT_EQ(top.samples, render(SoundRecipes::peg_hit(PegType::Blue, GameAudio::penta_freq(24))));

    // Bombs and the other special kinds sound as blue pegs; a combo below 0 is step 0.
    const Played low = play_one(voices, [&] { audio.peg_hit(-3, PegType::Bomb); });
    EXPECT_EQ(play_one(voices, [&] { audio.peg_hit(0, PegType::Blue); }).pcm, low.pcm);
    EXPECT_EQ(low.samples, render(SoundRecipes::peg_hit(PegType::Blue, 330.0)));
    // Four requests, two buffers: blue at step 24 and blue at step 0.
    EXPECT_EQ(audio.cached_sounds(), 2u);

    // Orange, purple and green each have their own voice.
    for (const PegType type : {PegType::Orange, PegType::Purple, PegType::Green}) {
        const Played p = play_one(voices, [&] { audio.peg_hit(0, type); });
        EXPECT_NE(p.pcm, low.pcm);
        EXPECT_EQ(p.samples, render(SoundRecipes::peg_hit(type, 330.0))) << name_of(type);
    }
    EXPECT_EQ(audio.cached_sounds(), 5u);
}

TEST(AudioCache, OrangeBoostClimbsOneStepPerFactorOfOnePointTwoFive) {
    // The step is log(mult) / log(1.25), rounded and held to 0..12: 1000 would be about 31 and
    // gives 12, NaN gives 0.
    const struct {
        double mult;
        int step;
    } cases[] = {{1.0, 0},
                 {0.5, 0},
                 {std::numeric_limits<double>::quiet_NaN(), 0},
                 {1.25, 1},
                 {1.4, 2},  // 1.51 steps round up
                 {1.25 * 1.25 * 1.25, 3},
                 {1000.0, 12},
                 {std::numeric_limits<double>::infinity(), 12}};
    FakeVoices voices;
    GameAudio audio(voices);
    for (const auto& c : cases) {
        const Played p = play_one(voices, [&] { audio.orange_boost(c.mult); });
        // Step 0 starts at index 5, 660 Hz, an octave above the lowest peg hit.
        EXPECT_EQ(p.samples, render(SoundRecipes::orange_boost(GameAudio::penta_freq(5 + c.step)))) << c.mult;
    }
    EXPECT_NEAR(GameAudio::penta_freq(5 + 1), 740.82, 0.005);
    EXPECT_EQ(play_one(voices, [&] { audio.orange_boost(); }).pcm,
              play_one(voices, [&] { audio.orange_boost(0.5); }).pcm);
    EXPECT_EQ(audio.cached_sounds(), 5u);  // steps 0, 1, 2, 3 and 12
}

// Their lengths and samples are recorded with the other buffers in sounds_golden.txt.
TEST(AudioCache, EverySoundHasItsOwnBufferAndPlaysItAgainFromTheCache) {
    FakeVoices voices;
    GameAudio audio(voices);
    std::set<const std::int16_t*> buffers;
    for (const Sound sound : Sounds::ALL) {
        const Played p = play_one(voices, [&] { audio.play(sound); });
        EXPECT_FALSE(p.samples.empty()) << name_of(sound);
        // Two sounds sharing a buffer would leave the set smaller than COUNT.
        buffers.insert(p.pcm);
        EXPECT_EQ(play_one(voices, [&] { audio.play(sound); }).pcm, p.pcm) << name_of(sound);
    }
    EXPECT_EQ(buffers.size(), Sounds::COUNT);
    EXPECT_EQ(audio.cached_sounds(), Sounds::COUNT);
}

TEST(AudioCache, JackpotOpensWithSilenceThenRings) {
    FakeVoices voices;
    GameAudio audio(voices);
    const Played p = play_one(voices, [&] { audio.play(Sound::Jackpot); });
    const std::size_t lead_in = 7056;  // 0.32 s
    for (std::size_t i = 0; i < lead_in; ++i) ASSERT_EQ(p.samples[i], 0) << i;
    int peak = 0;
    for (std::size_t i = lead_in; i < p.samples.size(); ++i) peak = std::max(peak, std::abs(int{p.samples[i]}));
    EXPECT_GT(peak, 8000);
}
