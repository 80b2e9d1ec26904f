// The game in its window: the board area with the board view and the HUD over it,
// the side area for the shop, the rotate overlay for portrait windows, and the
// controller that runs it all. It is also the controller's view of the window.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "kit/panel.h"
#include "kit/root.h"
#include "main/app/render_ports.h"
#include "main/app/shop_port.h"
#include "main/app/ui_ports.h"
#include "main/core/disk_storage.h"
#include "main/core/main.h"
#include "platform/app.h"

class GameApp final : public platform::App, public Ports::Window {
public:
    // A game that is not persistent neither reads nor writes the player's save
    // (screenshots).
    explicit GameApp(bool persistent = true) : _persistent(persistent) {}
    ~GameApp() override;

    // The platform's side.
    void start(platform::Window& window) override;
    void frame(double dt, platform::Canvas& canvas) override;
    void resized(platform::Vec2 size) override;
    void pointer(const platform::PointerEvent& e) override;
    void wheel(const platform::WheelEvent& e) override;
    void key(const platform::KeyEvent& e) override;
    void text_input(std::string_view utf8) override;
    void focus_changed(bool focused) override;
    void paused(bool hidden) override;
    void closing() override;

    // The controller's side.
    Layout::Display display() const override;
    Point window_size() const override;
    // Only web and mobile builds scale the interface; this one is a desktop build.
    void set_content_scale(double) override {}
    void show_rotate_overlay(bool on) override;
    void set_side_min_width(double width) override;
    Point board_area_size() const override;
    void defer(std::function<void()> action) override { _deferred.push_back(std::move(action)); }

private:
    void _place_areas();

    bool _persistent;
    platform::Window* _window = nullptr;
    platform::Vec2 _size{1280, 720};
    double _side_w = Layout::PANEL_MIN_W;
    std::vector<std::function<void()>> _deferred;

    std::unique_ptr<kit::Root> _root;
    kit::Widget* _board_area = nullptr;
    ::Hud* _hud = nullptr;
    ::ShopPanel* _side = nullptr;
    kit::Widget* _rotate = nullptr;

    std::unique_ptr<platform::AudioVoices> _voices;
    std::unique_ptr<VoicePool> _voice_pool;
    std::unique_ptr<::GameAudio> _audio;
    std::unique_ptr<::BoardView> _view;

    std::unique_ptr<BoardViewPort> _view_port;
    std::unique_ptr<FxPort> _fx_port;
    std::unique_ptr<AudioPort> _audio_port;
    std::unique_ptr<HudPort> _hud_port;
    std::unique_ptr<DialogsPort> _dialogs_port;
    std::unique_ptr<ShopPort> _shop_port;
    std::unique_ptr<ShopCommands> _shop_commands;
    std::unique_ptr<PlatformSystem> _system;
    std::unique_ptr<DiskStorage> _storage;
    std::unique_ptr<Main> _main;
};
