// Window layout, pointer and key routing, firing, the game speed and the values
// handed to the board view, the HUD and the panel after each step.
#include <algorithm>
#include <array>
#include <vector>

#include "game/game_bridge.h"
#include "main/core/layout.h"
#include "main/core/main.h"

namespace Bridge = GameBridge;

// The height is in points: 800 points on a display with a scale factor of 2 count as 1600 pixels.
// A factor of zero or less is taken as 1.
void Main::_apply_ui_scale(double height) {
    if (!_ports.window) return;
    const Layout::Display display = _ports.window->display();
    // The window measures itself in points; the scale is worked out from its pixels.
    const double pixel_height = height * (display.scale_factor > 0 ? display.scale_factor : 1.0);
    const double scale = Layout::interface_scale(display, pixel_height, _state.settings.interface_size);
    // A desktop build at the size it already has leaves the window alone.
    if (!Layout::ui_scale(display, pixel_height) && scale == _content_scale) return;
    // Kept because on_viewport_resized works out the side area's width from it, and because the
    // next resize compares against it.
    _content_scale = scale;
    _ports.window->set_content_scale(scale);
}

// The order matters: the scale is settled first, since the side width depends on it, and the board
// waits for the end of the frame, when the widgets have taken their new sizes.
void Main::on_viewport_resized(double width, double height) {
    _apply_ui_scale(height);
    if (!_ports.window) return;
    _ports.window->show_rotate_overlay(Layout::wants_rotate_overlay(width, height));
    _ports.window->set_side_min_width(Layout::side_area_width(width, height, _content_scale));
    // The area is measured inside the deferred action, not now, or the board would be fitted to
    // the old size. The action holds this controller, which must still exist when it runs.
    _ports.window->defer([this] { layout_board(_ports.window->board_area_size()); });
}

void Main::layout_board(Point area_size) {
    const auto placed = Layout::layout_board(area_size.x, area_size.y);
    // When no layout comes back, the last scale and offset stay in force, for the board and the
    // HUD alike.
    if (!placed) return;
    _board_scale = placed->scale;
    _board_offset = placed->offset;
    if (_ports.board_view) _ports.board_view->place(_board_offset, _board_scale);
    if (_ports.hud) _ports.hud->place(_board_offset, _board_scale);
}

bool Main::on_board_input(const PointerEvent& event) {
    if (_dialog_open()) return false;
    return _input.handle(event);
}

bool Main::on_key_action(std::string_view action, bool echo) {
    // Key repeats are dropped because a held arrow turns the aim through its held flag, frame by
    // frame in _hand_off; acting on repeats too would turn it twice.
    if (echo || _dialog_open()) return false;
    if (action == "aim_left" || action == "aim_right") {
        const bool left = action == "aim_left";
        (left ? _aim_left_held : _aim_right_held) = true;
        // The press itself turns one step at once, so a short tap moves the aim even if the key is
        // up again before the next frame.
        _input.turn(left ? -AIM_KEY_STEP : AIM_KEY_STEP);
        return true;
    }
    if (action == "fire") {
        // The gamepad's aim, when it holds one, is the shot's.
        if (!_input.fire_steered()) fire(_input.last_angle());
        return true;
    }
    // Escape lets go of an aim without a shot; it never leaves the game.
    if (action == "ui_cancel") {
        // With no aim to let go of, the key is reported as unused.
        if (!_input.is_down() && !_input.is_steering()) return false;
        _cancel_aim();
        return true;
    }
    if (action == "focus_shop") {
        _cancel_aim();
        if (_ports.panel) _ports.panel->take_focus();
        return true;
    }
    if (action == "speed_up" || action == "speed_down") {
        _step_speed(action == "speed_up" ? 1 : -1);
        return true;
    }
    const std::array<std::pair<std::string_view, std::int64_t>, 3> speeds = {
        {{"speed_1", 1}, {"speed_2", 2}, {"speed_4", 4}}};
    for (const auto& [name, speed] : speeds) {
        if (action != name) continue;
        set_speed(speed);
        _refresh_panel();
    }
    return false;
}

void Main::on_pad_aim(double stick, int dpad, double real_dt) {
    if (_dialog_open()) return;
    // A stalled frame does not swing the aim across the board.
    _input.steer(BoardInput::turn_speed(stick, dpad), std::min(real_dt, MAX_FRAME));
}

void Main::on_gamepad_lost() { _cancel_aim(); }

// Works with a dialog open too, unlike the presses, so that a release is never missed and no arrow
// stays held.
void Main::on_key_released(std::string_view action) {
    if (action == "aim_left") _aim_left_held = false;
    if (action == "aim_right") _aim_right_held = false;
}

// An aim in progress wins over the keys. A held arrow shows the last angle, and with neither there
// is no aim to draw.
std::optional<double> Main::shown_aim() const {
    if (_aim_angle) return _aim_angle;
    if (_aim_left_held || _aim_right_held) return _input.last_angle();
    return std::nullopt;
}

void Main::fire(double angle) {
    if (!_sim || _dialog_open()) return;
    // The simulation decides whether the shot is taken. Only an accepted one is counted and puts
    // the hint away; a refused one just nudges, flashes and reports.
    if (_sim->fire(angle)) {
        if (_hint_shown) {
            _hint_shown = false;
            if (_ports.hud) _ports.hud->show_hint(false);
        }
        _count_shot();
        _react({.kind = ReactionKind::Fired});
        return;
    }
    if (_ports.board_view) _ports.board_view->nudge_launcher();
    if (_ports.hud) _ports.hud->flash_blocked();
    _react({.kind = ReactionKind::Blocked});
}

// Capped by the upgrade: asking for 4 with a maximum of 2 gives 2. Callers refresh the panel
// themselves.
void Main::set_speed(std::int64_t speed) { _state.settings.speed = std::min(speed, _stats.max_speed); }

std::vector<std::int64_t> Main::_allowed_speeds() const {
    std::vector<std::int64_t> allowed;
    for (const std::int64_t speed : {1, 2, 4})
        if (speed <= _stats.max_speed) allowed.push_back(speed);
    // Never empty, which cycle_speed needs for its remainder and _step_speed for its first
    // element.
    if (allowed.empty()) allowed.push_back(1);
    return allowed;
}

void Main::cycle_speed() {
    const std::vector<std::int64_t> allowed = _allowed_speeds();
    const auto found = std::find(allowed.begin(), allowed.end(), _state.settings.speed);
    // A speed that is not on the list counts as -1, so the next one is the first allowed. With 1,
    // 2 and 4 allowed, 4 sits at index 2 and wraps round to 1.
    const std::ptrdiff_t current = found == allowed.end() ? -1 : found - allowed.begin();
    if (allowed.size() == 1 && _ports.hud) _ports.hud->shake_speed();
    set_speed(allowed[static_cast<std::size_t>(current + 1) % allowed.size()]);
    _refresh_panel();
}

void Main::_step_speed(int step) {
    const std::vector<std::int64_t> allowed = _allowed_speeds();
    const std::int64_t speed = _state.settings.speed;
    // Finds the fastest allowed speed not above the current one, or the first when all are above
    // it. A stored 4 with only 1 and 2 allowed lands on 2, whichever way the step goes.
    std::size_t at = 0;
    while (at + 1 < allowed.size() && allowed[at + 1] <= speed) ++at;
    std::int64_t next = speed;
    // A stored speed above the allowed ones steps onto the fastest allowed.
    if (allowed[at] != speed)
        next = allowed[at];
    else if (step > 0 && at + 1 < allowed.size())
        next = allowed[at + 1];
    else if (step < 0 && at > 0)
        next = allowed[at - 1];
    // Already at the end of the list in that direction: the HUD shakes and nothing is set.
    if (next == speed) {
        if (_ports.hud) _ports.hud->shake_speed();
        return;
    }
    set_speed(next);
    _refresh_panel();
}

void Main::_hand_off(double real_dt) {
    // A dialog takes the keys, their releases too: a held arrow stops turning the aim.
    if (_dialog_open()) _aim_left_held = _aim_right_held = false;
    // Both arrows held cancel out. The turn is applied before the aim is read below, so this frame
    // already draws the new angle.
    const int turning = (_aim_right_held ? 1 : 0) - (_aim_left_held ? 1 : 0);
    // A stalled frame does not swing the aim far.
    if (turning != 0) _input.turn(turning * AIM_KEY_SPEED * std::min(real_dt, MAX_FRAME));
    const std::optional<double> aim = shown_aim();
    const bool can_fire = _sim->active_player_balls() < _stats.max_concurrent_balls;
    if (_ports.board_view) {
        // The path is worked out even when no aim is shown, from the last angle. It goes into a
        // member that is handed on to the view.
        _sim->preview_path(aim.value_or(_input.last_angle()), _preview);
        _ports.board_view->show_aim(aim, can_fire, _preview);
    }
    if (_ports.hud) {
        HudFrame frame;
        frame.aim_blocked = aim.has_value() && !can_fire;
        frame.save_failed = _save_failures >= SAVE_FAILURES_SHOWN;
        frame.coins = _state.wallet.coins;
        frame.cps = _cps.total();
        frame.gems = _state.wallet.gems;
        frame.pending_gems = Bridge::pending_gems(_state);
        frame.vault = Bridge::vault_opened(_state);
        // The largest combo among the balls in play, not their sum: balls at 3 and 7 show 7.
        for (const auto& ball : _sim->balls) frame.combo = std::max(frame.combo, ball->combo);
        frame.board_mult = _sim->board_mult();
        frame.reset_in = _sim->reset_in();
        frame.reset_interval = _stats.reset_interval;
        frame.speed = _state.settings.speed;
        frame.max_speed = _stats.max_speed;
        frame.sound = _state.settings.sound;
        frame.notation = _state.settings.notation;
        frame.interface_size = _state.settings.interface_size;
        _ports.hud->update(frame);
    }
    _panel_timer += real_dt;
    if (_panel_timer >= PANEL_SECONDS) {
        // Restarts from zero instead of carrying the excess over, so a long frame causes one
        // refresh and not a burst of them.
        _panel_timer = 0;
        _refresh_panel();
    }
}
