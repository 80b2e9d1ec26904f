/*
 * Drives a Sim from lines of text. command_of drops blank lines and comments, and run_command
 * splits the rest into a command word and arguments, acts on the Sim and sends any output through
 * the answer callback. Arguments are checked before the Sim is touched, so a rejected line leaves
 * it unchanged. Errors are returned as text, and none means success.
 */
#include "tools/sim_commands.h"

#include <cmath>
#include <sstream>

#include "game/game_bridge.h"
#include "game/save.h"
#include "tools/parse_args.h"

namespace SimCommands {

namespace {

using ToolArgs::real_number;
using ToolArgs::whole_number;

// The longest `run`: a day of game time, which a long replay asks for in several runs.
constexpr double MAX_RUN_SECONDS = 86400;

// Copies the Sim's current values without changing it. Pegs are listed whether or not they are lit
// or removed, so readers must look at those flags.
Json snapshot(const Sim& sim) {
    Json pegs = Json::array();
    for (const Peg& p : sim.pegs) {
        pegs.push_back({{"id", p.id},
                        {"x", p.x},
                        {"y", p.y},
                        {"r", p.r},
                        {"type", std::string(name_of(p.type))},
                        {"hp", p.hp},
                        {"max_hp", p.max_hp},
                        {"lit", p.lit},
                        {"removed", p.removed}});
    }
    Json balls = Json::array();
    for (const auto& b : sim.balls) {
        balls.push_back({{"id", b->id},
                         {"x", b->x},
                         {"y", b->y},
                         {"vx", b->vx},
                         {"vy", b->vy},
                         {"r", b->r},
                         {"source", std::string(name_of(b->source))},
                         {"combo", b->combo},
                         {"refires_left", b->refires_left},
                         {"spooky_left", b->spooky_left},
                         {"fireball_until", b->fireball_until},
                         {"rebound_left", b->rebound_left},
                         {"earned", b->earned},
                         {"age", b->age}});
    }
    Json minions = Json::array();
    for (const Minion& m : sim.minions) {
        minions.push_back({{"id", m.id}, {"x", m.x}, {"target_x", m.target_x}, {"timer", m.timer}});
    }
    Json out = Json::object();
    out["cmd"] = "state";
    out["time"] = sim.time;
    out["board_mult"] = sim.board_mult();
    out["reset_in"] = sim.reset_in();
    out["fever_until"] = sim.fever_until;
    out["pegs"] = std::move(pegs);
    out["balls"] = std::move(balls);
    out["minions"] = std::move(minions);
    out["bucket"] = {{"x", sim.bucket.x}, {"w", sim.bucket.w}, {"dir", sim.bucket.dir}};
    return out;
}

}  // namespace

// The stats of LEVELS, an object in the game state's shape; none when it is not one.
std::optional<Stats> stats_of_levels(const std::string& text) {
    const std::optional<GameState> levels = Save::read_stat_levels(text);
    if (!levels) return std::nullopt;
    return GameBridge::compute_stats(*levels);
}

// Takes the line by value because it trims it.
std::optional<std::string> command_of(std::string line) {
    const auto first = line.find_first_not_of(" \t\r");
    // A '#' starts a comment only as the first non-blank character; later in the line it belongs
    // to the command.
    if (first == std::string::npos || line[first] == '#') return std::nullopt;
    // A non-blank character is known to exist by now, so the search succeeds. Leading blanks stay,
    // and run_command skips them when it reads the command word.
    line.erase(line.find_last_not_of(" \t\r") + 1);
    return line;
}

std::optional<std::string> run_command(Sim& sim, const std::string& line, const Answer& answer) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    // The remainder is kept whole beside its split words because the JSON of "levels" may contain
    // spaces.
    std::string rest;
    std::getline(in >> std::ws, rest);
    std::istringstream words(rest);
    std::string a, b, extra;
    words >> a >> b >> extra;

    // A second word gives none, so "step 1 2" is refused instead of being read as 1.
    const auto number_arg = [&]() -> std::optional<double> { return b.empty() ? real_number(a) : std::nullopt; };
    if (cmd == "step") {
        const auto dt = number_arg();
        if (!dt) return "step needs one number";
        sim.step(*dt);
    } else if (cmd == "run") {
        // A whole count of steps: a count in a double stalls at 2^53 and never ends.
        const auto seconds = number_arg();
        // The comparison is negated so that NaN, which fails every comparison, is refused too. A
        // negative number within the limit passes and runs no steps.
        if (!seconds || !(std::fabs(*seconds) <= MAX_RUN_SECONDS))
            return "run needs one number of seconds up to " + std::to_string(static_cast<int>(MAX_RUN_SECONDS));
        // Rounds to the nearest sixtieth of a second: 0.01 seconds is 0.6 steps and becomes 1,
        // while 0.008 becomes 0. The limit allows at most 5184000 steps.
        const auto frames = static_cast<std::int64_t>(std::llround(*seconds * 60));
        for (std::int64_t i = 0; i < frames; ++i) sim.step(1.0 / 60);
    } else if (cmd == "fire") {
        const auto angle = number_arg();
        if (!angle) return "fire needs one number";
        // A shot the Sim refuses is not a command error; it is reported as ok false in the answer.
        const bool ok = sim.fire(*angle);
        answer({{"cmd", "fire"}, {"ok", ok}});
    } else if (cmd == "levels") {
        const auto stats = stats_of_levels(rest);
        if (!stats) return "levels needs a JSON object";
        sim.set_stats(*stats);
    } else if (cmd == "reset") {
        if (!rest.empty()) return "reset takes no argument";
        sim.reset_board();
    } else if (cmd == "board") {
        const auto index = whole_number(a);
        const auto seed = whole_number(b);
        // The third word is checked as well, so a surplus argument is refused rather than ignored.
        if (!index || !seed || !extra.empty()) return "board needs two whole numbers";
        sim.set_board(*index, *seed);
    } else if (cmd == "preview") {
        const auto angle = number_arg();
        if (!angle) return "preview needs one number";
        Json points = Json::array();
        // Two numbers in braces become a JSON array, so each point is written as [x, y].
        for (const Point& p : sim.preview_path(*angle)) points.push_back({p.x, p.y});
        answer({{"cmd", "preview"}, {"points", std::move(points)}});
    } else if (cmd == "state") {
        if (!rest.empty()) return "state takes no argument";
        answer(snapshot(sim));
    } else {
        return "unknown command: " + cmd;
    }
    return std::nullopt;
}

}  // namespace SimCommands
