/*
 * Plays a real Main through simulated clock time as fast as the machine allows, one fixed frame
 * per loop pass. A pass sets the bot's clock, updates the game, then acts as the player: a shot,
 * purchases, a reshape, answers to dialogs. Once a clock minute the loop samples memory, copies
 * the storage's counters and looks for non-finite numbers. All of it gathers in one Result, which
 * goes to the report callback and back to the caller.
 */
#include "tools/soak.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "game/game_bridge.h"
#include "game/save.h"
#include "main/core/main.h"
#include "tools/play_ports.h"
#include "tools/play_shop.h"
#include "tools/soak_ports.h"

namespace Soak {

namespace {

namespace Bridge = GameBridge;

// The loop counts 20 frames as one clock second, so game time and clock time agree only while this
// step is 1/20 s.
constexpr double FRAME = Main::MAX_FRAME;
constexpr std::int64_t FRAMES_PER_SECOND = 20;
constexpr std::int64_t FRAMES_PER_HOUR = 3600 * FRAMES_PER_SECOND;
constexpr std::int64_t SHOT_FRAMES = FRAMES_PER_SECOND / 2;
constexpr std::int64_t CHECK_FRAMES = 60 * FRAMES_PER_SECOND;
constexpr double RUN_SECONDS = 1800;   // how long a run lasts before the soak reshapes
constexpr int MAX_BUYS_PER_LOOK = 50;  // a bound on one look at the shop

// The resident set now and its peak so far, in megabytes, from /proc/self/status.
struct Memory {
    double rss_mb = 0;
    double peak_mb = 0;
};

Memory memory() {
    Memory m;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The value follows the label in kB, and stod skips the blanks before it and stops at the
        // unit: 204800 kB becomes 200. Without the file both fields stay 0.
        if (line.rfind("VmRSS:", 0) == 0) m.rss_mb = std::stod(line.substr(6)) / 1024;
        if (line.rfind("VmHWM:", 0) == 0) m.peak_mb = std::stod(line.substr(6)) / 1024;
    }
    return m;
}

// The path of the first NaN or infinite number in `value`; none when all are finite.
std::optional<std::string> non_finite_in(const nlohmann::ordered_json& value, const std::string& path) {
    // Only floats can hold NaN or infinity, so integers are passed over. The path grows on the way
    // down: key a, then index 2, under "state" gives state.a[2].
    if (value.is_number_float() && !std::isfinite(value.get<double>())) return path;
    if (value.is_object()) {
        for (const auto& [key, item] : value.items())
            if (auto found = non_finite_in(item, path + "." + key)) return found;
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            if (auto found = non_finite_in(value[i], path + "[" + std::to_string(i) + "]")) return found;
    }
    return std::nullopt;
}

std::optional<std::string> non_finite_in(const Sim& sim) {
    for (const auto& b : sim.balls)
        if (!std::isfinite(b->x) || !std::isfinite(b->y) || !std::isfinite(b->vx) || !std::isfinite(b->vy))
            return "ball " + std::to_string(b->id);
    for (const Peg& p : sim.pegs)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "peg " + std::to_string(p.id);
    return std::nullopt;
}

// Buys what the balance bot's greedy choice wants, as long as the coins reach.
std::int64_t buy_coin_upgrades(Main& game) {
    std::int64_t bought = 0;
    for (int look = 0; look < MAX_BUYS_PER_LOOK; ++look) {
        const Play::Income income{game.get_cps_total(), game.get_state().cps};
        const auto id = Play::pick_upgrade(Play::Strategy::Greedy, game.get_state(), game.get_stats(), income);
        // The greedy choice is waited for: when it is out of reach, nothing cheaper is bought in
        // its place.
        if (!id || !Bridge::can_afford(game.get_state(), *id)) break;
        const std::int64_t before = Bridge::level(game.get_state(), *id);
        game.buy(*id);
        // An unchanged level means the purchase did not happen; stopping here keeps it out of the
        // count and saves repeating it up to the bound.
        if (Bridge::level(game.get_state(), *id) == before) break;
        ++bought;
    }
    return bought;
}

std::int64_t buy_gem_upgrades(Main& game) {
    std::int64_t bought = 0;
    for (int look = 0; look < MAX_BUYS_PER_LOOK; ++look) {
        const auto id = Play::pick_gem_upgrade(game.get_state());
        if (!id) break;
        const double gems = game.get_state().wallet.gems;
        game.buy_prestige(*id);
        // Falling gems are the proof of a purchase. The negated test also stops on NaN, where a
        // less-than comparison is false.
        if (!(game.get_state().wallet.gems < gems)) break;
        ++bought;
    }
    return bought;
}

// A player who always takes the dialog's main choice and closes the ending.
void answer_dialogs(Play::BotDialogs& dialogs) {
    if (dialogs.ending_open) dialogs.close_ending();
    for (const char* label : {"Reshape", "Collect"}) dialogs.press(label);
}

}  // namespace

Result run(const Options& options, const std::function<void(const Result&)>& on_report) {
    const auto started = std::chrono::steady_clock::now();
    // The wiring holds plain pointers to these three, so they are declared before the game and
    // destroyed after it.
    Play::BotSystem system(options.seed);
    Play::BotDialogs dialogs;
    CheckedStorage storage(options.dir);
    Main::Wiring wiring;
    wiring.dialogs = &dialogs;
    wiring.storage = &storage;
    wiring.system = &system;
    Main game(wiring);
    game.start();

    Rng aim(options.seed);
    Result result;
    double run_started = 0;
    double sim_seconds = 0;
    const auto take_stock = [&](std::int64_t frame) {
        const Memory now = memory();
        result.hours = static_cast<double>(frame) / FRAMES_PER_HOUR;
        result.sim_hours = sim_seconds / 3600;
        result.real_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        result.rss_mb = now.rss_mb;
        result.peak_rss_mb = now.peak_mb;
        // The sample at exactly one hour is the baseline, and later ones feed the peak. A run of
        // an hour or less leaves the peak at 0.
        if (frame > FRAMES_PER_HOUR)
            result.peak_rss_after_first_hour_mb = std::max(result.peak_rss_after_first_hour_mb, now.rss_mb);
        if (frame == FRAMES_PER_HOUR) result.rss_after_first_hour_mb = now.rss_mb;
        result.lifetime_coins = game.get_state().wallet.lifetime_coins;
        result.prestiges = static_cast<std::int64_t>(game.get_state().prestiges);
        result.balls = game.get_sim().balls.size();
        result.most_balls = std::max(result.most_balls, result.balls);
        result.saves = storage.saves;
        result.save_mismatches = storage.mismatches;
        result.first_mismatch = storage.first_mismatch;
        if (!result.first_non_finite) result.first_non_finite = non_finite_in(Save::to_json(game.get_state()), "state");
        if (!result.first_non_finite)
            result.first_non_finite = non_finite_in(Economy::stats_to_json(game.get_stats()), "stats");
        if (!result.first_non_finite) result.first_non_finite = non_finite_in(game.get_sim());
    };

    const auto frames = static_cast<std::int64_t>(std::llround(options.hours * FRAMES_PER_HOUR));
    // At least one minute, because the samples are refreshed only that often. With 1.5 minutes the
    // report at frame 1800 shows the memory sampled at frame 1200.
    const auto report_frames =
        std::max<std::int64_t>(CHECK_FRAMES, std::llround(options.report_minutes * 60 * FRAMES_PER_SECOND));
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        // Derived from the frame count, not summed, so rounding errors do not build up over
        // millions of frames.
        system.seconds = static_cast<double>(frame) / FRAMES_PER_SECOND;
        sim_seconds += FRAME * static_cast<double>(game.get_state().settings.speed);
        game.update(FRAME);
        if (frame % SHOT_FRAMES == 0) game.fire((aim.next() * 2 - 1) * 1.2);
        if (frame % FRAMES_PER_SECOND == 0) {
            result.purchases += buy_coin_upgrades(game) + buy_gem_upgrades(game);
            const double prestiges = game.get_state().prestiges;
            if (Bridge::can_prestige(game.get_state()) && system.seconds - run_started >= RUN_SECONDS) game.prestige();
            answer_dialogs(dialogs);
            // The run's clock restarts only when the count has really risen; otherwise the reshape
            // is asked for again a second later.
            if (game.get_state().prestiges > prestiges) run_started = system.seconds;
            game.set_speed(4);
        }
        if (frame % CHECK_FRAMES == 0) take_stock(frame);
        if (frame % FRAMES_PER_HOUR == 0) {
            const auto hour = static_cast<std::size_t>(frame / FRAMES_PER_HOUR);
            game.equip_power(std::string(Consts::POWER_IDS[hour % Consts::POWER_IDS.size()]));
        }
        if (frame % report_frames == 0) on_report(result);
    }
    // Saved before the last stock, so a write made here is in the counters. That stock also covers
    // a run ending between two minute checks.
    game.save_now();
    take_stock(frames);
    return result;
}

}  // namespace Soak
