#include "main/app/game_app.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/picture.h"
#include "ui/ui_theme.h"

namespace {

using platform::Vec2;

// Draws the board view over the background colour of the whole board area.
class BoardArea : public kit::Widget {
public:
    explicit BoardArea(::BoardView& view) : _view(view) {
        free_placement = true;
        mouse_filter = kit::MouseFilter::ignore;
    }
    void draw(platform::Canvas& canvas) override {
        canvas.fill_rect({0, 0, rect.w, rect.h}, UiTheme::BG);
        _view.draw(canvas);
    }

private:
    ::BoardView& _view;
};

// Covers everything and asks for a landscape window; the game runs on beneath it.
class RotateOverlay : public kit::Widget {
public:
    RotateOverlay() {
        free_placement = true;
        mouse_filter = kit::MouseFilter::stop;
        visible = false;
    }
    bool on_pointer(const platform::PointerEvent&) override { return true; }
    void draw(platform::Canvas& canvas) override {
        canvas.fill_rect({0, 0, rect.w, rect.h}, UiTheme::BG);
        const platform::Font& font = UiTheme::font(700);
        const std::string text = "Turn your screen sideways";
        const double size = std::clamp(rect.w / 16, 14.0, 40.0);
        const double width = font.width(text, size);
        canvas.text(font, size, text, {(rect.w - width) / 2, rect.h / 2}, UiTheme::TEXT);
    }
};

PointerEvent board_event(const platform::PointerEvent& e) {
    using Kind = PointerEvent::Kind;
    const Kind kind = e.kind == platform::PointerKind::press     ? Kind::Press
                      : e.kind == platform::PointerKind::release ? Kind::Release
                                                                 : Kind::Motion;
    return {kind, e.primary, {e.pos.x, e.pos.y}};
}

}  // namespace

GameApp::~GameApp() {
    // The controller lets go of the views before they go.
    _main.reset();
}

void GameApp::start(platform::Window& window) {
    _window = &window;
    _size = window.size();
    _root = std::make_unique<kit::Root>(&UiTheme::build());
    _root->resize(_size);

    _voices = std::make_unique<platform::AudioVoices>(::GameAudio::MAX_VOICES);
    _voice_pool = std::make_unique<VoicePool>(*_voices);
    _audio = std::make_unique<::GameAudio>(*_voice_pool);
    auto fx = std::make_unique<::Fx>(UiTheme::font(600), UiTheme::font(700));
    ::Fx& fx_ref = *fx;
    _view = std::make_unique<::BoardView>(
        std::move(fx), platform::Picture::load(platform::resource_path("art/bg.jpg")),
        UiTheme::font(700));

    _board_area = &_root->add<BoardArea>(*_view);
    _hud = &_root->add<::Hud>();
    _side = &_root->add<::ShopPanel>();
    _side->free_placement = true;
    _side->mouse_filter = kit::MouseFilter::stop;
    _rotate = &_root->add<RotateOverlay>();

    _view_port = std::make_unique<BoardViewPort>(*_view);
    _fx_port = std::make_unique<FxPort>(fx_ref);
    _audio_port = std::make_unique<AudioPort>(*_audio);
    _hud_port = std::make_unique<HudPort>(*_hud);
    _dialogs_port = std::make_unique<DialogsPort>(*_root);
    _shop_port = std::make_unique<ShopPort>(*_side);
    _system = std::make_unique<PlatformSystem>();
    if (_persistent) _storage = std::make_unique<DiskStorage>(platform::data_dir());

    Main::Wiring wiring;
    wiring.board_view = _view_port.get();
    wiring.fx = _fx_port.get();
    wiring.audio = _audio_port.get();
    wiring.hud = _hud_port.get();
    wiring.dialogs = _dialogs_port.get();
    wiring.panel = _shop_port.get();
    wiring.window = this;
    wiring.storage = _storage.get();
    wiring.system = _system.get();
    _main = std::make_unique<Main>(wiring);
    _shop_commands = std::make_unique<ShopCommands>(*_main);
    _side->ctx = _shop_commands.get();
    _hud->speed_pressed = [this] { _main->_cycle_speed(); };
    _hud->mute_pressed = [this] { _main->toggle_sound(); };
    _main->start();
    _place_areas();
}

void GameApp::frame(double dt, platform::Canvas& canvas) {
    _main->update(dt);
    _view->update(dt);
    _root->frame(dt, canvas);
    std::vector<std::function<void()>> due;
    due.swap(_deferred);
    for (auto& action : due) action();
}

void GameApp::resized(Vec2 size) {
    _size = size;
    if (!_root) return;
    _root->resize(size);
    _main->on_viewport_resized(size.x, size.y);
    _place_areas();
}

void GameApp::pointer(const platform::PointerEvent& e) {
    if (!_main) return;
    // A drag that started on the board ends there, wherever the pointer is let go.
    if (_main->get_input().is_down() && e.kind != platform::PointerKind::press &&
        _main->on_board_input(board_event(e)))
        return;
    if (_root->pointer(e)) return;
    if (e.pos.x < board_area_size().x) _main->on_board_input(board_event(e));
}

void GameApp::wheel(const platform::WheelEvent& e) {
    if (_root) _root->wheel(e);
}

void GameApp::key(const platform::KeyEvent& e) {
    if (!_main || _root->key(e) || !e.pressed) return;
    // Escape that no dialog took leaves the game, saved as on any close.
    if (e.action == "ui_cancel" && !e.repeat && _window) {
        closing();
        _window->request_close();
        return;
    }
    _main->on_key_action(e.action, e.repeat);
}

void GameApp::text_input(std::string_view utf8) {
    if (_root) _root->text(utf8);
}

void GameApp::focus_changed(bool focused) {
    // Coming back into focus is no return from away: the game ran on meanwhile.
    if (_main && !focused) _main->on_focus(Main::Focus::FocusLost);
}

void GameApp::paused(bool hidden) {
    if (_main) _main->on_focus(hidden ? Main::Focus::Paused : Main::Focus::Resumed);
}

void GameApp::closing() {
    if (_main) _main->on_focus(Main::Focus::CloseRequested);
}

Layout::Display GameApp::display() const {
    Layout::Display shown;
    if (!_window) return shown;
    shown.web = _window->platform_kind() == "web";
    shown.mobile = _window->platform_kind() == "mobile";
    shown.scale_factor = _window->pixel_ratio();
    shown.dpi = _window->display_scale() * 96;
    return shown;
}

Point GameApp::window_size() const { return {_size.x, _size.y}; }

void GameApp::show_rotate_overlay(bool on) {
    if (_rotate) _rotate->visible = on;
}

void GameApp::set_side_min_width(double width) {
    _side_w = width;
    _place_areas();
}

Point GameApp::board_area_size() const { return {std::max(0.0, _size.x - _side_w), _size.y}; }

void GameApp::_place_areas() {
    if (!_root) return;
    const Point board = board_area_size();
    _board_area->rect = {0, 0, board.x, board.y};
    _side->rect = {board.x, 0, _size.x - board.x, _size.y};
    _rotate->rect = {0, 0, _size.x, _size.y};
}
