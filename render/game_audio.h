// Every sound of the game, synthesised on first use, cached for the run and played on
// a free voice of a fixed pool; a request with every voice busy is dropped.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/consts.h"
#include "game/sounds.h"
#include "render/synth.h"
#include "render/voice_output.h"

class GameAudio {
public:
    static constexpr int MAX_VOICES = 12;
    static constexpr double MASTER_GAIN = 0.3;  // -10.46 dB on every voice
    static constexpr int RATE = Synth::RATE;
    static constexpr std::array<int, 5> PENTA = {0, 2, 4, 7, 9};  // major pentatonic steps
    static constexpr double BASE_HZ = 330.0;                      // pentatonic index 0
    static constexpr std::uint32_t NOISE_SEED = 12345;

    // The noise source serves noise bursts only; by default a generator seeded with
    // NOISE_SEED.
    explicit GameAudio(VoiceOutput& output, Synth::NoiseSource noise = Synth::seeded_noise(NOISE_SEED));
    // Stops every voice: they may still be reading buffers of the cache.
    ~GameAudio();
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    bool muted() const { return _muted; }
    // Muting stops every voice at once; while muted, requests do nothing at all.
    void set_muted(bool muted);

    // 330 Hz climbing the major pentatonic scale, five steps an octave.
    static double penta_freq(int index);

    // The combo picks the pitch, clamped to the 25 steps 0 … 24.
    void peg_hit(std::int64_t combo, PegType type);
    // One scale step above 660 Hz for every factor 1.25 of the board multiplier.
    void orange_boost(double mult = 1.0);
    // Any sound of the list, by the recipe of its name.
    void play(Sound sound);

    // How many distinct sounds have been synthesised so far.
    std::size_t cached_sounds() const { return _cache.size(); }

private:
    // Plays the buffer cached under key, synthesising it from recipe on first use.
    void _play(std::string_view key, const std::function<Synth::Recipe()>& recipe);
    int _free_voice() const;

    VoiceOutput& _output;
    Synth::NoiseSource _noise;
    bool _muted = false;
    // Never emptied and node-based, so a playing voice's buffer never moves.
    std::map<std::string, Synth::Pcm, std::less<>> _cache;
};
