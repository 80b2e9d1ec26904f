/*
 * Drives a real game from the outside: start gives the scene's one command, and frame adds taps,
 * key presses or scrolling before passing the frame on. Input made here enters through the same
 * pointer and key calls as the player's. One counter, _frames, serves both to delay one-time steps
 * and to move the taps.
 */
#include "main/app/staged_game.h"

#include <cmath>
#include <functional>

#include "kit/label.h"

std::optional<StagedGame::Scene> StagedGame::scene_named(std::string_view name) {
    if (name == "play") return Scene::Play;
    if (name == "busy") return Scene::Busy;
    if (name == "reshape") return Scene::Reshape;
    if (name == "reset") return Scene::HardReset;
    if (name == "ending") return Scene::Ending;
    if (name == "prestige") return Scene::PrestigeTab;
    if (name == "settings") return Scene::SettingsTab;
    if (name == "stats") return Scene::StatsTab;
    if (name == "keys") return Scene::KeyboardFocus;
    if (name == "controls") return Scene::ControlsList;
    return std::nullopt;
}

void StagedGame::start(platform::Window& window) {
    // The game starts first, since the commands below act on its controller and its shop panel.
    _game.start(window);
    Main& main = _game.controller();
    switch (_scene) {
        case Scene::Reshape:
            main.prestige();
            break;
        case Scene::HardReset:
            main.hard_reset();
            break;
        case Scene::Ending:
            main.show_ending();
            break;
        case Scene::PrestigeTab:
            _game.window().shop().select_tab("prestige");
            break;
        case Scene::SettingsTab:
        case Scene::StatsTab:
        case Scene::ControlsList:
            // These three scenes share one tab and differ in the header that frame scrolls to.
            _game.window().shop().select_tab("stats");
            break;
        case Scene::KeyboardFocus:
        case Scene::Play:
        case Scene::Busy:
            break;
    }
}

void StagedGame::frame(double dt, platform::Canvas& canvas) {
    // Tapping comes before the game's own frame, so that frame already sees the shot asked for.
    if (_scene == Scene::Busy || _scene == Scene::StatsTab) _tap_board();
    // Once the page has been laid out, it is scrolled to the next-board picker.
    if (_scene == Scene::PrestigeTab && _frames++ == 1) _scroll_to("NEXT BOARD");
    // The test holds on the second call only: the first sees 0 and lets the game run a frame.
    // Because && stops early, the counter moves only in the scene concerned.
    if (_scene == Scene::SettingsTab && _frames++ == 1) _scroll_to("SETTINGS");
    // No counter is tested here, as the taps already advance _frames in this scene. Scrolling
    // again each frame keeps the graph in place if the page above it changes height.
    if (_scene == Scene::StatsTab) _scroll_to("INCOME");
    if (_scene == Scene::ControlsList && _frames++ == 1) _scroll_to("CONTROLS");
    if (_scene == Scene::KeyboardFocus && _frames++ == 1) {
        for (const platform::Key key : {platform::Key::tab, platform::Key::down, platform::Key::down}) _press(key);
    }
    _game.frame(dt, canvas);
}

void StagedGame::_press(platform::Key key) {
    platform::KeyEvent e;
    e.key = key;
    // The same event goes out twice, the second time as a release, so the key is not left held.
    _game.key(e);
    e.pressed = false;
    _game.key(e);
}

void StagedGame::_scroll_to(std::string_view header) {
    ShopPanel& shop = _game.window().shop();
    // The lambda calls itself, so it needs a named std::function type. The search goes depth
    // first, a parent before its children, and the first label with exactly this text wins.
    std::function<const kit::Widget*(const kit::Widget&)> find = [&](const kit::Widget& w) -> const kit::Widget* {
        const auto* label = dynamic_cast<const kit::Label*>(&w);
        if (label && label->text() == header) return &w;
        for (const auto& c : w.children()) {
            if (const kit::Widget* found = find(*c)) return found;
        }
        return nullptr;
    };
    if (const kit::Widget* found = find(shop.content())) {
        // Both positions are global, so the current scroll offset cancels out. At scale 1, a
        // header at 150 in content that starts at -250 gives 400, and the offset 392 leaves 8
        // units above it.
        const double top =
            found->global_transform().apply({0, 0}).y - shop.content().global_transform().apply({0, 0}).y;
        shop.scroll().set_offset(top - 8);
    }
}

// The taps sweep the lower board from side to side.
void StagedGame::_tap_board() {
    const Main& main = _game.controller();
    // The sine keeps x between 6% and 94% of the board's width, and each tap moves its phase on by
    // 0.37 radians.
    const double x = Main::BOARD_W / 2 + Main::BOARD_W * 0.44 * std::sin(_frames++ * 0.37);
    const Point offset = main.board_offset();
    // The board lies in interface units; the pointer comes in window units.
    const double window_units = _game.window().content_scale();
    // Board units are scaled and offset first, then turned into window units. With offset 20,
    // board scale 2 and content scale 1.5, x = 300 becomes 620 and then 930.
    const platform::Vec2 at =
        platform::Vec2{offset.x + x * main.board_scale(), offset.y + 500 * main.board_scale()} * window_units;
    _game.pointer({platform::PointerKind::press, at});
    // The board fires on release, so a press alone would only hold the aim.
    _game.pointer({platform::PointerKind::release, at});
}
