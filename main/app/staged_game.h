// The game set up for a screenshot or a benchmark: it runs as the window would run
// it, with one command given at the start (a dialog or the ending opened, a tab of
// the panel chosen) or, on a
// busy board, the player tapping the board every frame so that it fires whenever
// the launcher allows.
#pragma once

#include <optional>
#include <string_view>

#include "main/app/game_app.h"

class StagedGame final : public platform::App {
public:
    enum class Scene {
        Play,
        Busy,
        Reshape,
        HardReset,
        Ending,
        PrestigeTab,
        SettingsTab,
        StatsTab,
        KeyboardFocus,
        ControlsList
    };
    // "play", "busy", "reshape", "reset", "ending", "prestige" (the panel on its
    // Prestige tab, scrolled to the next-board picker), "settings" (the Stats tab,
    // scrolled to the settings), "stats" (the Stats tab, scrolled to the income graph,
    // with the board tapped as in "busy"), "keys" (Tab, Down and Down pressed: the
    // focus ring on a shop row), "controls" (the Stats tab scrolled to its Controls
    // list); nothing for any other name.
    static std::optional<Scene> scene_named(std::string_view name);

    explicit StagedGame(Scene scene) : _scene(scene) {}
    GameApp& game() { return _game; }

    void start(platform::Window& window) override;
    void frame(double dt, platform::Canvas& canvas) override;
    void resized(platform::Vec2 size) override { _game.resized(size); }
    void pointer(const platform::PointerEvent& e) override { _game.pointer(e); }
    void wheel(const platform::WheelEvent& e) override { _game.wheel(e); }
    void key(const platform::KeyEvent& e) override { _game.key(e); }
    void text_input(std::string_view utf8) override { _game.text_input(utf8); }
    void focus_changed(bool focused) override { _game.focus_changed(focused); }
    void paused(bool hidden) override { _game.paused(hidden); }
    void closing() override { _game.closing(); }

private:
    void _tap_board();
    void _press(platform::Key key);
    // Scrolls the shop's page so that the header with this text is at its top.
    void _scroll_to(std::string_view header);

    Scene _scene;
    GameApp _game;
    int _frames = 0;
};
