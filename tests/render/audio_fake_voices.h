// A voice pool for tests: a voice sounds from play until the test finishes or stops it.
#pragma once

#include <cstdint>
#include <vector>

#include "render/voice_output.h"

class FakeVoices : public VoiceOutput {
public:
    struct Voice {
        // Points into the caller's samples without copying them, so buffer() may be used only
        // while they still exist.
        const std::int16_t* pcm = nullptr;
        std::size_t samples = 0;
        double gain = 0.0;
        bool playing = false;
    };

    explicit FakeVoices(int count = 12) : voices(static_cast<std::size_t>(count)) {}

    int voice_count() const override { return static_cast<int>(voices.size()); }
    bool playing(int v) const override { return voices.at(static_cast<std::size_t>(v)).playing; }
    void play(int v, const std::int16_t* pcm, std::size_t samples, double gain) override {
        // Overwrites the voice even if it is sounding; choosing a free one is the caller's job.
        voices.at(static_cast<std::size_t>(v)) = {pcm, samples, gain, true};
        ++plays;
    }
    // Clears only the flag: the pointer, length and gain stay, so buffer() still gives the last
    // sound after a stop.
    void stop(int v) override { voices.at(static_cast<std::size_t>(v)).playing = false; }

    std::vector<std::int16_t> buffer(int v) const {
        const Voice& voice = voices.at(static_cast<std::size_t>(v));
        return {voice.pcm, voice.pcm + voice.samples};
    }

    std::vector<Voice> voices;
    int plays = 0;
};
