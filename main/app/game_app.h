// The game as the platform runs it: the controller with the real board view,
// effects, sounds, HUD, shop panel, dialogs and window, fed the platform's frames, input and
// window notifications. Widgets get the input first; what they leave goes to the
// controller's board input and key actions. A gamepad's stick aims; its d-pad aims
// too, unless the interface holds the focus, which the d-pad then moves.
#pragma once

#include <memory>
#include <string>

#include "main/app/board_view_adapter.h"
#include "main/app/dialogs_adapter.h"
#include "main/app/feedback_adapter.h"
#include "main/app/game_window.h"
#include "main/app/hud_adapter.h"
#include "main/app/shop_adapter.h"
#include "main/app/voice_pool.h"
#include "main/core/disk_storage.h"
#include "main/core/main.h"
#include "platform/app.h"
#include "platform/audio.h"

class GameApp final : public platform::App {
public:
    void start(platform::Window& window) override;
    void frame(double dt, platform::Canvas& canvas) override;
    void resized(platform::Vec2 size) override;
    void pointer(const platform::PointerEvent& e) override;
    void wheel(const platform::WheelEvent& e) override;
    void key(const platform::KeyEvent& e) override;
    void text_input(std::string_view utf8) override;
    void focus_changed(bool focused) override;
    void gamepad_lost() override;
    void paused(bool hidden) override;
    void closing() override;

    // After start: the controller and the window's widgets, for a game staged for a
    // screenshot or a benchmark.
    Main& controller() { return *_main; }
    // Why the save on disk was left unread (Main::refused_save); the game then
    // closes its window at once, having written nothing.
    const std::string& refused_save() const;
    GameWindow& window() { return *_game_window; }

private:
    // Declared in the order they are needed: the controller goes first, the views
    // it holds after it, the voices the sounds play on last.
    platform::Window* _window = nullptr;
    int _frames_begun = 0;

    std::unique_ptr<platform::AudioVoices> _voices;
    std::unique_ptr<VoicePool> _voice_pool;
    std::unique_ptr<GameAudio> _audio;
    std::unique_ptr<BoardView> _view;
    std::unique_ptr<GameWindow> _game_window;

    std::unique_ptr<BoardViewAdapter> _view_adapter;
    std::unique_ptr<FeedbackAdapter> _feedback_adapter;
    std::unique_ptr<HudAdapter> _hud_adapter;
    std::unique_ptr<DialogsAdapter> _dialogs_adapter;
    std::unique_ptr<ShopAdapter> _shop_adapter;
    std::unique_ptr<ShopCommands> _shop_commands;
    std::unique_ptr<DiskStorage> _storage;
    std::unique_ptr<Main> _main;
};
