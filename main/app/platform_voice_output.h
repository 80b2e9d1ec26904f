// The game's sounds play on the platform's audio voices.
#pragma once

#include "platform/audio.h"
#include "render/voice_output.h"

// Owns a pool of platform voices, its size fixed at construction, and passes each call straight to
// it, so voice numbers, samples and gain arrive unchanged.
class PlatformVoiceOutput final : public VoiceOutput {
public:
    explicit PlatformVoiceOutput(int voices) : _voices(voices) {}

    int voice_count() const override { return _voices.voice_count(); }
    bool playing(int voice) const override { return _voices.playing(voice); }
    void play(int voice, const std::int16_t* pcm, std::size_t samples, double gain) override {
        _voices.play(voice, pcm, samples, gain);
    }
    void stop(int voice) override { _voices.stop(voice); }

private:
    platform::AudioVoices _voices;
};
