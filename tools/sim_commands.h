// The command reader of `pegfall-tool sim`: one text line drives one simulation.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/sim.h"
#include "game/stats.h"

namespace SimCommands {

using Json = nlohmann::ordered_json;
// Where the answers of commands that answer ("fire", "preview", "state") go.
using Answer = std::function<void(const Json&)>;

// The stats of LEVELS, an object in the game state's shape; none when it is not one.
std::optional<Stats> stats_of_levels(const std::string& text);

// The command on a raw input line without its trailing blanks; none for a blank
// line or a '#' comment.
std::optional<std::string> command_of(std::string line);

// Runs one command ("step DT", "run SECONDS", "fire ANGLE", "levels LEVELS",
// "reset", "board I S", "preview ANGLE", "state"); returns an error text when it
// is unknown or malformed.
std::optional<std::string> run_command(Sim& sim, const std::string& line, const Answer& answer);

}  // namespace SimCommands
