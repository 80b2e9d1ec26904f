// The board view, its effects layer and the game's sounds as the controller sees
// them.
#pragma once

#include "main/core/presentation.h"
#include "platform/audio.h"
#include "render/board_view.h"
#include "render/fx.h"
#include "render/game_audio.h"
#include "render/voice_output.h"

// Wraps the view, the effects, the voice pool and the synthesiser behind the interfaces their
// callers use. Calls that need no real conversion are forwarded inline, and the rest are defined
// in the .cpp. Each wrapper holds only a reference, so the wrapped object must outlive it.
class BoardViewPort : public Ports::BoardView {
public:
    // The leading :: is needed: inside this class plain BoardView means the inherited interface
    // Ports::BoardView, not the view being wrapped. The same holds for Fx and GameAudio below.
    explicit BoardViewPort(::BoardView& view) : _view(view) {}
    // The port takes no ownership of the simulation, so the caller has to keep it alive for as
    // long as the view uses it.
    void set_sim(const Sim* sim) override { _view.sim = sim; }
    void set_reduced_motion(bool reduced) override { _view.set_reduced_motion(reduced); }
    void place(Point offset, double scale) override { _view.place({offset.x, offset.y}, scale); }
    void show_aim(std::optional<double> aim_angle, bool can_fire,
                  const std::vector<Point>& preview_path) override;
    void nudge_launcher() override { _view.nudge_launcher(); }
    void relight_wave() override { _view.relight_wave(); }

private:
    ::BoardView& _view;
};

class FxPort : public Ports::Fx {
public:
    explicit FxPort(::Fx& fx) : _fx(fx) {}
    void float_text(Point pos, const std::string& text, const Ports::Color& color,
                    double scale) override;
    void burst(Point pos, const Ports::Color& color, int count) override;
    void puff(Point pos, const Ports::Color& color, int count) override;
    void ring(Point pos, const Ports::Color& color) override;
    void shockwave(Point pos, double radius, const Ports::Color& color) override;
    void lightning(Point from, const std::vector<Point>& to) override;
    void portal_flash(Point from, Point to) override;
    void banner(const std::string& text, const Ports::Color& color, double scale) override;
    void streak(Point from, Point to) override;
    void shake(double amount) override { _fx.shake(amount); }
    void clear() override { _fx.clear(); }

private:
    ::Fx& _fx;
};

// The platform's voice pool as the synthesiser's output.
class VoicePool : public VoiceOutput {
public:
    explicit VoicePool(platform::AudioVoices& voices) : _voices(voices) {}
    int voice_count() const override { return _voices.voice_count(); }
    bool playing(int voice) const override { return _voices.playing(voice); }
    // `samples` counts 16-bit values, not bytes. No copy of the PCM data is made here; the pointer
    // goes on as it came.
    void play(int voice, const std::int16_t* pcm, std::size_t samples, double gain) override {
        _voices.play(voice, pcm, samples, gain);
    }
    void stop(int voice) override { _voices.stop(voice); }

private:
    platform::AudioVoices& _voices;
};

class AudioPort : public Ports::GameAudio {
public:
    explicit AudioPort(::GameAudio& audio) : _audio(audio) {}
    void set_muted(bool muted) override { _audio.set_muted(muted); }
    void play(Ports::Sound sound) override;
    // Peg hits and the orange boost have methods of their own because they carry values (combo and
    // peg type, or a multiplier) that a bare Sound could not.
    void peg_hit(std::int64_t combo, PegType type) override { _audio.peg_hit(combo, type); }
    void orange_boost(double mult) override { _audio.orange_boost(mult); }

private:
    ::GameAudio& _audio;
};
