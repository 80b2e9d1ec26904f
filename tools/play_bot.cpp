/*
 * Plays a whole game without a window by stepping the controller in fixed frames under a clock
 * that the bot itself advances. Each frame may visit the shop, tries to fire, then updates the
 * game; shop visits also decide on a reshape, which closes one run record and opens the next.
 * Purchases, samples and milestones collect in one PlayResult, which is handed over when the time
 * limit is reached or the vault opens.
 */
#include "tools/play_bot.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "game/catalog_reader.h"
#include "game/game_bridge.h"
#include "main/core/main.h"
#include "tools/play_aim.h"
#include "tools/play_ports.h"

namespace Bridge = GameBridge;

namespace Play {

namespace {

// The aim's generator draws from its own seed, apart from the game's.
constexpr std::int64_t AIM_SEED_SALT = 0x5EED;
// A bound on the purchases of one visit to the shop, far above what a game affords
// at once, so endless coins cannot keep the bot buying for ever.
constexpr int MAX_BUYS_PER_VISIT = 100000;

// Member order matters: _main is built last of the parts because _wiring() hands it pointers to
// _dialogs, _storage and _system, which must exist by then. The options are held by reference and
// must outlive the bot.
class Bot {
public:
    explicit Bot(const PlayOptions& options)
        : _options(options), _system(options.seed), _aim(options.seed ^ AIM_SEED_SALT), _main(_wiring()) {}

    PlayResult run();

private:
    Main::Wiring _wiring() {
        Main::Wiring w;
        w.dialogs = &_dialogs;
        w.storage = &_storage;
        w.system = &_system;
        return w;
    }

    const GameState& _state() { return _main.get_state(); }
    // Bot time includes hours away, while _result.active_seconds counts only time at the board.
    // After 1 hour of play and 8 away, this is 32400 and the other 3600.
    double _now() const { return _system.seconds; }
    Income _income() { return {_main.get_cps_total(), _main.get_state().cps}; }

    void _frame();
    void _fire();
    void _shop();
    void _buy_gem_upgrades();
    bool _wants_reshape();
    void _reshape();
    void _step_away(double hours);
    void _note_milestones();
    void _sample();
    void _finish();

    const PlayOptions& _options;
    BotSystem _system;
    BotStorage _storage;
    BotDialogs _dialogs;
    Aim _aim;
    Main _main;
    PlayResult _result;

    double _since_shop = 0;
    double _since_sample = 0;
    double _since_away = 0;
    double _last_purchase = -1;  // bot time of the run's latest purchase, −1 for none
    double _gems_gained = 0;
    double _hits_at_last_shot = 0;                       // peg hits counted when the last shot was fired
    double _run_began = 0;                               // time at the board when the run began
    std::deque<std::pair<double, double>> _cps_history;  // (time at the board, cps)
    std::map<std::string, std::int64_t> _bought, _gems_bought;
};

PlayResult Bot::run() {
    _main.start();
    _main.set_speed(_main.get_stats().max_speed);
    // The first record must exist before any frame, as _shop() writes to runs.back().
    _result.runs.push_back({});
    const double limit = _options.hours * 3600;
    _sample();
    while (_now() < limit) {
        if (_result.at.vault) break;
        if (_options.offline && _since_away >= _options.offline->play_minutes * 60) {
            // The absence is cut to the time left: at hour 9 of 10, an 8-hour break lasts 1 hour.
            _step_away(std::min(_options.offline->away_hours, (limit - _now()) / 3600));
            continue;
        }
        _frame();
    }
    _finish();
    return std::move(_result);
}

void Bot::_frame() {
    _since_shop += FRAME_SECONDS;
    if (_since_shop >= SHOP_SECONDS) {
        _since_shop = 0;
        _shop();
    }
    _fire();
    // Taken after _shop(), so a reshape made there stays out of the difference.
    const double sim_before = _main.get_sim().time;
    _main.update(FRAME_SECONDS);
    _result.sim_seconds += _main.get_sim().time - sim_before;
    _system.seconds += FRAME_SECONDS;
    _result.active_seconds += FRAME_SECONDS;
    _since_away += FRAME_SECONDS;
    _since_sample += FRAME_SECONDS;
    if (_since_sample >= SAMPLE_SECONDS) {
        _since_sample = 0;
        _sample();
    }
}

// Every time the launcher would take a shot.
void Bot::_fire() {
    const Sim& sim = _main.get_sim();
    if (_dialogs.is_open() || sim.active_player_balls() >= _main.get_stats().max_concurrent_balls) return;
    // A rise in the hit total since the last shot counts as that shot having hit: 120 then and 123
    // now keeps its angle as a candidate.
    const double hits = _state().stats.pegs_hit;
    _main.fire(_aim.pick(sim, hits > _hits_at_last_shot));
    _hits_at_last_shot = hits;
}

void Bot::_shop() {
    _note_milestones();
    const Stats& stats = _main.get_stats();
    if (stats.max_speed > _state().settings.speed) _main.set_speed(stats.max_speed);

    for (int bought = 0; bought < MAX_BUYS_PER_VISIT; ++bought) {
        // The choice is made anew after each purchase, since levels, coins and income have
        // changed. If the chosen upgrade is not affordable the visit ends, and the bot saves for
        // it instead of taking another.
        const std::optional<std::string> id = pick_upgrade(_options.strategy, _state(), _main.get_stats(), _income());
        if (!id || !Bridge::can_afford(_state(), *id)) break;
        // Cost and level are read before buying because both belong to the level being bought. An
        // unchanged level afterwards means the purchase did not happen, and the loop stops instead
        // of retrying it.
        const double cost = Bridge::next_cost(_state(), *id);
        const std::int64_t before = Bridge::level(_state(), *id);
        _main.buy(*id);
        if (Bridge::level(_state(), *id) == before) break;
        RunRecord& run = _result.runs.back();
        run.spent[*id] += cost;
        // Gaps are measured within one run: purchases at 100, 160 and 400 seconds give a longest
        // gap of 240.
        if (_last_purchase >= 0) run.longest_gap = std::max(run.longest_gap, _now() - _last_purchase);
        _last_purchase = _now();
        ++_bought[*id];
        ++_result.purchases;
        if (!_result.at.first_purchase) _result.at.first_purchase = _now();
    }

    _cps_history.emplace_back(_result.active_seconds, _main.get_cps_total());
    // The front becomes the oldest entry inside the window, the base for judging growth. With a
    // window of 600 and 1000 active seconds, entries before 400 go.
    while (_cps_history.size() > 1 && _cps_history.front().first < _result.active_seconds - _options.reshape.window)
        _cps_history.pop_front();
    if (_wants_reshape()) _reshape();
}

void Bot::_buy_gem_upgrades() {
    for (int bought = 0; bought < MAX_BUYS_PER_VISIT; ++bought) {
        const std::optional<std::string> id = pick_gem_upgrade(_state());
        if (!id) break;
        const std::int64_t before = Bridge::prestige_level(_state(), *id);
        _main.buy_prestige(*id);
        if (Bridge::prestige_level(_state(), *id) == before) break;
        ++_gems_bought[*id];
        ++_result.gem_purchases;
        // Setting at.vault is also what ends the loop in run().
        if (Bridge::vault_opened(_state())) {
            _result.at.vault = _now();
            _dialogs.close_ending();
            break;
        }
    }
}

bool Bot::_wants_reshape() {
    const double offer = Bridge::pending_gems(_state());
    if (offer < 1) return false;
    // A large enough offer is taken at once. With a share of 0.5 and 40 gems gained so far, that
    // means 20; the floor of 1.0 covers the time before any gems were gained.
    if (offer >= _options.reshape.share * std::max(1.0, _gems_gained)) return true;
    const bool quiet = _now() - _last_purchase >= _options.reshape.window;
    // The history must not be empty here; _shop() adds an entry just before asking. With growth at
    // 1.1 and an old rate of 100, anything below 110 is flat.
    const double then = _cps_history.front().second;
    const bool flat = _main.get_cps_total() < _options.reshape.growth * then;
    return quiet && flat && _result.active_seconds - _run_began >= _options.reshape.window;
}

void Bot::_reshape() {
    // Read before the reshape, so that the amount recorded is the offer that was accepted.
    const double offer = Bridge::pending_gems(_state());
    _main.prestige();
    if (!_dialogs.press("Reshape")) return;
    _gems_gained += offer;
    RunRecord& done = _result.runs.back();
    done.end = _now();
    done.gems = offer;
    ++_result.reshapes;
    _result.reshape_times.push_back(_now());
    RunRecord next;
    next.start = _now();
    _result.runs.push_back(next);
    // The new run starts without a purchase, start time or income history from the old one, so
    // neither its gaps nor its growth are measured across the reshape.
    _last_purchase = -1;
    _run_began = _result.active_seconds;
    _cps_history.clear();
    _buy_gem_upgrades();
    _main.set_speed(_main.get_stats().max_speed);
    _sample();
}

// The real away rule: the game loses focus, the clock moves on, it resumes and
// the welcome-back dialog is collected.
void Bot::_step_away(double hours) {
    // The clock has to move between the two focus events, so that the game sees the absence as
    // elapsed time.
    _main.on_focus(Main::Focus::FocusLost);
    _system.seconds += hours * 3600;
    _main.on_focus(Main::Focus::Resumed);
    if (_dialogs.title() == "Welcome back!") _dialogs.press("Collect");
    _since_away = 0;
    _last_purchase = _last_purchase < 0 ? -1 : _now();  // time away is no gap at the board
    _sample();
}

// Each time is set once and then kept. The checks run on shop visits and at the end, so a
// milestone can be noted somewhat after it was reached.
void Bot::_note_milestones() {
    const Unlocks& unlocks = _state().unlocks;
    if (!_result.at.minions_tab && unlocks.minions) _result.at.minions_tab = _now();
    if (!_result.at.pegs_tab && unlocks.pegs) _result.at.pegs_tab = _now();
    if (!_result.at.first_reshape_ready && Bridge::can_prestige(_state())) _result.at.first_reshape_ready = _now();
}

void Bot::_sample() {
    _result.series.push_back({_now(), _state().wallet.coins, _state().wallet.run_coins, _main.get_cps_total(),
                              _result.purchases, _result.reshapes});
}

void Bot::_finish() {
    // Catches milestones reached since the last shop visit.
    _note_milestones();
    _sample();
    _result.runs.back().end = _now();
    _result.seconds = _now();
    _result.shots = CatalogReader::whole_part(_state().stats.shots);
    for (const UpgradeDef& def : Bridge::upgrades())
        if (!_bought.count(def.id)) _result.never_bought.push_back(def.id);
    for (const PrestigeUpgradeDef& def : Bridge::prestige_upgrades())
        if (!_gems_bought.count(def.id)) _result.gems_never_bought.push_back(def.id);
}

}  // namespace

PlayResult play(const PlayOptions& options) {
    Bot bot(options);
    return bot.run();
}

}  // namespace Play
