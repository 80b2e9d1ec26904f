/*
 * Plays PCM buffers on SDL_mixer channels, one channel per voice. The device is opened once, by
 * the constructor or the first play(), and the other calls do nothing while it is not open. Each
 * voice owns a small chunk header that points at the caller's samples, released when the voice is
 * stopped, replaced or destroyed.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/system.h"

namespace platform {

AudioVoices::AudioVoices(int voices, bool open_now) : _voices(std::max(0, voices)) {
    _chunks.assign(static_cast<std::size_t>(_voices), nullptr);
    if (open_now) open();
}

void AudioVoices::open() {
    if (_tried) return;
    // Set before the attempt, so that a failure is not repeated, with its delay and message, at
    // each play().
    _tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_line(std::string("Audio: no audio device (") + SDL_GetError() + "); playing silently");
        return;
    }
    // No format changes allowed: SDL converts from 16-bit mono at our rate for us, so
    // the game's buffers play as they are.
    if (Mix_OpenAudioDevice(RATE, AUDIO_S16LSB, 1, 1024, nullptr, 0) != 0) {
        error_line(std::string("Audio: no audio device (") + Mix_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(_voices);
    _open = true;
}

AudioVoices::~AudioVoices() {
    if (_open) {
        // Channels are halted first, so that none is still reading a chunk when it is freed.
        Mix_HaltChannel(-1);
        for (Mix_Chunk* c : _chunks)
            if (c) Mix_FreeChunk(c);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool AudioVoices::playing(int voice) const {
    if (!_open || voice < 0 || voice >= _voices) return false;
    return Mix_Playing(voice) != 0;
}

void AudioVoices::play(int voice, const std::int16_t* pcm, std::size_t samples, double gain) {
    open();
    if (!_open || voice < 0 || voice >= _voices || !pcm || samples == 0) return;
    stop(voice);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm)),
                                         static_cast<Uint32>(samples * sizeof(std::int16_t)));
    if (!chunk) return;
    // The chunk only points at the caller's samples; freeing it leaves them alone.
    _chunks[static_cast<std::size_t>(voice)] = chunk;
    // Gain maps linearly to the mixer's 0 to 128: 0.5 gives 64, and values outside 0 to 1 are
    // clamped.
    Mix_Volume(voice, static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME)));
    Mix_PlayChannel(voice, chunk, 0);
}

void AudioVoices::stop(int voice) {
    if (!_open || voice < 0 || voice >= _voices) return;
    Mix_HaltChannel(voice);
    Mix_Chunk*& chunk = _chunks[static_cast<std::size_t>(voice)];
    // A voice that ran to its end keeps its chunk until it is stopped or reused here.
    if (chunk) Mix_FreeChunk(chunk);
    chunk = nullptr;
}

void AudioVoices::stop_all() {
    for (int v = 0; v < _voices; ++v) stop(v);
}

}  // namespace platform
