#include "main/app/staged_game.h"

#include <cmath>

std::optional<StagedGame::Scene> StagedGame::scene_named(std::string_view name) {
    if (name == "play") return Scene::Play;
    if (name == "busy") return Scene::Busy;
    if (name == "reshape") return Scene::Reshape;
    if (name == "reset") return Scene::HardReset;
    if (name == "ending") return Scene::Ending;
    if (name == "prestige") return Scene::PrestigeTab;
    return std::nullopt;
}

void StagedGame::start(platform::Window& window) {
    _game.start(window);
    Main& main = _game.controller();
    switch (_scene) {
        case Scene::Reshape: main.prestige(); break;
        case Scene::HardReset: main.hard_reset(); break;
        case Scene::Ending: main.show_ending(); break;
        case Scene::PrestigeTab: _game.window().shop().select_tab("prestige"); break;
        case Scene::Play:
        case Scene::Busy: break;
    }
}

void StagedGame::frame(double dt, platform::Canvas& canvas) {
    if (_scene == Scene::Busy) _tap_board();
    _game.frame(dt, canvas);
}

// The taps sweep the lower board from side to side.
void StagedGame::_tap_board() {
    const Main& main = _game.controller();
    const double x = Main::BOARD_W / 2 + Main::BOARD_W * 0.44 * std::sin(_frames++ * 0.37);
    const Point offset = main.board_offset();
    const platform::Vec2 at{offset.x + x * main.board_scale(), offset.y + 500 * main.board_scale()};
    _game.pointer({platform::PointerKind::press, at});
    _game.pointer({platform::PointerKind::release, at});
}
