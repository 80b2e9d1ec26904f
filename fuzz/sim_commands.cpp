// The sim tool reads any text, one command a line, into a live simulation: no
// line crashes it, and whatever it accepts leaves the balls and pegs finite.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "game/sim.h"
#include "tools/parse_args.h"
#include "tools/sim_commands.h"

namespace {

// "run" simulates as long as asked; the fuzzer keeps each input to a few seconds.
constexpr double MAX_RUN_SECONDS = 5.0;

bool too_long(const std::string& line) {
    std::istringstream words(line);
    std::string cmd, seconds;
    words >> cmd >> seconds;
    if (cmd != "run") return false;
    const auto value = ToolArgs::real_number(seconds);
    return value && !(std::fabs(*value) <= MAX_RUN_SECONDS);
}

void check_finite(const Sim& sim) {
    for (const auto& b : sim.balls)
        if (!std::isfinite(b->x) || !std::isfinite(b->y)) __builtin_trap();
    for (const Peg& p : sim.pegs)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Sim sim;
    const auto ignore = [](const SimCommands::Json&) {};
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    std::string raw;
    while (std::getline(input, raw)) {
        const auto line = SimCommands::command_of(raw);
        if (!line || too_long(*line)) continue;
        SimCommands::run_command(sim, *line, ignore);
    }
    check_finite(sim);
    return 0;
}
