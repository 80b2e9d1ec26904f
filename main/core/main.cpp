/*
 * Loads or creates the game state in start(), then turns frames into simulation steps, timer
 * actions and view updates. advance() cuts a frame into ticks of at most MAX_FRAME and presents
 * once, while update() makes a single tick. Ticks also sample income, check unlocks and save.
 * _stats is derived from _state and the simulation is built from both, so code that replaces the
 * state has to recompute the stats first and then build a new simulation.
 */
#include "main/core/main.h"

#include <algorithm>
#include <cmath>

#include "game/capped_sum.h"
#include "game/game_bridge.h"
#include "game/save.h"
#include "main/core/local_system.h"

namespace Bridge = GameBridge;

Main::Main(Wiring wiring)
    : _ports(wiring), _input([this](Point local) {
          // The offset comes off before the division: with an offset of 100 and a scale of 2, x =
          // 300 is board x = 100.
          return Point{(local.x - _board_offset.x) / _board_scale, (local.y - _board_offset.y) / _board_scale};
      }) {
    // The wiring holds plain pointers, so a fallback is owned separately. Later code uses the
    // system port without a null test.
    if (!_ports.system) {
        _own_system = std::make_unique<LocalSystem>();
        _ports.system = _own_system.get();
    }
    _input.aim_changed = [this](std::optional<double> angle) { _aim_angle = angle; };
    _input.fired = [this](double angle) { fire(angle); };
}

Main::~Main() {
    // The subscribed callback captures `this`, so it must not outlive this object.
    if (_sim) _sim->event.unsubscribe(_sim_token);
}

void Main::start() {
    if (_started) return;
    if (_ports.window) _apply_ui_scale(_ports.window->window_size().y);

    Save::LoadedSave found;
    if (_ports.storage) found = _ports.storage->load_save();
    if (!found.refused.empty()) {
        // The save on disk may be whole: this game must never write over it.
        _refused_save = found.refused;
        // Saving, the vault marker and the copy kept before an import all test this pointer, so
        // clearing it turns them all off.
        _ports.storage = nullptr;
    }
    _loaded = found.state.has_value();
    _state = _loaded ? std::move(*found.state) : _fresh_state();
    // When the backup was saved, before the welcome-back check stamps the time anew.
    const std::optional<double> backup_ms =
        found.unreadable && _loaded ? std::optional(_state.last_seen) : std::nullopt;

    _stats = _recompute_stats();
    _new_simulation();

    _apply_view_settings();

    _hint_shown = _state.stats.shots == 0;
    if (_ports.hud) _ports.hud->show_hint(_hint_shown);

    _relayout();
    _refresh_panel();
    // Set only once the simulation exists, because _tick() uses it without a null test; frames
    // before this return early.
    _started = true;
    _last_frame_ms = _now_ms();

    if (_loaded) _check_offline();
    if (found.unreadable) _tell_unreadable_save(backup_ms);
    if (Bridge::vault_opened(_state) && !(_ports.storage && _ports.storage->vault_seen())) show_ending();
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
    // The wall clock can reveal a gap that the delta misses: with a delta of 0.05 and a clock 120
    // s ahead, those 120 s are credited. This has to run before _last_frame_ms is overwritten.
    if (stalled || now - _last_frame_ms > CATCH_UP_SECONDS * 1000) _away_since(_last_frame_ms);
    if (stalled) real_dt = MAX_FRAME;
    _last_frame_ms = now;
    // A frame of 0.12 s becomes ticks of about 0.05, 0.05 and 0.02; a frame of 0 makes none.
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
    // Speed multiplies simulated time only; play time below grows by the unscaled dt.
    _sim->step(dt * static_cast<double>(_state.settings.speed));

    _state.stats.play_time = capped_sum(_state.stats.play_time, dt);

    _second_timer += real_dt;
    if (_second_timer >= SAMPLE_SECONDS) {
        // Keeps the fraction so that samples do not drift. A single update of 2.5 s still takes
        // one sample and leaves 0.5.
        _second_timer = std::fmod(_second_timer, SAMPLE_SECONDS);
        _cps.sample();
        _income.add_second(_cps.last_second());
        _state.cps = _cps.idle();
        _check_unlocks();
    }

    _save_timer += real_dt;
    if (_save_timer >= SAVE_SECONDS) {
        // Cleared before the save, since a failed save_now() raises the timer to 8 for a retry in
        // 2 seconds; clearing it afterwards would undo that.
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
    _input.cancel();
    _aim_left_held = _aim_right_held = false;  // the release goes to another window
}

void Main::save_now() {
    // Stamped even without storage, because _check_offline() measures time away from it.
    _state.last_seen = _now_ms();
    if (!_ports.storage) return;
    if (_ports.storage->write_save(_state)) {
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

Stats Main::_recompute_stats() {
    Stats next = Bridge::compute_stats(_state);
    // Lowers the speed in the state itself, so a speed of 4 under a maximum of 2 is also saved as
    // 2.
    if (_state.settings.speed > next.max_speed) _state.settings.speed = next.max_speed;
    return next;
}

void Main::_apply_stats() {
    _stats = _recompute_stats();
    _sim->set_stats(_stats);
}

void Main::_new_simulation() {
    if (_sim) _sim->event.unsubscribe(_sim_token);
    _shots.clear_balls();
    std::unique_ptr<Sim> next = Bridge::new_sim(_stats, Bridge::board_index(_state), _state.board_seed);
    _sim_token = next->event.subscribe([this](const SimEvent& e) { _on_sim_event(e); });
    // The view receives the new simulation before the assignment below destroys the old one, so it
    // is not left with a dangling pointer.
    if (_ports.board_view) _ports.board_view->set_sim(next.get());
    _sim = std::move(next);
    if (_ports.feedback) _ports.feedback->clear();
}

void Main::_add_coins(double n, bool from_minion) {
    // The negated test also refuses NaN; infinity is refused separately, so neither reaches the
    // wallet or the meter.
    if (!(n > 0) || !std::isfinite(n)) return;
    _state.wallet.earn(n);
    _cps.add(n, from_minion);
}

void Main::_reset_cps() { _cps.reset(); }

void Main::_credit_shot(const Ball& ball, double amount) {
    if (const auto total = _shots.credit(ball, amount))
        _state.stats.best_shot = std::max(_state.stats.best_shot, *total);
}

void Main::_count_shot() {
    _shots.new_shot();
    _state.stats.shots += 1;
}

void Main::_check_unlocks() {
    const std::vector<std::string> ids = Bridge::update_unlocks(_state);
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

void Main::_cancel_aim() { _input.cancel(); }

bool Main::_dialog_open() const { return _ports.dialogs && _ports.dialogs->is_open(); }
