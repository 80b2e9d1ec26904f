// What the window shows until the game itself is wired in: a moving sample of every
// kind of drawing the platform offers; a click plays a peg hit one step higher each
// time, Space fires, Escape closes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "main/app/platform_voice_output.h"
#include "platform/app.h"
#include "platform/font.h"
#include "platform/picture.h"
#include "render/game_audio.h"

class TestScene final : public platform::App {
public:
    void start(platform::Window& window) override;
    void frame(double dt, platform::Canvas& canvas) override;
    void resized(platform::Vec2 size) override { _size = size; }
    void pointer(const platform::PointerEvent& e) override;
    void key(const platform::KeyEvent& e) override;

private:
    struct Ripple {
        platform::Vec2 at;
        double age = 0;
    };
    void ripple(platform::Vec2 at);
    GameAudio& audio();

    platform::Window* _window = nullptr;
    platform::Vec2 _size{1280, 720};
    double _clock = 0;
    double _fps = 0;
    platform::Picture _disc;
    platform::Font _title, _body;
    std::vector<Ripple> _ripples;
    // Opened on the first sound, so screenshots never touch the audio device.
    std::unique_ptr<PlatformVoiceOutput> _voices;
    std::unique_ptr<GameAudio> _audio;
    int _combo = 0;
};
