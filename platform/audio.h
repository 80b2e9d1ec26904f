// The audio voices: a fixed pool of channels, each playing one 16-bit mono PCM
// buffer at 22050 Hz once at a fixed linear gain, stoppable and asked whether it
// still plays. Without an audio device the pool is silent and never fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Mix_Chunk;

namespace platform {

class AudioVoices {
public:
    static constexpr int RATE = 22050;

    // Opens the audio device with `voices` channels, at once or, with `open_now` off,
    // at open() or the first sound; when there is none, one line on stderr and a
    // silent pool whose voices never report playing.
    explicit AudioVoices(int voices = 12, bool open_now = true);
    ~AudioVoices();
    AudioVoices(const AudioVoices&) = delete;
    AudioVoices& operator=(const AudioVoices&) = delete;

    // Opens the device unless that was tried already. Where there is no sound card,
    // finding that out can take SDL a noticeable moment.
    void open();
    bool has_device() const { return _open; }
    int voice_count() const { return _voices; }
    bool playing(int voice) const;
    // Starts the buffer from its beginning on `voice`, replacing what it played. The
    // samples are read while it plays: the caller keeps them alive until the voice
    // has finished or been stopped.
    void play(int voice, const std::int16_t* pcm, std::size_t samples, double gain);
    void stop(int voice);
    void stop_all();

private:
    bool _tried = false;
    bool _open = false;
    int _voices = 0;
    std::vector<Mix_Chunk*> _chunks;  // what each voice plays, or none
};

}  // namespace platform
