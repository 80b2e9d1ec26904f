/*
 * Plays sample buffers through AudioVoices pools and checks which voices report that they are
 * playing, with a device and without one. Each test sets SDL_AUDIODRIVER before building a pool,
 * because SDL picks its driver from that variable when audio starts.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "tests/scoped_env.h"

namespace platform {
namespace {

// Polls every 10 ms and returns as soon as the voice has ended, or false once about `ms`
// milliseconds have been slept.
bool wait_until_silent(const AudioVoices& voices, int voice, int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
        if (!voices.playing(voice)) return true;
        SDL_Delay(10);
    }
    return false;
}

TEST(Audio, VoicesPlayOnceReportItAndStop) {
    // A device that plays in time but makes no sound.
    const ScopedEnv dummy("SDL_AUDIODRIVER", "dummy");
    AudioVoices voices(12);
    ASSERT_TRUE(voices.has_device());
    EXPECT_EQ(voices.voice_count(), 12);
    // The long tone has a hundred times the samples of the blip: it is still sounding when the
    // checks after play() run, while the blip ends well within its wait.
    const std::vector<std::int16_t> long_tone(AudioVoices::RATE * 2, 1000), blip(AudioVoices::RATE / 50, 1000);

    voices.play(3, long_tone.data(), long_tone.size(), 0.3);
    EXPECT_TRUE(voices.playing(3));
    EXPECT_FALSE(voices.playing(4));
    voices.stop(3);
    EXPECT_FALSE(voices.playing(3));

    voices.play(0, blip.data(), blip.size(), 0.3);
    EXPECT_TRUE(wait_until_silent(voices, 0, 2000));  // played once, not looped

    voices.play(1, long_tone.data(), long_tone.size(), 1.0);
    voices.play(2, long_tone.data(), long_tone.size(), 1.0);
    voices.stop_all();
    EXPECT_FALSE(voices.playing(1));
    EXPECT_FALSE(voices.playing(2));

    // Voices that do not exist are ignored.
    voices.play(12, blip.data(), blip.size(), 0.3);
    voices.play(-1, blip.data(), blip.size(), 0.3);
    voices.stop(40);
    // Twelve voices are numbered 0 to 11, so 12 is the first index past the pool, and asking about
    // it answers false.
    EXPECT_FALSE(voices.playing(12));
}

TEST(Audio, ADeferredPoolOpensAtOpenOrAtItsFirstSound) {
    const ScopedEnv dummy("SDL_AUDIODRIVER", "dummy");
    const std::vector<std::int16_t> tone(AudioVoices::RATE, 1000);
    {
        // With false as the second argument the constructor leaves the device closed.
        AudioVoices voices(12, false);
        EXPECT_FALSE(voices.has_device());
        EXPECT_FALSE(voices.playing(0));
        voices.stop_all();
        EXPECT_FALSE(voices.has_device());  // asking and stopping open nothing
        voices.open();
        EXPECT_TRUE(voices.has_device());
        voices.open();  // once is enough
        voices.play(0, tone.data(), tone.size(), 0.3);
        EXPECT_TRUE(voices.playing(0));
    }
    // A fresh pool, never opened explicitly: here play() itself has to open the device.
    AudioVoices voices(12, false);
    voices.play(5, tone.data(), tone.size(), 0.3);
    EXPECT_TRUE(voices.has_device());
    EXPECT_TRUE(voices.playing(5));
}

TEST(Audio, WithoutADeviceThePoolIsSilentAndSaysSoOnce) {
    const ScopedEnv missing("SDL_AUDIODRIVER", "no-such-driver");
    // Capturing starts before either pool exists, so the messages of both are counted.
    testing::internal::CaptureStderr();
    {
        AudioVoices voices(12);
        EXPECT_FALSE(voices.has_device());
        const std::vector<std::int16_t> tone(1000, 1000);
        voices.play(0, tone.data(), tone.size(), 0.3);
        EXPECT_FALSE(voices.playing(0));
        voices.stop_all();
    }
    {
        // A deferred pool tries once, however many sounds ask.
        AudioVoices voices(12, false);
        const std::vector<std::int16_t> tone(1000, 1000);
        // Both open() and play() want a device here, yet only the first failed attempt may print.
        voices.open();
        voices.play(0, tone.data(), tone.size(), 0.3);
        EXPECT_FALSE(voices.has_device());
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no audio device"), std::string::npos);
    // One line for each of the two pools; a repeated attempt by the deferred one would make three.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2);
}

}  // namespace
}  // namespace platform
