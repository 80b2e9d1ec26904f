// The game's sounds as the controller asks for them.
#pragma once

#include "main/core/presentation.h"
#include "render/game_audio.h"

// Forwards the controller's audio calls unchanged. The leading :: is needed because plain
// GameAudio inside this class names the inherited Ports type.
class AudioPort : public Ports::GameAudio {
public:
    // Only a reference is kept, so the audio object must outlive the port.
    explicit AudioPort(::GameAudio& audio) : _audio(audio) {}
    void set_muted(bool muted) override { _audio.set_muted(muted); }
    void play(Sound sound) override { _audio.play(sound); }
    void peg_hit(std::int64_t combo, PegType type) override { _audio.peg_hit(combo, type); }
    void orange_boost(double mult) override { _audio.orange_boost(mult); }

private:
    ::GameAudio& _audio;
};
