#include "main/app/game_app.h"

#include "platform/files.h"
#include "platform/gamepad.h"

namespace {

PointerEvent board_event(const platform::PointerEvent& e, Point local) {
    using Kind = PointerEvent::Kind;
    const Kind kind = e.kind == platform::PointerKind::press     ? Kind::Press
                      : e.kind == platform::PointerKind::release ? Kind::Release
                                                                 : Kind::Motion;
    return {kind, e.primary, local};
}

}  // namespace

void GameApp::start(platform::Window& window) {
    _window = &window;
    // The device opens once the first frame is on screen, or at the first sound.
    _voices = std::make_unique<platform::AudioVoices>(GameAudio::MAX_VOICES, false);
    _voice_pool = std::make_unique<VoicePool>(*_voices);
    _audio = std::make_unique<GameAudio>(*_voice_pool);
    _view = make_board_view();
    _game_window = std::make_unique<GameWindow>(window, *_view);

    _view_adapter = std::make_unique<BoardViewAdapter>(*_view);
    _feedback_adapter = std::make_unique<FeedbackAdapter>(_view->fx(), *_audio);
    _hud_adapter = std::make_unique<HudAdapter>(_game_window->hud());
    _dialogs_adapter = std::make_unique<DialogsAdapter>(_game_window->root());
    _shop_adapter = std::make_unique<ShopAdapter>(_game_window->shop());
    _storage = std::make_unique<DiskStorage>(platform::data_dir(), platform::store_data_dir);

    Main::Wiring wiring;
    wiring.board_view = _view_adapter.get();
    wiring.feedback = _feedback_adapter.get();
    wiring.hud = _hud_adapter.get();
    wiring.dialogs = _dialogs_adapter.get();
    wiring.panel = _shop_adapter.get();
    wiring.window = _game_window.get();
    wiring.storage = _storage.get();
    _main = std::make_unique<Main>(wiring);
    _shop_commands = std::make_unique<ShopCommands>(*_main);
    _game_window->shop().ctx = _shop_commands.get();

    Hud& hud = _game_window->hud();
    hud.speed_pressed = [this] { _main->cycle_speed(); };
    hud.mute_pressed = [this] { _main->toggle_sound(); };
    _main->start();
    if (!refused_save().empty()) window.request_close();
}

const std::string& GameApp::refused_save() const {
    static const std::string none;
    return _main ? _main->refused_save() : none;
}

void GameApp::frame(double dt, platform::Canvas& canvas) {
    if (_frames_begun++ == 1) _voices->open();  // the first frame has been presented
    const platform::PadAim pad = platform::pad_aim();
    _main->on_pad_aim(pad.stick, _game_window->root().focused() ? 0 : pad.dpad, dt);
    _main->advance(dt);
    _view->update(dt);
    _game_window->frame(dt, canvas);
    // The board follows its area wherever the area's size came from.
    if (_game_window->board_area_changed()) _main->layout_board(_game_window->board_area_size());
}

void GameApp::resized(platform::Vec2 size) {
    if (!_main) return;
    _game_window->resize(size);
    _main->on_viewport_resized(size.x, size.y);
}

void GameApp::pointer(const platform::PointerEvent& e) {
    if (!_main) return;
    const Point local = _game_window->to_board_area(e.pos);
    // A drag that started on the board ends there, wherever the pointer is let go.
    if (_main->get_input().is_down() && e.kind != platform::PointerKind::press &&
        _main->on_board_input(board_event(e, local)))
        return;
    if (_game_window->root().pointer(e)) return;
    if (_game_window->in_board_area(e.pos)) _main->on_board_input(board_event(e, local));
}

void GameApp::wheel(const platform::WheelEvent& e) {
    if (_main) _game_window->root().wheel(e);
}

void GameApp::key(const platform::KeyEvent& e) {
    if (!_main) return;
    // Ctrl+Q leaves the game, saved as on any close, before any widget sees it: a
    // text field takes every other key.
    if (e.action == "quit") {
        if (e.pressed && !e.repeat) {
            closing();
            _window->request_close();
        }
        return;
    }
    kit::Root& root = _game_window->root();
    if (root.key(e)) return;
    if (!e.pressed) {
        _main->on_key_released(e.action);
        return;
    }
    if (root.focused()) {
        // The interface holds the focus: Escape (B on a gamepad) hands it back to the
        // board, and Enter (A) is the interface's alone, so it never shoots.
        if (e.action == "ui_cancel") {
            root.set_focus(nullptr);
            return;
        }
        if (e.key == platform::Key::enter) return;
    }
    _main->on_key_action(e.action, e.repeat);
}

void GameApp::text_input(std::string_view utf8) {
    if (_main) _game_window->root().text(utf8);
}

void GameApp::focus_changed(bool focused) {
    // Coming back into focus is no return from away: the game ran on meanwhile.
    if (_main && !focused) _main->on_focus(Main::Focus::FocusLost);
}

void GameApp::gamepad_lost() {
    if (_main) _main->on_gamepad_lost();
}

void GameApp::paused(bool hidden) {
    if (_main) _main->on_focus(hidden ? Main::Focus::Paused : Main::Focus::Resumed);
}

void GameApp::closing() {
    if (_main) _main->on_focus(Main::Focus::CloseRequested);
}
