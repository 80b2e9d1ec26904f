/*
 * Checks how GameAudio shares out a limited pool of voices, using FakeVoices, where a sound goes
 * on until it is stopped. Requests take the lowest free voice, and are dropped when the pool is
 * full or the audio is muted; muting and destroying the audio both silence the voices. The plays
 * counter and cached_sounds() together show that a dropped request was not synthesised either.
 */
#include <gtest/gtest.h>

#include "audio_fake_voices.h"
#include "render/game_audio.h"

TEST(AudioVoices, PlaysOnTheFirstFreeVoiceAtMasterGain) {
    FakeVoices voices;
    GameAudio audio(voices);
    audio.play(Sound::Buy);
    audio.play(Sound::Buy);
    audio.play(Sound::WallHit);
    EXPECT_TRUE(voices.voices[0].playing && voices.voices[1].playing && voices.voices[2].playing);
    voices.stop(1);
    audio.play(Sound::Fire);
    EXPECT_EQ(voices.voices[1].samples, 2205u);  // the fire sound took the freed voice
    EXPECT_FALSE(voices.voices[3].playing);
    for (int v = 0; v < 3; ++v) EXPECT_EQ(voices.voices[static_cast<std::size_t>(v)].gain, 0.3);
}

TEST(AudioVoices, WithEveryVoiceSoundingARequestIsDroppedUnsynthesised) {
    FakeVoices voices;
    GameAudio audio(voices);
    // Combos 0 to 11 are twelve different steps, so this fills the pool and caches twelve buffers.
    for (int i = 0; i < GameAudio::MAX_VOICES; ++i) audio.peg_hit(i, PegType::Blue);
    ASSERT_EQ(voices.plays, 12);
    const std::vector<std::int16_t> first = voices.buffer(0);

    audio.play(Sound::Jackpot);  // a different sound: still no voice for it
    // Its buffer is already cached from the loop, yet it needs a free voice all the same.
    audio.peg_hit(0, PegType::Blue);
    EXPECT_EQ(voices.plays, 12);
    EXPECT_EQ(voices.buffer(0), first);  // no sounding voice was cut off
    EXPECT_EQ(audio.cached_sounds(), 12u);
}

TEST(AudioVoices, MutingStopsAJackpotAtOnceAndUnmutingDoesNotResumeIt) {
    FakeVoices voices;
    GameAudio audio(voices);
    audio.play(Sound::Jackpot);
    audio.play(Sound::Prestige);
    ASSERT_TRUE(voices.voices[0].playing);

    audio.set_muted(true);
    EXPECT_TRUE(audio.muted());
    for (const auto& v : voices.voices) EXPECT_FALSE(v.playing);

    audio.set_muted(false);
    EXPECT_FALSE(audio.muted());
    for (const auto& v : voices.voices) EXPECT_FALSE(v.playing);
    // Still the two plays from before the mute.
    EXPECT_EQ(voices.plays, 2);
}

TEST(AudioVoices, WhileMutedNothingIsSynthesisedOrPlayed) {
    FakeVoices voices;
    GameAudio audio(voices);
    audio.set_muted(true);
    audio.play(Sound::Jackpot);
    audio.peg_hit(3, PegType::Orange);
    audio.orange_boost(2.0);
    EXPECT_EQ(voices.plays, 0);
    EXPECT_EQ(audio.cached_sounds(), 0u);

    audio.set_muted(false);
    audio.play(Sound::Jackpot);
    EXPECT_EQ(voices.plays, 1);
    EXPECT_EQ(audio.cached_sounds(), 1u);
}

TEST(AudioVoices, LeavingTheGameStopsEveryVoice) {
    FakeVoices voices;
    {
        // The inner scope destroys the audio while voices lives on to be inspected.
        GameAudio audio(voices);
        audio.play(Sound::Jackpot);
    }
    EXPECT_FALSE(voices.voices[0].playing);  // the cache that voice read from is gone
}
