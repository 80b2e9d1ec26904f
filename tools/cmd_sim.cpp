// pegfall-tool sim [--index I] [--seed S] [--rng-seed R] [--levels LEVELS]: drives
// one simulation from commands on standard input, one per line, and prints every
// event it emits as one JSON line, followed by the answer of commands that answer.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/json_text.h"
#include "game/sim.h"
#include "game/stats.h"
#include "tools/commands.h"
#include "tools/parse_args.h"

namespace ToolCommands {

namespace {

using Json = nlohmann::ordered_json;
using ToolArgs::real_number;
using ToolArgs::whole_number;

void print(const Json& line) {
    const std::string text = JsonText::dump(line);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

// The stats of LEVELS, an object in the game state's shape; none when it is not one.
std::optional<Stats> stats_of_levels(const std::string& text) {
    const Json levels = Json::parse(text, nullptr, false);
    if (!levels.is_object()) return std::nullopt;
    const auto part = [&](const char* key, const Json& fallback) {
        return levels.contains(key) ? levels[key] : fallback;
    };
    return Economy::compute_stats(part("upgrades", Json::object()),
                                  part("prestigeUpgrades", Json::object()),
                                  part("equippedPower", nullptr), part("toggles", Json::object()));
}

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

// Runs one command line; returns an error text when it is unknown or malformed.
std::optional<std::string> run_command(Sim& sim, const std::string& line) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    std::string rest;
    std::getline(in >> std::ws, rest);
    std::istringstream words(rest);
    std::string a, b, extra;
    words >> a >> b >> extra;

    const auto number_arg = [&]() -> std::optional<double> {
        return b.empty() ? real_number(a) : std::nullopt;
    };
    if (cmd == "step") {
        const auto dt = number_arg();
        if (!dt) return "step needs one number";
        sim.step(*dt);
    } else if (cmd == "run") {
        const auto seconds = number_arg();
        if (!seconds || !std::isfinite(*seconds)) return "run needs one finite number";
        const double frames = std::round(*seconds * 60);
        for (double i = 0; i < frames; i += 1) sim.step(1.0 / 60);
    } else if (cmd == "fire") {
        const auto angle = number_arg();
        if (!angle) return "fire needs one number";
        const bool ok = sim.fire(*angle);
        print({{"cmd", "fire"}, {"ok", ok}});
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
        if (!index || !seed || !extra.empty()) return "board needs two whole numbers";
        sim.set_board(*index, *seed);
    } else if (cmd == "preview") {
        const auto angle = number_arg();
        if (!angle) return "preview needs one number";
        Json points = Json::array();
        for (const Point& p : sim.preview_path(*angle)) points.push_back({p.x, p.y});
        print({{"cmd", "preview"}, {"points", std::move(points)}});
    } else if (cmd == "state") {
        if (!rest.empty()) return "state takes no argument";
        print(snapshot(sim));
    } else {
        return "unknown command: " + cmd;
    }
    return std::nullopt;
}

int usage() {
    std::fprintf(stderr,
                 "usage: pegfall-tool sim [--index I] [--seed S] [--rng-seed R] [--levels LEVELS]\n");
    return 2;
}

}  // namespace

int sim(const std::vector<std::string>& args) {
    std::int64_t index = 0, seed = 1, rng_seed = -1;
    std::string levels = "{}";
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) return usage();
        const std::string& flag = args[i];
        const std::string& value = args[i + 1];
        if (flag == "--levels") {
            levels = value;
            continue;
        }
        const auto n = whole_number(value);
        if (!n) return usage();
        if (flag == "--index") {
            index = *n;
        } else if (flag == "--seed") {
            seed = *n;
        } else if (flag == "--rng-seed") {
            rng_seed = *n;
        } else {
            return usage();
        }
    }
    const auto stats = stats_of_levels(levels);
    if (!stats) {
        std::fprintf(stderr, "pegfall-tool sim: LEVELS must be a JSON object\n");
        return 1;
    }

    Sim sim(*stats, index, seed, rng_seed);
    sim.event.subscribe([&sim](const SimEvent& e) { print(event_to_json(e, sim.time)); });

    int status = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (const auto error = run_command(sim, line)) {
            print({{"error", *error}});
            status = 1;
        }
        std::fflush(stdout);
    }
    return status;
}

}  // namespace ToolCommands
