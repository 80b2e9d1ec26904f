// The pool of output voices the game's sounds play on: each voice plays one 16-bit
// mono PCM buffer at 22050 Hz once, at a fixed gain, and can be asked and stopped.
#pragma once

#include <cstddef>
#include <cstdint>

class VoiceOutput {
public:
    virtual ~VoiceOutput() = default;

    virtual int voice_count() const = 0;
    virtual bool playing(int voice) const = 0;
    // The voice reads the samples while it plays; the caller keeps them alive until the
    // voice has finished or been stopped.
    virtual void play(int voice, const std::int16_t* pcm, std::size_t samples, double gain) = 0;
    virtual void stop(int voice) = 0;
};
