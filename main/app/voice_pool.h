// The platform's audio voices as the synthesiser's output, voice for voice. Without
// an audio device the platform's pool is silent, and so is this.
#pragma once

#include "platform/audio.h"
#include "render/voice_output.h"

class VoicePool : public VoiceOutput {
public:
    explicit VoicePool(platform::AudioVoices& voices) : _voices(voices) {}
    int voice_count() const override { return _voices.voice_count(); }
    bool playing(int voice) const override { return _voices.playing(voice); }
    void play(int voice, const std::int16_t* pcm, std::size_t samples, double gain) override {
        _voices.play(voice, pcm, samples, gain);
    }
    void stop(int voice) override { _voices.stop(voice); }

private:
    platform::AudioVoices& _voices;
};
