#include "main/core/main.h"

#include <algorithm>
#include <cmath>

#include "game/game_bridge.h"
#include "game/save.h"
#include "main/core/local_system.h"

namespace Bridge = GameBridge;

Main::Main(Wiring wiring)
    : _ports(wiring), input([this](Point local) {
          return Point{(local.x - _board_offset.x) / _board_scale,
                       (local.y - _board_offset.y) / _board_scale};
      }) {
    if (!_ports.system) {
        _own_system = std::make_unique<LocalSystem>();
        _ports.system = _own_system.get();
    }
    input.aim_changed = [this](std::optional<double> angle) { _aim_angle = angle; };
    input.fired = [this](double angle) { _fire(angle); };
}

Main::~Main() {
    if (sim) sim->event.unsubscribe(_sim_token);
}

void Main::start() {
    if (_started) return;
    if (_ports.window) _apply_ui_scale(_ports.window->window_size().y);

    Save::LoadedSave found;
    if (_ports.storage) found = _ports.storage->load_save();
    _loaded = found.state.has_value();
    state = _loaded ? std::move(*found.state) : _fresh_state();
    // When the backup was saved, before the welcome-back check stamps the time anew.
    const std::optional<double> backup_ms =
        found.unreadable && _loaded ? std::optional(Bridge::gf(state, "last_seen")) : std::nullopt;

    stats = _recompute_stats();
    _new_simulation();

    if (_ports.feedback) _ports.feedback->set_muted(!_setting_b("sound", true));
    if (_ports.board_view) _ports.board_view->set_reduced_motion(_setting_b("reduced_motion", false));

    _hint_shown = Bridge::gf(Bridge::sub(state, "stats"), "shots") == 0;
    if (_ports.hud) _ports.hud->show_hint(_hint_shown);

    if (_ports.window) {
        const Point size = _ports.window->window_size();
        on_viewport_resized(size.x, size.y);
    }
    _refresh_panel();
    _started = true;
    _last_frame_ms = _now_ms();

    if (_loaded) _check_offline();
    if (found.unreadable) _tell_unreadable_save(backup_ms);
    if (Bridge::vault_opened(state) && !(_ports.storage && _ports.storage->vault_seen()))
        show_ending();
}

namespace {

// A clock that jumps to infinity or NaN counts as no time at all.
double real_seconds(double delta) { return std::isfinite(delta) ? std::max(0.0, delta) : 0.0; }

}  // namespace

void Main::advance(double delta) {
    if (!_started) return;
    double real_dt = real_seconds(delta);
    const double now = _now_ms();
    // A frame after a stall longer than the catch-up (a stopped process, or a suspended
    // machine, whose monotonic clock may stand still while the wall clock runs on) is
    // not played through: the welcome-back credit pays for that time.
    const bool stalled = real_dt > CATCH_UP_SECONDS;
    if (stalled || now - _last_frame_ms > CATCH_UP_SECONDS * 1000) _away_since(_last_frame_ms);
    if (stalled) real_dt = MAX_FRAME;
    _last_frame_ms = now;
    for (double left = real_dt; left > 0; left -= MAX_FRAME) _tick(std::min(left, MAX_FRAME));
    _present(real_dt);
}

void Main::update(double delta) {
    if (!_started) return;
    const double real_dt = real_seconds(delta);
    _tick(real_dt);
    _present(real_dt);
}

void Main::_tick(double real_dt) {
    const double dt = std::min(MAX_FRAME, real_dt);
    sim->step(dt * static_cast<double>(_speed()));

    _stat_add("play_time", dt);

    _second_timer += real_dt;
    if (_second_timer >= SAMPLE_SECONDS) {
        _second_timer = std::fmod(_second_timer, SAMPLE_SECONDS);
        _cps.sample();
        Bridge::s(state, "cps", _cps.idle());
        _check_unlocks();
    }

    _save_timer += real_dt;
    if (_save_timer >= SAVE_SECONDS) {
        _save_timer = 0;
        save_now();
    }
}

void Main::_present(double real_dt) {
    if (_ring_orange_next_frame) {
        _ring_orange_next_frame = false;
        _ring_orange_pegs();
    }
    _hand_off(real_dt);
}

void Main::on_focus(Focus focus) {
    if (focus == Focus::Resumed) {
        if (_started) _check_offline();
        return;
    }
    if (_started) save_now();
    input.cancel();
}

void Main::save_now() {
    Bridge::s(state, "last_seen", _now_ms());
    if (!_ports.storage) return;
    if (_ports.storage->write_save(state)) {
        _save_failures = 0;
        return;
    }
    ++_save_failures;
    // Tried again soon, not only at the next regular save.
    _save_timer = std::max(_save_timer, SAVE_SECONDS - SAVE_RETRY_SECONDS);
}

GameState Main::_fresh_state() {
    const double seed = std::floor(_ports.system->random_unit() * 4294967296.0);
    return Save::default_state(_now_ms(), static_cast<std::int64_t>(seed));
}

double Main::_now_ms() { return _ports.system->now_ms(); }

GameState& Main::_settings() { return Bridge::sub(state, "settings"); }

bool Main::_setting_b(std::string_view key, bool fallback) {
    return Bridge::gb(_settings(), key, fallback);
}

std::int64_t Main::_speed() { return Bridge::gi(_settings(), "speed", 1); }

namespace {

// A whole counter stays whole. The real counters (play time, best shot) stay real
// even where a fresh state wrote their zero as a whole number.
bool stays_whole(const GameState& stored, std::string_view key) {
    if (!stored.is_number_integer()) return false;
    const std::string name = Bridge::camel_case(key);
    return std::find(Save::REAL_COUNTERS.begin(), Save::REAL_COUNTERS.end(), name) ==
           Save::REAL_COUNTERS.end();
}

// Far inside the range of a 64-bit whole number.
constexpr double WHOLE_LIMIT = 9e18;

}  // namespace

void Main::_stat_add(std::string_view key, double n) {
    GameState& play = Bridge::sub(state, "stats");
    const GameState stored = Bridge::g(play, key);
    if (stays_whole(stored, key) && std::abs(n) < WHOLE_LIMIT) {
        Bridge::s(play, key, stored.get<std::int64_t>() + static_cast<std::int64_t>(n));
    } else {
        Bridge::add(play, key, n);
    }
}

void Main::_stat_max(std::string_view key, double v) {
    GameState& play = Bridge::sub(state, "stats");
    const GameState stored = Bridge::g(play, key);
    if (!(v > Bridge::gf(play, key))) return;
    if (stays_whole(stored, key) && v < WHOLE_LIMIT) {
        Bridge::s(play, key, static_cast<std::int64_t>(v));
    } else {
        Bridge::s(play, key, v);
    }
}

Stats Main::_recompute_stats() {
    Stats next = Bridge::compute_stats(state);
    if (_speed() > next.max_speed) Bridge::s(_settings(), "speed", next.max_speed);
    return next;
}

void Main::_apply_stats() {
    stats = _recompute_stats();
    sim->set_stats(stats);
}

void Main::_new_simulation() {
    if (sim) sim->event.unsubscribe(_sim_token);
    _shots.clear_balls();
    std::unique_ptr<Sim> next =
        Bridge::new_sim(stats, Bridge::gi(state, "board_index"), Bridge::gi(state, "board_seed"));
    _sim_token = next->event.subscribe([this](const SimEvent& e) { _on_sim_event(e); });
    if (_ports.board_view) _ports.board_view->set_sim(next.get());
    sim = std::move(next);
    if (_ports.feedback) _ports.feedback->clear();
}

void Main::_add_coins(double n, bool from_minion) {
    if (!(n > 0) || !std::isfinite(n)) return;
    Bridge::add(state, "coins", n);
    Bridge::add(state, "run_coins", n);
    Bridge::add(state, "lifetime_coins", n);
    _cps.add(n, from_minion);
}

void Main::_reset_cps() { _cps.reset(); }

void Main::_credit_shot(const Ball& ball, double amount) {
    if (const auto total = _shots.credit(ball, amount)) _stat_max("best_shot", *total);
}

void Main::_count_shot() {
    _shots.new_shot();
    _stat_add("shots");
}

void Main::_check_unlocks() {
    const std::vector<std::string> ids = Bridge::update_unlocks(state);
    if (ids.empty()) return;
    if (_ports.panel) {
        _ports.panel->on_tabs_unlocked(ids);
        // The tab's dot is easy to miss: the board says it too.
        for (const std::string& id : ids) {
            const std::string label = _ports.panel->tab_label(id);
            if (!label.empty()) _react({.kind = ReactionKind::TabUnlocked, .text = label});
        }
    }
    _react({.kind = ReactionKind::Unlocked});
}

void Main::_refresh_panel() {
    if (_ports.panel) _ports.panel->refresh();
}

void Main::_cancel_aim() { input.cancel(); }

bool Main::_dialog_open() const { return _ports.dialogs && _ports.dialogs->is_open(); }
