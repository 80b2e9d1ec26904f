// pegfall-tool sim [--index I] [--seed S] [--rng-seed R] [--levels LEVELS]: drives
// one simulation from commands on standard input, one per line, and prints every
// event it emits as one JSON line, followed by the answer of commands that answer.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/file_io.h"
#include "game/json_text.h"
#include "game/sim.h"
#include "tools/commands.h"
#include "tools/parse_args.h"
#include "tools/sim_commands.h"

namespace ToolCommands {

namespace {

using Json = nlohmann::ordered_json;
using ToolArgs::whole_number;

void print(const Json& line) {
    const std::string text = JsonText::dump(line);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

int usage() {
    std::fprintf(stderr, "usage: pegfall-tool sim [--index I] [--seed S] [--rng-seed R] [--levels LEVELS]\n");
    return 2;
}

// The next line of `in` without its newline; false at the end of the input. A line
// longer than a file the game reads whole is kept to its first MAX_READ_BYTES and
// `too_long` set, so input without newlines (/dev/zero) cannot take all memory.
bool next_line(std::streambuf& in, std::string& line, bool& too_long) {
    line.clear();
    too_long = false;
    bool any = false;
    for (int c = in.sbumpc(); c != std::char_traits<char>::eof(); c = in.sbumpc()) {
        if (c == '\n') return true;
        any = true;
        if (line.size() < FileIo::MAX_READ_BYTES) {
            line.push_back(static_cast<char>(c));
        } else {
            too_long = true;
        }
    }
    return any;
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
    const auto stats = SimCommands::stats_of_levels(levels);
    if (!stats) {
        std::fprintf(stderr, "pegfall-tool sim: LEVELS must be a JSON object\n");
        return 1;
    }

    Sim sim(*stats, index, seed, rng_seed);
    sim.event.subscribe([&sim](const SimEvent& e) { print(event_to_json(e, sim.time)); });

    int status = 0;
    std::string raw;
    bool too_long = false;
    while (next_line(*std::cin.rdbuf(), raw, too_long)) {
        if (too_long) {
            print({{"error", "a command line is at most 64 MB"}});
            status = 1;
            continue;
        }
        const auto line = SimCommands::command_of(raw);
        if (!line) continue;
        if (const auto error = SimCommands::run_command(sim, *line, print)) {
            print({{"error", *error}});
            status = 1;
        }
        std::fflush(stdout);
    }
    return status;
}

}  // namespace ToolCommands
