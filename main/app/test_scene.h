// What the window shows until the game itself is wired in: a moving sample of every
// kind of drawing the platform offers, a click sound, Escape to close.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/app.h"
#include "platform/audio.h"
#include "platform/font.h"
#include "platform/picture.h"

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
    void click(platform::Vec2 at);

    platform::Window* _window = nullptr;
    platform::Vec2 _size{1280, 720};
    double _clock = 0;
    double _fps = 0;
    platform::Picture _disc;
    platform::Font _title, _body;
    std::vector<Ripple> _ripples;
    std::unique_ptr<platform::AudioVoices> _voices;
    std::vector<std::int16_t> _click_sound;
};
